#pragma once
// The games service that runs on this machine. It keeps the local player's profile, sign-in
// state, unlocked achievements and best scores in "games_service.json" in the data folder
// (replaced atomically; a missing or broken file starts afresh with a log line), and shows
// its own screens: an achievements list and a leaderboard of the player's best scores.
#include <map>
#include <optional>

#include "platform/json.h"
#include "services/games_service.h"

class LocalGamesService : public GamesService {
public:
    static constexpr const char* kFileName = "games_service.json";
    static constexpr int kScoresKept = 10;

    struct AchievementInfo {
        std::string id, title, description;
    };
    struct BoardInfo {
        std::string id, title;
    };
    // What the service's dashboard would hold for this game.
    static const std::vector<AchievementInfo>& achievementCatalogue();
    static const std::vector<BoardInfo>& boardCatalogue();

    LocalGamesService();

    void activate() override;
    bool isAuthenticated() const override;
    void authenticate(bool interactive, Done done) override;
    void signOut() override;
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void reportScore(int64_t score, const std::string& leaderboardId, Done done) override;
    void showAchievementsUI() override;
    void showLeaderboardUI(const std::string& leaderboardId) override;
    void loadScores(const std::string& leaderboardId, std::function<void(bool ok, const Board&)> done) override;
    void loadProfiles(const std::vector<std::string>& ids,
                      std::function<void(const std::vector<Profile>&)> done) override;

    // Stand-in controls: whether the service can be reached at all (sign-in fails when not),
    // and the state as a test wants it.
    void setReachable(bool reachable) { reachable_ = reachable; }
    void setSignedIn(bool signedIn);
    const std::string& playerName();
    // Unlock time (UTC ms) of an achievement, nullopt while locked.
    std::optional<int64_t> unlockedAt(const std::string& achievementId);
    Board board(const std::string& leaderboardId);

private:
    eng::Json& doc();
    void save();
    int64_t nowMs() const;
    eng::Json doc_;
    std::string loadedFrom_;  // the data folder the document was read from
    bool reachable_ = true;
};
