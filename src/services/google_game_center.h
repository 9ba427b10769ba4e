#pragma once
// The games service: sign-in, leaderboards and achievements. This build has no games
// service, so the class is a stand-in: the signed-in state is its own, and each report that
// would reach the service is written to the ServiceLog. As with the real service, a report
// made while signed out first asks for a sign-in and is done only if that succeeds.
#include <string_view>

class GoogleGameCenter {
public:
    // Makes sign-in, achievements and leaderboards reachable (done once consent is settled).
    static void activate();
    static bool isSignedIn();
    static void beginSignIn();
    static void signOut();
    static void SubmitScore(std::string_view leaderboardID, int score);
    static void unlockAchievement(std::string_view achievementID);
    static void Log(std::string_view msg);  // debug trace with the class prefix

    // Stand-in controls: the current state, and whether a requested sign-in succeeds
    // (false by default: there is no service to sign in to).
    static void setSignedIn(bool signedIn);
    static void setSignInSucceeds(bool succeeds);
};
