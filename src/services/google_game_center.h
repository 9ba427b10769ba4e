#pragma once
// The game's only access to the games service: sign-in, two leaderboards, the achievements it
// reports, and the service's own screens. Every operation that needs a player asks the service
// to sign in first when nobody is, and does its work only once that succeeds. Results are only
// traced. The service behind it is a GamesService; here the local one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "services/games_service.h"

class LocalGamesService;

class GoogleGameCenter {
public:
    struct TopScore {
        std::string name = "Player";
        int64_t score = 100;
    };
    // The leader of the last loaded board; made by the first getTopScore.
    static std::unique_ptr<TopScore> topScoreInfo;

    // Makes the games service the active social platform (done once consent is settled).
    static void activate();
    static bool isSignedIn();
    static void beginSignIn();
    static void signOut();
    static void showAcievements();
    static void showLeaderboard(std::string_view leaderboardid);
    static void SubmitScore(std::string_view leaderboardID, int score);
    static void unlockAchievement(std::string_view achievementID);
    static void getTopScore(std::string_view leaderboardID);
    static void Log(std::string_view msg);  // debug trace with the class prefix

    static GamesService& service();
    static void setService(std::unique_ptr<GamesService> service);
    // The local service, or null when another one is set.
    static LocalGamesService* local();

    // Stand-in controls: the current state, and whether a requested sign-in succeeds.
    static void setSignedIn(bool signedIn);
    static void setSignInSucceeds(bool succeeds);
    static void resetForTests();
};
