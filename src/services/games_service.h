#pragma once
// The games service as the game's wrapper uses it: sign-in, achievements, leaderboards and
// their screens. A phone build puts the platform's games SDK behind this interface;
// LocalGamesService is the one that runs here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GamesService {
public:
    struct Score {
        std::string playerId;
        std::string formattedValue;
        int64_t value = 0;
        int64_t dateMs = 0;  // UTC
    };
    struct Board {
        std::string title;
        std::vector<Score> scores;  // best first
    };
    struct Profile {
        std::string id, name;
    };
    using Done = std::function<void(bool ok)>;

    virtual ~GamesService() = default;
    virtual void activate() = 0;
    virtual bool isAuthenticated() const = 0;
    // `interactive`: the player asked (a sign-in button); otherwise a request made on the way
    // to a report, which a player who signed out is not pestered with.
    virtual void authenticate(bool interactive, Done done) = 0;
    virtual void signOut() = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void reportScore(int64_t score, const std::string& leaderboardId, Done done) = 0;
    virtual void showAchievementsUI() = 0;
    virtual void showLeaderboardUI(const std::string& leaderboardId) = 0;
    // All-time, global scores of a board.
    virtual void loadScores(const std::string& leaderboardId, std::function<void(bool ok, const Board&)> done) = 0;
    virtual void loadProfiles(const std::vector<std::string>& ids,
                              std::function<void(const std::vector<Profile>&)> done) = 0;
};
