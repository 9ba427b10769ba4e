/*
 * Everything the service remembers lives in one JSON document, which doc() loads on first use and
 * checks part by part, so the other methods can index it directly. Changes are made in that
 * document in memory and then written out by save(). Sign-in state decides whether reports of
 * progress and scores are recorded, while the callbacks given to these methods run before the
 * method returns. The two screens are built once by screen() as hidden-and-reused layers, and each
 * opening refills their rows from the document.
 */
#include "services/local_games_service.h"

#include <algorithm>
#include <random>

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/service_overlay.h"
#include "services/service_text.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Json;
namespace ui = service_ui;
using GC = GameConstants;
using service_text::tr;

const Color kGold = Color::rgb(255, 209, 102);
const Color kPale = Color{1, 1, 1, 0.75f};
constexpr const char* kDefaultName = "Chef";
constexpr int kRows = 5;  // rows a screen shows

// Draws 16 hex digits independently, giving "local-" plus 64 random bits. loadProfiles() compares
// against this id to recognise the local player, so it has to stay the same once stored.
std::string newPlayerId() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id = "local-";
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(rd)];
    return id;
}

Json freshDoc() {
    return Json{{"player", {{"id", newPlayerId()}, {"name", kDefaultName}}},
                {"signedIn", false},
                {"stayedOut", false},
                {"achievements", Json::object()},
                {"leaderboards", Json::object()}};
}

// Integer division by the milliseconds in a day drops the time of day: 90000000 (25 hours) becomes
// day 1. The date is therefore the UTC one. Zero gives an empty text, which is what a record
// stamped while no engine existed shows.
std::string dateText(int64_t ms) {
    if (ms <= 0) return "";
    const auto d = eng::civilFromDays(ms / 86400000);
    return service_text::date(static_cast<int>(d.year), static_cast<int>(d.month), static_cast<int>(d.day));
}

// Hides the layer rather than destroying it, so the next screen() call finds its panel and reuses
// it. The lookup is by name at the moment of the click, and a missing root or layer is ignored.
void closeLayer(const char* name) {
    if (auto* r = eng::world().persistentScene().find(service_ui::kRootName))
        if (auto* l = r->find(name)) l->setActive(false);
}

// A screen of the service: a panel with a title, rows and a close button.
GameObject& screen(const char* name, const std::string& title) {
    // The close button's callback keeps the name pointer itself, not a copy of the text, so
    // callers must pass a string that outlives the layer, such as a literal.
    auto& layer = ui::layer(name, true);
    // Children are created only the first time. Their names are the keys by which the code below
    // and the two show methods find them again, so renaming one means changing those lookups too.
    if (!layer.find("Panel")) {
        auto& p = ui::node(layer, "Panel", {0, 0}, {820, 600});
        ui::image(p, "games_panel");
        ui::image(ui::node(p, "Icon", {-330, -250}, {64, 64}), "ad_trophy");
        auto& t = ui::label(ui::node(p, "Title", {0, -250}, {560, 60}), "", 40, kGold);
        t.wrap = false;
        ui::label(ui::node(p, "Subtitle", {0, -205}, {700, 34}), "", 22, kPale);
        ui::button(p, "Close", {370, -260}, {56, 56}, "ad_close", "", [name] { closeLayer(name); });
        ui::label(ui::node(p, "Empty", {0, 0}, {700, 100}), "", 28, kPale);
        for (int i = 0; i < kRows; ++i) {
            // Rows are 80 high and 90 apart, which leaves a gap of 10: the five centres fall at
            // -140, -50, 40, 130 and 220.
            auto& row = ui::node(p, "Row" + std::to_string(i), {0, -140.f + i * 90.f}, {740, 80});
            ui::image(row, "games_row");
            ui::image(ui::node(row, "Icon", {-330, 0}, {56, 56}), "ad_medal");
            // Rank sits on the same spot as the row's icon, so a screen uses one of them:
            // achievements blank the rank, the leaderboard hides the icon.
            auto& rank = ui::label(ui::node(row, "Rank", {-330, 0}, {60, 60}), "", 30, kGold);
            rank.wrap = false;
            auto& head = ui::label(ui::node(row, "Name", {-40, -14}, {520, 36}), "", 28);
            head.hAlign = eng::HAlign::Left;
            head.wrap = false;
            auto& sub = ui::label(ui::node(row, "Detail", {-40, 18}, {520, 30}), "", 20, kPale);
            sub.hAlign = eng::HAlign::Left;
            sub.wrap = false;
            // An unlock date may go under its word; a score has no space to break at.
            auto& right = ui::label(ui::node(row, "Value", {270, 0}, {180, 60}), "", 26, kGold);
            right.hAlign = eng::HAlign::Right;
        }
    }
    auto* p = layer.find("Panel");
    p->find("Title")->getComponent<eng::Text>()->text = title;
    // A reused panel still holds what it showed last time. Hiding the rows and clearing the empty
    // text here lets callers switch on only what they fill; otherwise a shorter list would leave
    // old rows below it.
    for (int i = 0; i < kRows; ++i) p->find("Row" + std::to_string(i))->setActive(false);
    p->find("Empty")->getComponent<eng::Text>()->text = "";
    layer.setActive(true);
    ui::bringToFront();
    return *p;
}

// The part must be one of the text children screen() gives a row: Rank, Name, Detail or Value.
void setRowText(GameObject& row, const char* part, const std::string& text) {
    row.find(part)->getComponent<eng::Text>()->text = text;
}

}  // namespace

// The ids come from the game's constants so that they match what the game reports. Titles and
// descriptions are kept in English and translated when shown, so a language change needs no
// rebuild of this list. Its order is the order of the rows on screen.
const std::vector<LocalGamesService::AchievementInfo>& LocalGamesService::achievementCatalogue() {
    static const std::vector<AchievementInfo> list{
        {std::string(GC::achievment80000CoinsSpent), "Big Spender", "Spend 80,000 coins in your kitchens."},
        {std::string(GC::achievmentNewWorldUnlock), "Grand Opening", "Open a new restaurant."},
    };
    return list;
}

// Supplies titles only: a board missing from this list still accepts scores and is shown under its
// id.
const std::vector<LocalGamesService::BoardInfo>& LocalGamesService::boardCatalogue() {
    static const std::vector<BoardInfo> list{
        {std::string(GC::coinsLeaderBoard), "Coins in one level"},
        {std::string(GC::gemsLeaderBoard), "Gems collected"},
    };
    return list;
}

LocalGamesService::LocalGamesService() = default;

// Without an engine there is no clock to ask, so the time is 0, which dateText() turns into an
// empty date.
int64_t LocalGamesService::nowMs() const { return eng::Engine::exists() ? eng::wallClock().utcMillis() : 0; }

// Returns the document, reading the file only when nothing is loaded yet or the data folder has
// changed since the last load. Whatever the file held, on return the player has a text id and
// name, both flags are booleans and both collections are objects; the other methods rely on this
// when they call get() without checking.
Json& LocalGamesService::doc() {
    const std::string& dir = eng::files::dataDir();
    if (!doc_.is_null() && loadedFrom_ == dir) return doc_;
    loadedFrom_ = dir;
    const std::string path = eng::files::dataPath(kFileName);
    auto text = eng::files::tryReadText(path);
    doc_ = Json();
    if (text) {
        auto parsed = eng::json::parse(*text, kFileName);
        if (parsed && parsed->is_object()) doc_ = std::move(*parsed);
    }
    if (doc_.is_null()) {
        // Text that was read but did not parse to an object is moved aside before save() writes
        // the fresh profile to the same path. A missing file skips this and starts fresh without a
        // warning.
        if (text) {
            eng::logWarning(std::string("games service: ") + kFileName + " cannot be read; starting a fresh profile");
            eng::files::moveAside(path);
        }
        doc_ = freshDoc();
        save();
    }
    // Each part is checked on its own, so one broken part does not cost the others.
    Json fresh = freshDoc();
    // Indexing a missing key yields null, so absent and wrongly typed parts are handled alike. The
    // player object must be settled before its name is looked at. These repairs stay in memory
    // until something calls save().
    if (!doc_["player"].is_object() || !doc_["player"]["id"].is_string()) doc_["player"] = fresh["player"];
    if (!doc_["player"]["name"].is_string()) doc_["player"]["name"] = kDefaultName;
    for (const char* flag : {"signedIn", "stayedOut"})
        if (!doc_[flag].is_boolean()) doc_[flag] = false;
    for (const char* part : {"achievements", "leaderboards"})
        if (!doc_[part].is_object()) doc_[part] = Json::object();
    return doc_;
}

// With no data folder the profile lives in memory only, and saving quietly does nothing.
void LocalGamesService::save() {
    if (eng::files::dataDir().empty()) return;
    eng::files::writeAtomic(eng::files::dataPath(kFileName), doc_.dump(2));
}

void LocalGamesService::activate() { doc(); }

bool LocalGamesService::isAuthenticated() const {
    // doc() may have to load the file, and even create it, on the first call, hence the cast in a
    // const query.
    return const_cast<LocalGamesService*>(this)->doc()["signedIn"].get<bool>();
}

// An unreachable service refuses even a player who is signed in, but leaves the stored state
// alone. A silent attempt succeeds unless the player signed out earlier; an interactive one also
// clears that choice. The toast appears only when the state really changes to signed in, not on
// repeated calls.
void LocalGamesService::authenticate(bool interactive, Done done) {
    auto& d = doc();
    bool ok = false;
    if (!reachable_) {
        ok = false;
    } else if (d["signedIn"].get<bool>()) {
        ok = true;
    } else if (interactive || !d["stayedOut"].get<bool>()) {
        // The local profile needs no password: signing in is the player's say-so.
        d["signedIn"] = true;
        d["stayedOut"] = false;
        save();
        ui::toast(service_text::format("Signed in to Games as {0}", {d["player"]["name"].get_ref<const std::string&>()}));
        ok = true;
    }
    if (done) done(ok);
}

void LocalGamesService::signOut() {
    auto& d = doc();
    d["signedIn"] = false;
    d["stayedOut"] = true;  // no silent sign-in until the player asks again
    save();
    ui::toast(tr("Signed out of Games"));
}

// Unlike signOut(), this clears stayedOut even when passed false, so a later silent authenticate()
// can sign the player in again. It shows no toast.
void LocalGamesService::setSignedIn(bool signedIn) {
    auto& d = doc();
    d["signedIn"] = signedIn;
    d["stayedOut"] = false;
    save();
}

// The reference points into the document, so copy the name if it must survive a reload.
const std::string& LocalGamesService::playerName() { return doc()["player"]["name"].get_ref<const std::string&>(); }

// Only completion is stored. A report of 50 percent from a signed-in player answers true but
// leaves no trace, and repeating a finished achievement keeps the first unlock time and shows no
// second toast.
void LocalGamesService::reportProgress(const std::string& achievementId, double percent, Done done) {
    auto& d = doc();
    bool ok = isAuthenticated() && !achievementId.empty();
    if (ok && percent >= 100) {
        auto& a = d["achievements"];
        if (!a.contains(achievementId)) {
            a[achievementId] = Json{{"percent", 100}, {"unlockedAt", nowMs()}};
            save();
            std::string title = achievementId;
            for (auto& info : achievementCatalogue())
                if (info.id == achievementId) title = tr(info.title);
            ui::toast(service_text::format("Achievement unlocked: {0}", {title}));
        }
    }
    if (done) done(ok);
}

// The entry itself means unlocked: one without a time gives 0, not nullopt, and shows as unlocked
// with no date.
std::optional<int64_t> LocalGamesService::unlockedAt(const std::string& achievementId) {
    auto& a = doc()["achievements"];
    auto it = a.find(achievementId);
    if (it == a.end() || !it->is_object()) return std::nullopt;
    return eng::json::getInt64(*it, "unlockedAt", 0);
}

// Keeps each board sorted from best to worst, without repeats, and at most kScoresKept long. With
// 90 and 40 stored, reporting 70 places it between them; reporting 70 again changes nothing, so
// the earlier date stays. A score too low for a full board is still answered with true.
void LocalGamesService::reportScore(int64_t score, const std::string& leaderboardId, Done done) {
    auto& d = doc();
    const bool ok = isAuthenticated() && !leaderboardId.empty();
    if (ok) {
        auto& boards = d["leaderboards"];
        auto& list = boards[leaderboardId];
        if (!list.is_array()) list = Json::array();
        bool known = false;
        for (auto& e : list)
            if (e.is_object() && eng::json::getInt64(e, "score", -1) == score) known = true;
        if (!known) {
            list.push_back(Json{{"score", score}, {"at", nowMs()}});
            std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
                return eng::json::getInt64(a, "score", 0) > eng::json::getInt64(b, "score", 0);
            });
            // The cut must follow the sort, so that the entry dropped is the lowest score and not
            // simply the newest.
            if (list.size() > static_cast<size_t>(kScoresKept)) list.erase(list.begin() + kScoresKept, list.end());
            save();
        }
    }
    if (done) done(ok);
}

// Needs no sign-in. An unknown board comes back empty with its id as title. Scores keep their
// stored order, which reportScore() leaves highest first, and all carry the local player's id.
LocalGamesService::Board LocalGamesService::board(const std::string& leaderboardId) {
    Board b;
    b.title = leaderboardId;
    for (auto& info : boardCatalogue())
        if (info.id == leaderboardId) b.title = info.title;
    auto& d = doc();
    auto& boards = d["leaderboards"];
    auto it = boards.find(leaderboardId);
    if (it == boards.end() || !it->is_array()) return b;
    const std::string id = d["player"]["id"].get<std::string>();
    for (auto& e : *it) {
        if (!e.is_object()) continue;
        Score s;
        s.playerId = id;
        s.value = eng::json::getInt64(e, "score", 0);
        s.formattedValue = std::to_string(s.value);
        s.dateMs = eng::json::getInt64(e, "at", 0);
        b.scores.push_back(std::move(s));
    }
    return b;
}

// On failure the callback gets false and an empty board. The board is a local, so the callback
// must copy what it wants to keep.
void LocalGamesService::loadScores(const std::string& leaderboardId, std::function<void(bool, const Board&)> done) {
    const bool ok = reachable_ && isAuthenticated();
    Board b = ok ? board(leaderboardId) : Board{};
    if (done) done(ok, b);
}

// Ids other than the local player's are left out of the answer without an error, so match results
// by id and not by position.
void LocalGamesService::loadProfiles(const std::vector<std::string>& ids,
                                     std::function<void(const std::vector<Profile>&)> done) {
    std::vector<Profile> out;
    auto& d = doc();
    const std::string own = d["player"]["id"].get<std::string>();
    for (auto& id : ids)
        if (id == own) out.push_back({id, d["player"]["name"].get<std::string>()});
    if (done) done(out);
}

// ---------------------------------------------------------------- screens

void LocalGamesService::showAchievementsUI() {
    auto& p = screen("GamesAchievements", tr("Achievements"));
    // A copy, because reported achievements outside the catalogue are appended to it; the
    // catalogue entries keep the first rows.
    std::vector<AchievementInfo> list = achievementCatalogue();
    // Anything else the game reported shows too, under its id.
    for (auto& [id, v] : doc()["achievements"].items()) {
        bool known = std::any_of(list.begin(), list.end(), [&](auto& a) { return a.id == id; });
        if (!known) list.push_back({id, id, ""});
    }
    int unlocked = 0;
    for (int i = 0; i < kRows && i < static_cast<int>(list.size()); ++i) {
        auto& row = *p.find("Row" + std::to_string(i));
        const auto& a = list[static_cast<size_t>(i)];
        auto when = unlockedAt(a.id);
        if (when) ++unlocked;
        row.setActive(true);
        row.getComponent<eng::Image>()->sprite = when ? "games_row_own" : "games_row";
        row.find("Icon")->setActive(true);
        row.find("Icon")->getComponent<eng::Image>()->sprite = when ? "ad_medal" : "ad_medal_locked";
        setRowText(row, "Rank", "");
        setRowText(row, "Name", tr(a.title));
        setRowText(row, "Detail", a.description.empty() ? "" : tr(a.description));
        setRowText(row, "Value", when ? service_text::format("Unlocked {0}", {dateText(*when)}) : tr("Locked"));
    }
    p.find("Subtitle")->getComponent<eng::Text>()->text = service_text::format(
        "{0} of {1} unlocked  -  {2}", {std::to_string(unlocked), std::to_string(list.size()), playerName()});
}

// Shows the top kRows of the stored scores, so with ten kept the lower five do not appear. The
// highlighted row is the best score.
void LocalGamesService::showLeaderboardUI(const std::string& leaderboardId) {
    Board b = board(leaderboardId);
    auto& p = screen("GamesLeaderboard", tr(b.title));
    p.find("Subtitle")->getComponent<eng::Text>()->text = service_text::format("Your best scores  -  {0}", {playerName()});
    if (b.scores.empty()) p.find("Empty")->getComponent<eng::Text>()->text = tr("No scores yet.\nPlay a level to post one.");
    for (int i = 0; i < kRows && i < static_cast<int>(b.scores.size()); ++i) {
        auto& row = *p.find("Row" + std::to_string(i));
        const auto& s = b.scores[static_cast<size_t>(i)];
        row.setActive(true);
        row.getComponent<eng::Image>()->sprite = i == 0 ? "games_row_own" : "games_row";
        row.find("Icon")->setActive(false);
        setRowText(row, "Rank", std::to_string(i + 1));
        setRowText(row, "Name", playerName());
        setRowText(row, "Detail", dateText(s.dateMs));
        setRowText(row, "Value", service_text::thousands(s.value));
    }
}
