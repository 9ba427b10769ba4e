#include <gtest/gtest.h>

#include "core/economy_fixture.h"
#include "services/google_game_center.h"
#include "services/service_log.h"

using econ_test::ServicesFixture;

namespace {
using GamesFixture = ServicesFixture;
}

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
        ServiceLog::clear();
        logLines.clear();
        GoogleGameCenter::SubmitScore("board", 42);
        EXPECT_EQ(ServiceLog::find("games", "authenticate").size(), 1u);
        auto scores = ServiceLog::find("games", "reportScore");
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

    GoogleGameCenter::setSignedIn(false);
    GoogleGameCenter::unlockAchievement("ach");
    EXPECT_TRUE(logged("Achievement Unlocked Failed..."));
    EXPECT_EQ(ServiceLog::find("games", "reportProgress").size(), 1u);
}
