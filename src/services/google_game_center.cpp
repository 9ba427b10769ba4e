/*
 * Passes the game's requests to a single GamesService, created on first use, and notes many of
 * them in ServiceLog. Showing a screen or reporting a result goes through withPlayer, which runs
 * the work at once or after a non-interactive sign-in. getTopScore takes its own path: it
 * authenticates, loads the scores, then the leader's profile, and writes the result into
 * topScoreInfo. The interface does not promise when callbacks run, so they own copies of their ids
 * and fetch the service again through service().
 */
#include "services/google_game_center.h"

#include <exception>
#include <string>

#include "platform/json.h"
#include "platform/log.h"
#include "services/local_games_service.h"
#include "services/service_log.h"

std::unique_ptr<GoogleGameCenter::TopScore> GoogleGameCenter::topScoreInfo;

namespace {
constexpr std::string_view kService = "games";

// The function-local static starts out null and is shared by service(), setService and
// resetForTests.
std::unique_ptr<GamesService>& slot() {
    static std::unique_ptr<GamesService> s;
    return s;
}

// The work runs at once when signed in, else after a successful sign-in, and at most once.
template <class Fn, class Fail>
void withPlayer(Fn work, Fail failed) {
    auto& s = GoogleGameCenter::service();
    if (s.isAuthenticated()) {
        work();
        return;
    }
    // Recorded only when a sign-in is really requested; a player already signed in leaves no
    // "authenticate" entry.
    ServiceLog::record(kService, "authenticate");
    // Both callables are captured by copy because the answer may come after this function has
    // returned.
    s.authenticate(false, [work, failed](bool ok) {
        if (ok)
            work();
        else
            failed();
    });
}
}  // namespace

GamesService& GoogleGameCenter::service() {
    auto& s = slot();
    // An empty slot is filled on the next access, so a reset or a null passed to setService leads
    // back to a new local service.
    if (!s) s = std::make_unique<LocalGamesService>();
    return *s;
}

// Takes ownership and destroys the previous service, so references obtained earlier from service()
// must not be used afterwards.
void GoogleGameCenter::setService(std::unique_ptr<GamesService> service) { slot() = std::move(service); }

LocalGamesService* GoogleGameCenter::local() { return dynamic_cast<LocalGamesService*>(&service()); }

void GoogleGameCenter::activate() {
    ServiceLog::record(kService, "activate");
    service().activate();
}

bool GoogleGameCenter::isSignedIn() { return service().isAuthenticated(); }

void GoogleGameCenter::beginSignIn() {
    Log("Trying to SignIn...");
    ServiceLog::record(kService, "activate");
    auto& s = service();
    s.activate();
    // Activation comes before this check, so it also happens for a player who is already signed
    // in; only the interactive request is skipped.
    if (s.isAuthenticated()) return;
    ServiceLog::record(kService, "authenticate");
    s.authenticate(true, [](bool ok) { Log(ok ? "Signed In..." : "Failed to In..."); });
}

void GoogleGameCenter::signOut() {
    try {
        ServiceLog::record(kService, "signOut");
        service().signOut();
    } catch (const std::exception& e) {
        Log("Error While SignOuT " + std::string(e.what()));
    }
}

void GoogleGameCenter::showAcievements() {
    withPlayer([] { service().showAchievementsUI(); }, [] { eng::debugLog("Failed to Show Achievements..."); });
}

void GoogleGameCenter::showLeaderboard(std::string_view leaderboardid) {
    // The view may not outlive the call, so the lambda captures an owned string instead.
    std::string id(leaderboardid);
    withPlayer([id] { service().showLeaderboardUI(id); }, [] { eng::debugLog("Failed to Show LeaderBoard"); });
}

void GoogleGameCenter::SubmitScore(std::string_view leaderboardID, int score) {
    std::string id(leaderboardID);
    withPlayer(
        [id, score] {
            // Recorded inside the work, so a refused sign-in leaves no "reportScore" entry.
            ServiceLog::record(kService, "reportScore", eng::Json{{"leaderboard", id}, {"score", score}});
            service().reportScore(score, id, [](bool) { Log("Score Submit Success."); });
        },
        [] { Log("Score Submit Failed."); });
}

void GoogleGameCenter::unlockAchievement(std::string_view achievementID) {
    std::string id(achievementID);
    withPlayer(
        [id] {
            ServiceLog::record(kService, "reportProgress", eng::Json{{"achievement", id}, {"percent", 100}});
            service().reportProgress(id, 100, [](bool) { Log("Achievement Unlocked..."); });
        },
        [] { Log("Achievement Unlocked Failed..."); });
}

void GoogleGameCenter::getTopScore(std::string_view leaderboardID) {
    // Made before the request because the nested callbacks write to it without checking. Until a
    // load succeeds it holds the defaults "Player" and 100; later calls keep the earlier result.
    if (!topScoreInfo) topScoreInfo = std::make_unique<TopScore>();
    std::string id(leaderboardID);
    auto& s = service();
    s.authenticate(false, [id](bool ok) {
        if (!ok) return;
        service().loadScores(id, [](bool loaded, const GamesService::Board& board) {
            if (!loaded) {
                Log("Error retrieving leaderboardi");
                return;
            }
            // An empty board has no leader: what was known stays.
            if (board.scores.empty()) {
                Log("Leaderboard loading: " + board.title + " count = 0");
                return;
            }
            // Scores come best first, so the front one is the leader. It is copied because the
            // profile callback may run when the board is gone.
            const GamesService::Score first = board.scores.front();
            service().loadProfiles({first.playerId}, [first, title = board.title,
                                                      count = board.scores.size()](const auto& profiles) {
                const bool known = !profiles.empty();
                // Another player's id is theirs: the trace names nobody by id.
                const std::string name = known ? profiles.front().name : "**unknown player**";
                Log("Leaderboard loading: " + title + " count = " + std::to_string(count) + "\n" +
                    first.formattedValue + " by " + name);
                // Name and score are updated separately: without a profile the former name stays,
                // and a formatted value that does not parse leaves the former score.
                if (known) topScoreInfo->name = name;
                if (auto v = eng::json::parseInt64(first.formattedValue)) topScoreInfo->score = *v;
                Log("Top User Fetched with UserName:::" + topScoreInfo->name +
                    " Having Score:: " + std::to_string(topScoreInfo->score));
            });
        });
    });
}

void GoogleGameCenter::Log(std::string_view msg) { eng::debugLog("GoogleGameCenter::" + std::string(msg)); }

void GoogleGameCenter::setSignedIn(bool signedIn) {
    // With a service other than the local one set, local() is null and this does nothing.
    if (auto* l = local()) l->setSignedIn(signedIn);
}
void GoogleGameCenter::setSignInSucceeds(bool succeeds) {
    if (auto* l = local()) l->setReachable(succeeds);
}
void GoogleGameCenter::resetForTests() {
    slot().reset();
    topScoreInfo.reset();
}
