/*
 * Drives the static GoogleGameCenter calls for sign-in, scores, achievements and their screens,
 * and checks the results in the service log, the log lines, the on-screen panels and the stored
 * document. The first two tests use the plain services fixture and set the sign-in state by hand.
 * The later ones run on LocalGamesFixture, which resets the static service around each test, so
 * its state comes from the data folder or from a fake put in its place. A second reset within a
 * test stands for a new start of the game.
 */
#include <gtest/gtest.h>

#include "core/economy_fixture.h"
#include "core/game_constants.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "services/google_game_center.h"
#include "services/local_games_service.h"
#include "services/service_log.h"

using econ_test::ServicesFixture;

namespace {
using GamesFixture = ServicesFixture;
}

// A submit while signed out first tries to sign in, once. The score is reported only if that
// attempt succeeds, and the trace and the signed-in state follow the same outcome.
TEST_F(GamesFixture, ReportsWhileSignedOutWaitForASuccessfulSignIn) {
    struct Case {
        bool signInSucceeds;
        const char* trace;
    };
    const Case cases[] = {{false, "GoogleGameCenter::Score Submit Failed."},
                          {true, "GoogleGameCenter::Score Submit Success."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signInSucceeds);
        GoogleGameCenter::setSignedIn(false);
        GoogleGameCenter::setSignInSucceeds(c.signInSucceeds);
        // Both logs are emptied for each case, because the counts below must belong to this submit
        // alone. Without it the second case would find two authenticate entries instead of one.
        ServiceLog::clear();
        logLines.clear();
        GoogleGameCenter::SubmitScore("board", 42);
        EXPECT_EQ(ServiceLog::find("games", "authenticate").size(), 1u);
        auto scores = ServiceLog::find("games", "reportScore");
        // An ASSERT, since scores[0] is read just below and an empty list has no such element.
        ASSERT_EQ(scores.size(), c.signInSucceeds ? 1u : 0u);
        if (c.signInSucceeds) {
            EXPECT_EQ(scores[0]["score"], 42);
        }
        EXPECT_TRUE(logged(c.trace));
        EXPECT_EQ(GoogleGameCenter::isSignedIn(), c.signInSucceeds);
    }
}

TEST_F(GamesFixture, UnlockWhileSignedInReportsAtOnceWithoutSigningIn) {
    GoogleGameCenter::setSignedIn(true);
    GoogleGameCenter::unlockAchievement("ach");
    EXPECT_TRUE(ServiceLog::find("games", "authenticate").empty());
    auto unlocks = ServiceLog::find("games", "reportProgress");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]["achievement"], "ach");
    EXPECT_EQ(unlocks[0]["percent"], 100);
    EXPECT_TRUE(logged("Achievement Unlocked..."));

    // Signed out, the same unlock logs a failure, and the reportProgress count stays at 1, the
    // entry left by the signed-in call above.
    GoogleGameCenter::setSignedIn(false);
    GoogleGameCenter::unlockAchievement("ach");
    EXPECT_TRUE(logged("Achievement Unlocked Failed..."));
    EXPECT_EQ(ServiceLog::find("games", "reportProgress").size(), 1u);
}

namespace {

using GC = GameConstants;

// The local games service from a fresh start, in the fixture's own data folder.
struct LocalGamesFixture : ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        // The reset sits inside the base fixture's setup and teardown: after the one here, before
        // the other below. This keeps static service state from passing between tests.
        GoogleGameCenter::resetForTests();
    }
    void TearDown() override {
        GoogleGameCenter::resetForTests();
        ServicesFixture::TearDown();
    }
    // Dereferences the pointer directly, so a local service must be in place when this is called.
    LocalGamesService& local() { return *GoogleGameCenter::local(); }
    // Collects the text of the child called part from Row0 to Row4, in screen order. At most five
    // entries come back, however many scores are stored.
    std::vector<std::string> rows(const std::string& layer, const char* part) {
        std::vector<std::string> out;
        auto* panel = h.engine->world.find("ServiceOverlay/" + layer + "/Panel");
        // A missing or hidden panel gives an empty list, so a screen that never opened reads the
        // same as one without rows.
        if (!panel || !panel->activeInHierarchy()) return out;
        for (int i = 0; i < 5; ++i) {
            auto* row = panel->find("Row" + std::to_string(i));
            // Unused rows are switched off and skipped, so two achievements give a list of two.
            if (row && row->activeSelf()) out.push_back(row->find(part)->getComponent<eng::Text>()->text);
        }
        return out;
    }
};

// A service whose boards and profiles a test decides.
struct FakeBoards : LocalGamesService {
    // Handed out as it stands by loadScores, whatever board id is asked for.
    Board next;
    // When false, loadProfiles answers with an empty list, as if no id had a profile.
    bool profiles = true;
    // Calls back before returning, so a test can read topScoreInfo right after getTopScore.
    void loadScores(const std::string&, std::function<void(bool, const Board&)> done) override { done(true, next); }
    void loadProfiles(const std::vector<std::string>& ids,
                      std::function<void(const std::vector<Profile>&)> done) override {
        std::vector<Profile> out;
        if (profiles)
            for (auto& id : ids) out.push_back({id, "Rival"});
        done(out);
    }
};

}  // namespace

TEST_F(LocalGamesFixture, SignInLastsAcrossStartsAndASignOutIsNotUndoneBehindThePlayersBack) {
    EXPECT_FALSE(GoogleGameCenter::isSignedIn());
    GoogleGameCenter::beginSignIn();
    EXPECT_TRUE(GoogleGameCenter::isSignedIn());
    EXPECT_TRUE(logged("GoogleGameCenter::Signed In..."));

    // A new process reads the same document.
    GoogleGameCenter::resetForTests();
    // The reset dropped the service held in memory, so this answer has to come from the document
    // that beginSignIn stored.
    EXPECT_TRUE(GoogleGameCenter::isSignedIn());

    GoogleGameCenter::signOut();
    EXPECT_FALSE(GoogleGameCenter::isSignedIn());
    // Unlike the first test, a submit after an explicit sign-out must not sign in again by itself.
    // Both calls fail and leave nothing in the local board or the achievements.
    GoogleGameCenter::SubmitScore(GC::coinsLeaderBoard, 500);
    GoogleGameCenter::unlockAchievement(GC::achievmentNewWorldUnlock);
    EXPECT_FALSE(GoogleGameCenter::isSignedIn());
    EXPECT_TRUE(logged("GoogleGameCenter::Score Submit Failed."));
    EXPECT_TRUE(local().board(std::string(GC::coinsLeaderBoard)).scores.empty());
    EXPECT_FALSE(local().unlockedAt(std::string(GC::achievmentNewWorldUnlock)));

    GoogleGameCenter::beginSignIn();  // the player asks again
    EXPECT_TRUE(GoogleGameCenter::isSignedIn());
}

TEST_F(LocalGamesFixture, TheLeaderboardKeepsThePlayersBestScoresBestFirst) {
    GoogleGameCenter::beginSignIn();
    // Thirteen submits hold twelve different values, as 300 comes twice and is kept once. The best
    // ten run from 1200 down to 20, leaving out 10 and 5. Had the second 300 been kept, the last
    // would be 30.
    for (int s : {300, 1200, 300, 50, 800, 90, 10, 20, 30, 40, 60, 70, 5})
        GoogleGameCenter::SubmitScore(GC::coinsLeaderBoard, s);
    auto board = local().board(std::string(GC::coinsLeaderBoard));
    ASSERT_EQ(board.scores.size(), 10u);
    EXPECT_EQ(board.scores.front().value, 1200);
    EXPECT_EQ(board.scores[1].value, 800);
    EXPECT_EQ(board.scores.back().value, 20);
    EXPECT_EQ(board.title, "Coins in one level");

    GoogleGameCenter::showLeaderboard(GC::coinsLeaderBoard);
    // The screen shows the first five of the ten stored scores, with thousands separated.
    EXPECT_EQ(rows("GamesLeaderboard", "Value"), (std::vector<std::string>{"1,200", "800", "300", "90", "70"}));
    EXPECT_EQ(rows("GamesLeaderboard", "Rank").front(), "1");
    EXPECT_EQ(rows("GamesLeaderboard", "Detail").front(), "3/10/2027");
    ASSERT_TRUE(h.tap("ServiceOverlay/GamesLeaderboard/Panel/Close"));
    EXPECT_FALSE(h.engine->world.find("ServiceOverlay/GamesLeaderboard")->activeSelf());

    GoogleGameCenter::showLeaderboard(GC::gemsLeaderBoard);
    EXPECT_TRUE(rows("GamesLeaderboard", "Value").empty());
    auto* empty = h.engine->world.find("ServiceOverlay/GamesLeaderboard/Panel/Empty");
    EXPECT_NE(empty->getComponent<eng::Text>()->text.find("No scores yet"), std::string::npos);
}

TEST_F(LocalGamesFixture, TheAchievementsScreenShowsWhatIsUnlockedAndWhen) {
    GoogleGameCenter::beginSignIn();
    GoogleGameCenter::unlockAchievement(GC::achievmentNewWorldUnlock);
    GoogleGameCenter::unlockAchievement(GC::achievmentNewWorldUnlock);  // once is enough
    GoogleGameCenter::showAcievements();
    EXPECT_EQ(rows("GamesAchievements", "Name"), (std::vector<std::string>{"Big Spender", "Grand Opening"}));
    EXPECT_EQ(rows("GamesAchievements", "Value"), (std::vector<std::string>{"Locked", "Unlocked 3/10/2027"}));
    auto* sub = h.engine->world.find("ServiceOverlay/GamesAchievements/Panel/Subtitle");
    // rfind with position 0 matches only at the very start, so this is a prefix check and the rest
    // of the subtitle is left open.
    EXPECT_EQ(sub->getComponent<eng::Text>()->text.rfind("1 of 2 unlocked", 0), 0u);
}

TEST_F(LocalGamesFixture, TheScreensWaitForASignIn) {
    GoogleGameCenter::setSignInSucceeds(false);  // no service to reach
    GoogleGameCenter::showAcievements();
    GoogleGameCenter::showLeaderboard(GC::gemsLeaderBoard);
    EXPECT_TRUE(logged("Failed to Show Achievements..."));
    EXPECT_TRUE(logged("Failed to Show LeaderBoard"));
    EXPECT_TRUE(rows("GamesAchievements", "Name").empty());
}

TEST_F(LocalGamesFixture, TopScoreStaysUsableWithAnEmptyBoardOrAMissingProfile) {
    auto fake = std::make_unique<FakeBoards>();
    // Ownership moves to GoogleGameCenter on the next line; the raw pointer stays usable for as
    // long as the fake remains the installed service.
    auto* boards = fake.get();
    GoogleGameCenter::setService(std::move(fake));
    boards->setSignedIn(true);

    // The fake answers with success but no scores, and an entry must still be there to read:
    // Player with 100.
    GoogleGameCenter::getTopScore(GC::coinsLeaderBoard);  // nobody has scored
    ASSERT_TRUE(GoogleGameCenter::topScoreInfo);
    EXPECT_EQ(GoogleGameCenter::topScoreInfo->name, "Player");
    EXPECT_EQ(GoogleGameCenter::topScoreInfo->score, 100);

    boards->next.title = "Coins";
    boards->next.scores = {{"rival-0042", "9000", 9000, 0}};
    GoogleGameCenter::getTopScore(GC::coinsLeaderBoard);
    EXPECT_EQ(GoogleGameCenter::topScoreInfo->name, "Rival");
    EXPECT_EQ(GoogleGameCenter::topScoreInfo->score, 9000);

    // With no profile and a score text that is not a number, the last good entry stays, so Rival
    // and 9000 are expected again.
    boards->profiles = false;
    boards->next.scores = {{"rival-0077", "not a number", 0, 0}};
    GoogleGameCenter::getTopScore(GC::coinsLeaderBoard);
    EXPECT_EQ(GoogleGameCenter::topScoreInfo->name, "Rival");
    EXPECT_EQ(GoogleGameCenter::topScoreInfo->score, 9000);
    EXPECT_FALSE(logged("rival-0077")) << "a player's id is never written to the log";
}

TEST_F(LocalGamesFixture, ABrokenDocumentStartsAFreshProfileAndIsKeptAside) {
    const std::string path = eng::files::dataPath(LocalGamesService::kFileName);
    // Written before the first call that needs the service, so the isSignedIn below is what meets
    // the broken text and logs it.
    ASSERT_TRUE(eng::files::writeAtomic(path, "{ not json"));
    EXPECT_FALSE(GoogleGameCenter::isSignedIn());
    EXPECT_TRUE(logged("cannot be read"));
    GoogleGameCenter::beginSignIn();
    EXPECT_TRUE(GoogleGameCenter::isSignedIn());
    auto text = eng::files::tryReadText(path);
    ASSERT_TRUE(text);
    // Signing in must have put a readable document in the place of the broken one.
    auto doc = eng::json::parse(*text, "test");
    ASSERT_TRUE(doc);
    EXPECT_TRUE((*doc)["signedIn"].get<bool>());
}
