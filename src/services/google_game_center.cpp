#include "services/google_game_center.h"

#include <string>

#include "platform/json.h"
#include "platform/log.h"
#include "services/service_log.h"

namespace {
constexpr std::string_view kService = "games";
bool gSignedIn = false;
bool gSignInSucceeds = false;

// Asks the service to authenticate; true when the player is signed in afterwards.
bool authenticate() {
    ServiceLog::record(kService, "authenticate");
    if (gSignInSucceeds) gSignedIn = true;
    return gSignedIn;
}

// The work runs at once when signed in, else after a successful sign-in, and at most once.
template <class Fn>
void withPlayer(Fn&& work, std::string_view failure) {
    if (gSignedIn || authenticate())
        work();
    else
        GoogleGameCenter::Log(failure);
}
}  // namespace

void GoogleGameCenter::activate() { ServiceLog::record(kService, "activate"); }

bool GoogleGameCenter::isSignedIn() { return gSignedIn; }

void GoogleGameCenter::beginSignIn() {
    Log("Trying to SignIn...");
    ServiceLog::record(kService, "activate");
    if (gSignedIn) return;
    Log(authenticate() ? "Signed In..." : "Failed to In...");
}

void GoogleGameCenter::signOut() {
    ServiceLog::record(kService, "signOut");
    gSignedIn = false;
}

void GoogleGameCenter::SubmitScore(std::string_view leaderboardID, int score) {
    withPlayer(
        [&] {
            ServiceLog::record(kService, "reportScore", eng::Json{{"leaderboard", leaderboardID}, {"score", score}});
            Log("Score Submit Success.");
        },
        "Score Submit Failed.");
}

void GoogleGameCenter::unlockAchievement(std::string_view achievementID) {
    withPlayer(
        [&] {
            ServiceLog::record(kService, "reportProgress", eng::Json{{"achievement", achievementID}, {"percent", 100}});
            Log("Achievement Unlocked...");
        },
        "Achievement Unlocked Failed...");
}

void GoogleGameCenter::Log(std::string_view msg) { eng::debugLog("GoogleGameCenter::" + std::string(msg)); }

void GoogleGameCenter::setSignedIn(bool signedIn) { gSignedIn = signedIn; }
void GoogleGameCenter::setSignInSucceeds(bool succeeds) { gSignInSucceeds = succeeds; }
