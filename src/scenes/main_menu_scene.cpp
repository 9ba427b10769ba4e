/*
 * Builds the menu scene in code: services, main screen, level map, popups, top bar and loading
 * screen, then registers the probes that scenario runs read. buildMainMenu is the entry point; it
 * runs the builders one by one and passes them a shared Refs, in which each builder leaves the
 * components that later ones link to. The order of those calls therefore matters: the upgrade
 * window comes before the target screen, and the shop before the top bar. The small builders in
 * menu_blocks make the labels, buttons and panels, while button taps are forwarded to controllers
 * such as MainMenuUI, LevelManager and UpgradeItemsManager. Many parts start hidden and are handed
 * to a controller by pointer, and some are looked up again by object name, so names and child
 * order are part of the contract.
 */
#include "scenes/main_menu_scene.h"

#include <functional>
#include <string>

#include "core/items_economy.h"
#include "core/products_game.h"
#include "core/sound_manager.h"
#include "frontend/daily_task_manager.h"
#include "frontend/dialog_anim.h"
#include "frontend/menu_hooks.h"
#include "frontend/energy_handler.h"
#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "frontend/localized_text_assets.h"
#include "frontend/main_menu.h"
#include "frontend/main_menu_ui.h"
#include "frontend/offer_pack_manager.h"
#include "frontend/shop.h"
#include "frontend/rewarded_gems.h"
#include "frontend/store_upgrade_offer.h"
#include "platform/engine.h"
#include "platform/scenario.h"
#include "platform/ui.h"
#include "progression/achievement_manager.h"
#include "progression/boosts.h"
#include "progression/level.h"
#include "progression/level_manager.h"
#include "progression/new_world.h"
#include "scenes/boost_panel.h"
#include "scenes/daily_features.h"
#include "scenes/menu_blocks.h"
#include "scenes/menu_front.h"
#include "scenes/menu_layout.h"
#include "scenes/shop_builder.h"
#include "scenes/profile_screen.h"
#include "services/local_notifications.h"
#include "services/m_offer_service.h"
#include "upgrades/coins_upgrades.h"
#include "upgrades/dish_upgrades.h"
#include "upgrades/machine_upgrades.h"
#include "upgrades/plate_upgrades.h"
#include "upgrades/side_upgrades.h"
#include "upgrades/stove_upgrades.h"
#include "upgrades/upgrade_items_manager.h"

namespace {
using eng::GameObject;
using eng::Vec2;
using namespace menu_layout;


}  // namespace

// ---------------------------------------------------------------- building blocks
namespace menu_blocks {

// A label showing the text of a localization key.
eng::Text& text(GameObject& o, std::string_view key, float size, eng::Color color) {
    // The label holds its key and shows the key's text; an empty key is a label code fills.
    auto& t = o.addComponent<eng::Text>(std::string(key), size);
    t.color = color;
    // Without a key no LocalizedText is added, so the label has no key of its own tied to it and
    // its text is left to whoever fills it.
    if (!key.empty()) o.addComponent<LocalizedText>().text = &t;
    return t;
}

// A label for numbers and other text that code writes.
eng::Text& value(GameObject& o, std::string s, float size, eng::Color color, float outline) {
    auto& t = o.addComponent<eng::Text>(std::move(s), size);
    t.color = color;
    t.outlineWidth = outline;
    t.bold = true;
    return t;
}

// Builds a label from a pattern whose braces hold localization keys, such as "{Levels} 1-40". The
// pattern is composed once for the first text and then kept in LocalizedText beside the label. It
// must be composed before it is moved into `loc.pattern`, since the moved-from string can no
// longer be relied on.
eng::Text& composed(GameObject& o, std::string pattern, float size, eng::Color color, float outline) {
    auto& t = value(o, LocalizedText::compose(pattern), size, color, outline);
    auto& loc = o.addComponent<LocalizedText>();
    loc.text = &t;
    loc.pattern = std::move(pattern);
    return t;
}

// Returns the object and not its Text, so a caller that wants an outline or bold type fetches the
// component with getComponent<eng::Text>().
GameObject& label(GameObject& parent, std::string name, std::string_view key, Vec2 pos, Vec2 size, float fontSize,
                  eng::Color color) {
    auto& o = node(parent, std::move(name), pos, size);
    text(o, key, fontSize, color);
    return o;
}

// Puts picture and tap handler on one object and the caption on a child of the same size, centred
// on it. With an empty key there is no "Label" child, which leaves room for callers that add icons
// or a composed text of their own. An empty `onClick` is used where the listener can only be added
// afterwards, as for the restaurant tabs.
GameObject& button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string sprite,
                   std::function<void()> onClick, std::string_view key, float fontSize) {
    auto& o = node(parent, std::move(name), pos, size);
    image(o, std::move(sprite), true);
    o.addComponent<eng::Button>(std::move(onClick));
    if (!key.empty()) {
        auto& l = node(o, "Label", {}, size);
        auto& t = text(l, key, fontSize, kWhite);
        t.outlineWidth = 2;
        t.outline = eng::Color::rgb(90, 50, 10);
        t.bold = true;
    }
    return o;
}

// The panel sits at its parent's origin; callers that need it elsewhere set localPosition
// afterwards, as the target screen does to clear the top bar.
GameObject& panel(GameObject& parent, std::string name, Vec2 size, std::string sprite) {
    auto& o = node(parent, std::move(name), {}, size);
    image(o, std::move(sprite), true);
    return o;
}


// The cross in a dialog's corner.
GameObject& closeCross(GameObject& dlg, std::function<void()> onClick) {
    // Positions count from the dialog's centre with y growing downwards, so the top right corner
    // is (+x, -y). A 760 by 580 dialog gets its cross at (350, -260), 30 inside both edges.
    return button(dlg, "Close", {dlg.size.x / 2 - 30, -dlg.size.y / 2 + 30}, {64, 64}, "cross", std::move(onClick));
}

}  // namespace menu_blocks

namespace {
using namespace menu_blocks;

// ---------------------------------------------------------------- services

void buildServices(eng::Scene& scene) {
    // buildMainMenu calls this before any screen is built, so the service objects are already in
    // the scene when the screens' components are added.
    auto& root = scene.createRoot("Services");
    node(root, "ItemsEconomy").addComponent<ItemsEconomy>();
    node(root, "ProductsGame").addComponent<ProductsGame>();
    node(root, "SoundManager").addComponent<SoundManager>();
    node(root, "achievementManager").addComponent<achievementManager>();
    node(root, "DailyTaskManager").addComponent<DailyTaskManager>();
    node(root, "LocalizationManager").addComponent<LocalizationManager>();
    node(root, "mOfferService").addComponent<mOfferService>();
}

// ---------------------------------------------------------------- main screen

struct Refs {
    // The pointers are null until the builder in charge has run: buildMainMenu sets `ui` and
    // `energy`, buildMainScreen `menu`, buildLevelMap `map`, buildUpgradeWindow `upgrades` and
    // buildTargetScreen `boosts`. The builders dereference them without a check, so a new builder
    // has to be called after the ones whose fields it reads. Refs lives only as long as
    // buildMainMenu runs and owns nothing.
    MainMenuUI* ui = nullptr;
    MainMenu* menu = nullptr;
    EnergyHandler* energy = nullptr;
    LevelManager* map = nullptr;
    UpgradeItemsManager* upgrades = nullptr;
    BoostsManager* boosts = nullptr;
    GameObject* popups = nullptr;
};

// Needs `r.ui` for the free coins button and sets `r.menu`, which the level map, the shop and
// several later screens link to.
void buildMainScreen(eng::Scene& scene, Refs& r) {
    auto& screen = scene.createRoot("MainScreen");
    // The root is moved to the middle of the design area, so the children's positions below are
    // offsets from the screen's centre. The level map and the loading screen do the same.
    screen.localPosition = kCentre;
    screen.size = {eng::kDesignWidth, eng::kDesignHeight};
    image(screen, "menu_background");
    r.menu = &screen.addComponent<MainMenu>();
    auto& plate = picture(screen, "TitlePlate", "title_plate", {0, -150}, {760, 150});
    auto& title = label(plate, "Title", "Six Kitchens", {0, -8}, {720, 110}, 78, kWhite);
    title.getComponent<eng::Text>()->outlineWidth = 4;
    title.getComponent<eng::Text>()->bold = true;
    label(screen, "Tagline", "Cook, serve and grow six restaurants", {0, -40}, {900, 50}, 30);
    // Six pictures 150 apart run from x = -375 to x = 375 and so stay centred. The same index
    // reads kRestaurants, which must have at least six entries.
    for (int i = 0; i < 6; ++i)
        picture(screen, "Dish" + std::to_string(i), std::string(kRestaurants[static_cast<size_t>(i)].picture),
                {-375.f + 150.f * static_cast<float>(i), 60}, {110, 110});
    MainMenu* menu = r.menu;
    button(screen, "PlayButton", {0, 210}, {320, 100}, "button_green",
           call(*menu, [](MainMenu& m) { m.clickOnPlayButton(); }), "Play", 48);
    // Coins for a watched video.
    auto& video = button(screen, "FreeCoinsButton", {-330, 210}, {200, 80}, "button",
                         call(*r.ui, [](MainMenuUI& u) { u.clickOnGetFreeCoins(); }));
    picture(video, "Icon", "ad_video", {-60, 0}, {48, 48});
    // The amount is taken from kVideoCoins, so the button follows a change of that constant.
    value(node(video, "Amount", {14, 0}, {76, 50}), "+" + std::to_string(MainMenuUI::kVideoCoins), 30);
    picture(video, "Coin", "coin", {68, 0}, {36, 36});
    // buildMainMenu finds this object by the name "Version" and dereferences the result, so the
    // name here and the one there must stay the same.
    auto& version = node(screen, "Version", {560, 330}, {200, 40});
    value(version, "V:", 22, kInk, 0);
}

// ---------------------------------------------------------------- level map

constexpr int kColumns = 8;
// Eight columns 138 apart span 966 between the outer centres. With 104-wide buttons the row takes
// 1070 of the view's 1200.
constexpr float kColumnStep = 138;
// The step leaves room for what hangs below a button. The key gate chip reaches 97 + 15 = 112
// under the centre, and the next row's button starts at 165 - 52 = 113.
constexpr float kRowStep = 165;
// The height is also used in buildLevelButton to work out the scroll position of a row, so the
// view and that sum change together.
constexpr Vec2 kViewSize{1200, 470};

void buildLevelButton(GameObject& content, LevelManager& map, int n, int row, int col, int rows, Vec2 keyBar) {
    // The columns are centred on 0: column 0 lands at -3.5 * 138 = -483 and column 7 at 483.
    const float x = (static_cast<float>(col) - (kColumns - 1) / 2.f) * kColumnStep;
    const float y = 90 + static_cast<float>(row) * kRowStep;
    auto& o = node(content, "Level" + std::to_string(n), {x, y}, {104, 104});
    auto& img = image(o, "level_locked", true);
    auto& b = o.addComponent<eng::Button>();
    // A level starts out locked, with the locked picture and a button that takes no taps. No
    // listener is given here either; the button is left to the Level component on the same object.
    b.interactable = false;
    auto& lvl = o.addComponent<Level>();
    lvl.levelManager = &map;
    lvl.selfImage = &img;
    lvl.levelNumber = n;
    lvl.requiredKeys = requiredKeysFor(n);
    // Both key counts start from requiredKeysFor(n). They must be set before the gate chip further
    // down, which is built only when keys are required and prints `slotKeys`.
    lvl.slotKeys = lvl.requiredKeys;
    lvl.scrolViewNumber = restaurantOf(n);
    // The scroll position that puts this row in the middle of the view (1 = top).
    const float contentH = 60 + static_cast<float>(rows) * kRowStep;
    // With 5 rows the content is 60 + 5 * 165 = 885 high and can scroll 885 - 470 = 415. Row 2
    // lies at y = 420, so its value is 1 - (420 - 235) / 415, about 0.55. Row 0 would come out
    // above 1 and row 4 below 0, hence the clamp. Content that fits the view has no range; it gets
    // 1, which also avoids a division by zero.
    const float range = contentH - kViewSize.y;
    lvl.valueOfScroll = range <= 0 ? 1 : 1 - std::clamp((y - kViewSize.y / 2) / range, 0.f, 1.f);

    auto& ring = picture(o, "Ring", "level_ring", {}, {132, 132});
    ring.setActive(false);
    lvl.whiteCircle = &ring;
    auto& num = node(o, "Number", {0, -2}, {100, 60});
    auto& t = value(num, std::to_string(n), 40, kWhite, 3);
    t.outline = eng::Color::rgb(80, 80, 80);
    lvl.text = &t;
    auto& slots = node(o, "StarSlots", {0, 62}, {110, 34});
    auto& stars = node(o, "Stars", {0, 62}, {110, 34});
    // An earned star is drawn over its empty slot at the same place. The stars are switched off by
    // their Image and not by hiding the object, and the map.level probes count the enabled images
    // among the children of "Stars". Each child there therefore needs an Image.
    for (int i = 0; i < 3; ++i) {
        const Vec2 p{-34.f + 34.f * static_cast<float>(i), 0};
        picture(slots, "Slot" + std::to_string(i), "star_small_empty", p, {30, 30});
        auto& s = picture(stars, "Star" + std::to_string(i), "star_small", p, {30, 30});
        s.getComponent<eng::Image>()->setEnabled(false);
    }
    stars.setActive(false);
    lvl.starParent = &stars;
    auto& key = picture(o, "Key", "key_small", {40, -40}, {34, 34});
    lvl.keyObject = &key;
    // The key gets two points: `keyBar`, which is one fixed place for the whole map, and the key's
    // own place on this button.
    lvl.keyMovePosition = {keyBar, key.localPosition};
    auto& chef = picture(o, "Chef", "chef", {-50, -44}, {56, 56});
    chef.setActive(false);
    lvl.proPic = &chef;
    auto& sparkle = picture(o, "Sparkle", "sparkle", {48, -44}, {36, 36});
    sparkle.setActive(false);
    lvl.particles = &sparkle;
    // The remainder picks levels such as 11, 21 and 31, and the key count leaves out those that
    // need no keys. For the other levels `keyStatus` is not assigned here.
    if (lvl.requiredKeys > 0 && n % 10 == 1) {
        // The first level behind each key gate shows how far the player is from it.
        auto& gate = picture(o, "KeyGate", "chip", {0, 97}, {112, 30});
        picture(gate, "Icon", "key_small", {-36, 0}, {24, 24});
        auto& st = node(gate, "Count", {14, 0}, {80, 28});
        lvl.keyStatus = &value(st, "0/" + std::to_string(lvl.slotKeys), 20, kWhite, 0);
    }
    map.level.emplace_back(&lvl);
}

// Builds one scrolling world per restaurant and the row of tabs that switches between them. It
// reads `r.ui` and `r.menu` and sets `r.map`, so it runs after buildMainScreen and before the
// builders that put their dialogs on the map.
void buildLevelMap(eng::Scene& scene, Refs& r) {
    auto& mapRoot = scene.createRoot("LevelMap");
    mapRoot.localPosition = kCentre;
    mapRoot.size = {eng::kDesignWidth, eng::kDesignHeight};
    image(mapRoot, "map_background");
    auto& map = mapRoot.addComponent<LevelManager>();
    r.map = &map;
    map.mainMenu = r.menu;
    map.mainMenuUi = r.ui;
    r.menu->levelSelection = &mapRoot;
    const Vec2 keyBar{1160, 40};
    for (size_t w = 0; w < kRestaurants.size(); ++w) {
        const Restaurant& rest = kRestaurants[w];
        auto& world = node(mapRoot, "World" + std::to_string(w), {0, 10}, {eng::kDesignWidth, 600});
        auto& ribbon = picture(world, "Title", "ribbon", {0, -248}, {560, 56});
        auto& rt = node(ribbon, "Text", {}, {540, 50});
        // The keys in braces are replaced by their texts and the numbers stay as they are. A
        // restaurant with firstLevel 41 and levelCount 40 shows 41-80; the -1 is there because the
        // first level counts too.
        composed(rt, "{" + std::string(rest.nameKey) + "} · {Levels} " + std::to_string(rest.firstLevel) + "-" +
                         std::to_string(rest.firstLevel + rest.levelCount - 1),
                 28, kWhite, 2);
        auto& view = node(world, "Scroll", {0, 30}, kViewSize);
        view.addComponent<eng::RectMask>();
        image(view, "white", true).color = {1, 1, 1, 0};  // catches drags over the gaps
        // Rounds up so that a part-filled last row still counts: 40 levels give 5 rows, 41 give 6.
        const int rows = (rest.levelCount + kColumns - 1) / kColumns;
        // The content's origin is the top edge of the view, 235 above its centre, and rows are
        // measured down from there. The height repeats the sum in buildLevelButton; if only one of
        // them changes, the stored scroll positions no longer match the rows.
        auto& content = node(view, "Content", {0, -kViewSize.y / 2}, {kViewSize.x, 60 + rows * kRowStep});
        auto& sv = view.addComponent<eng::ScrollView>();
        sv.content = &content;
        sv.contentHeight = content.size.y;
        for (int i = 0; i < rest.levelCount; ++i) {
            const int row = i / kColumns;
            const int inRow = i % kColumns;
            // Level index 7 ends the first row in column 7, and index 8 starts the second row in
            // column 7 as well, directly below it. Index 15 is then back in column 0.
            const int col = row % 2 == 0 ? inRow : kColumns - 1 - inRow;  // the path winds back and forth
            buildLevelButton(content, map, rest.firstLevel + i, row, col, rows, keyBar);
        }
        // Worlds and scroll views are appended in restaurant order, so both lists are indexed by
        // restaurant number.
        map.scrolViews.emplace_back(&world);
        map.scrollValueBar.emplace_back(&sv);
        // Only the first restaurant's world starts visible; the worlds lie on top of each other at
        // the same place.
        world.setActive(w == 0);
    }
    // Restaurant buttons: each shows once its first level is reached.
    auto& tabs = node(mapRoot, "Restaurants", {0, 318}, {1200, 64});
    auto& selector = tabs.addComponent<ActiveNewWorld>();
    selector.mainMenuUI = r.ui;
    selector.levelManager = &map;
    // The selector gets the worlds in the same order as the tabs are made below, so tab w and
    // world w belong together.
    for (auto& v : map.scrolViews) selector.worlds.emplace_back(v);
    for (size_t w = 0; w < kRestaurants.size(); ++w) {
        const Restaurant& rest = kRestaurants[w];
        auto& tab = button(tabs, "Restaurant" + std::to_string(w), {-475.f + 190.f * static_cast<float>(w), 0}, {180, 54},
                           "chip", {});
        auto& nw = tab.addComponent<NewWorld>();
        // A tab asks for the same keys as the first level of its restaurant, so the two cannot
        // drift apart.
        nw.needKeys = requiredKeysFor(rest.firstLevel);
        nw.worldNumber = static_cast<int>(w);
        nw.gpNumber = static_cast<int>(w);
        nw.showLevelNumber = rest.firstLevel;
        // True for the first restaurant only, which has none before it.
        nw.isPrevious = w == 0;
        picture(tab, "Picture", std::string(rest.picture), {-66, 0}, {46, 46});
        auto& name = node(tab, "Name", {20, 0}, {130, 50});
        composed(name, "{" + std::string(rest.nameKey) + "}", 20, kWhite, 0);
        // The listener needs the tab itself as its argument, and the tab exists only once button()
        // has returned. That is why the button was made with an empty handler. The Ref is tested
        // at the tap, so a tab that is gone is passed over.
        eng::Ref<GameObject> tabRef(&tab);
        tab.getComponent<eng::Button>()->addListener(call(selector, [tabRef](ActiveNewWorld& s) {
            if (tabRef) s.loadWorld(*tabRef);
        }));
    }
    MainMenuUI* ui = r.ui;
    // Below the top bar, whose shop button would otherwise cover it.
    button(mapRoot, "HomeButton", {-580, -232}, {80, 80}, "home", call(*ui, [](MainMenuUI& u) { u.clickOnHomeButton(); }));
    auto& bonus = button(mapRoot, "BonusButton", {560, -240}, {96, 96}, "gift",
                         call(map, [](LevelManager& m) { m.BonusLevelClicked(); }));
    label(bonus, "Caption", "Bonus", {0, 56}, {140, 34}, 24, kWhite).getComponent<eng::Text>()->outlineWidth = 2;
    // The bonus button starts hidden and is handed to the map, which holds it as `levelBonus`.
    bonus.setActive(false);
    map.levelBonus = &bonus;
    // The menu opens on the main screen with the map hidden. The menu.screen probe reads this very
    // flag to tell "map" from "main".
    mapRoot.setActive(false);
}

// ---------------------------------------------------------------- top bar

// `holder`: the count sits in a holder of its own, which code may hide without the chip.
GameObject& counterChip(GameObject& bar, std::string name, Vec2 pos, std::string icon, eng::Text*& out,
                        bool holder = false) {
    // Makes one icon-and-number chip. The number's label goes out through `out`, and the returned
    // chip lets the caller find its "Icon" child by name.
    auto& chip = picture(bar, std::move(name), "chip", pos, {190, 52});
    picture(chip, "Icon", std::move(icon), {-72, 0}, {48, 48});
    // Both forms put the number at the same spot. The holder only adds a parent, so that the
    // energy count can be hidden as a whole while the countdown takes its place.
    auto& v = holder ? node(node(chip, "CountHolder", {18, 0}, {140, 48}), "Value", {}, {140, 48})
                     : node(chip, "Value", {18, 0}, {140, 48});
    out = &value(v, "0", 30);
    return chip;
}

// Links the counters to the components that write them, so `ui`, `energy` and `map` must be set.
// It also has to run after buildShopDialog: the shop reference is copied here, and an empty one
// would leave the shop button without effect.
void buildTopBar(eng::Scene& scene, Refs& r) {
    auto& bar = scene.createRoot("TopBar");
    bar.localPosition = {eng::kDesignWidth / 2, 40};
    eng::Text *coins = nullptr, *gems = nullptr, *energy = nullptr, *keys = nullptr;
    auto& c = counterChip(bar, "Coins", {-120, 0}, "coin", coins);
    auto& g = counterChip(bar, "Gems", {90, 0}, "gem", gems);
    auto& e = counterChip(bar, "Energy", {300, 0}, "energy", energy, true);
    counterChip(bar, "Keys", {510, 0}, "key", keys);
    // Gems for a watched video.
    auto& free = picture(bar, "FreeGems", "chip", {-340, 0}, {150, 52});
    // The chip is a plain picture, so it is made a raycast target by hand for taps to reach it;
    // the energy chip below gets the same treatment.
    free.getComponent<eng::Image>()->raycastTarget = true;
    picture(free, "Icon", "ad_video", {-46, 0}, {44, 44});
    auto& freeValue = node(free, "Value", {10, 0}, {70, 48});
    auto& freeGems = free.addComponent<RewardedGems>();
    freeGems._rewardText = &value(freeValue, "+1", 28);
    freeGems._mainMenuUI = r.ui;
    picture(free, "Gem", "gem", {52, 0}, {36, 36});
    r.ui->textForCoins.emplace_back(coins);
    r.ui->textForGems.emplace_back(gems);
    // The lookups rely on the child name "Icon" that counterChip gives to the picture.
    r.ui->coinsForShowOnBar = c.find("Icon");
    r.ui->gemsForShowOnBar = g.find("Icon");
    r.map->newEateryText.emplace_back(keys);
    // The energy chip opens the energy dialog; while energy is 0 it shows the countdown.
    e.getComponent<eng::Image>()->raycastTarget = true;
    e.addComponent<eng::Button>(call(*r.ui, [](MainMenuUI& u) { u.clickOnBuyEnergyDialogue(); }));
    auto& timerHolder = node(e, "TimerHolder", {18, 0}, {140, 48});
    auto& timer = node(timerHolder, "Timer", {}, {140, 48});
    r.energy->textForEnergyTimer = &value(timer, "0:0", 28, eng::Color::rgb(255, 220, 120));
    // The countdown covers the same area as the count's holder, so just one of the two should be
    // visible. The chip starts with the count.
    timerHolder.setActive(false);
    r.energy->textForEnergy = energy;
    r.energy->energyForShowOnBar = e.find("Icon");
    // The handler keeps its own copy of the reference and not `r`, which is gone by the time
    // anyone taps the button.
    eng::Ref<GameObject> shopRef = r.map->shopDialog;
    auto& marker = shop_builder::buildShopButton(bar, {-500, 0}, [shopRef] {
        if (shopRef) popup::open(*shopRef);
    });
    r.ui->OfferCallToAction.emplace_back(&marker);
    picture(e, "Plus", "badge_green", {92, 0}, {34, 34});
    auto& plus = node(*e.find("Plus"), "Text", {}, {34, 34});
    value(plus, "+", 26, kWhite, 0);
}

// ---------------------------------------------------------------- target and objective screens

void buildTargetScreen(GameObject& popups, Refs& r) {
    // Needs `r.map` and `r.upgrades` and sets `r.boosts`, on which the boost dialogs and the shop
    // depend. The level's number, target and statement are empty or sample values here, with their
    // labels handed to the map to fill.
    LevelManager& map = *r.map;
    auto& ov = overlay(popups, "TargetOverlay");
    auto& scr = panel(ov, "TargetScreen", {760, 580});
    scr.localPosition = {0, 28};  // clear of the top bar
    map.targetScreen = &scr;
    label(scr, "Heading", "Level", {0, -252}, {300, 40}, 28);
    auto& head = node(scr, "LevelNumber", {0, -212}, {600, 56});
    map.textForLevelNumber = &value(head, "1 - 1", 48, kInk, 0);
    // Job stars on a progress bar, with the key marker of the job that carries the key.
    auto& jobs = node(scr, "Jobs", {0, -140}, {420, 80});
    picture(jobs, "BarBack", "bar_back", {0, 0}, {300, 20});
    auto& fill = picture(jobs, "BarFill", "bar_fill_gold", {0, 0}, {300, 20});
    map.fillerOfLevelCounter = fill.getComponent<eng::Image>();
    // Horizontal filling lets the gold bar show progress through its fill amount, without changing
    // its size.
    map.fillerOfLevelCounter->fillMethod = eng::FillMethod::Horizontal;
    // The stars stand at -150, 0 and 150, the two ends and the middle of the 300-wide bar. Star i
    // and key i are appended together, so one job index fits both lists.
    for (int i = 0; i < 3; ++i) {
        auto& s = picture(jobs, "Star" + std::to_string(i), "star_empty", {-150.f + 150.f * static_cast<float>(i), 0},
                          {64, 64});
        map.levelCounterStars.emplace_back(s.getComponent<eng::Image>());
        auto& k = picture(s, "Key", "key_small", {26, 24}, {32, 32});
        map.keysOnLevelTarget.emplace_back(k.getComponent<eng::Image>());
    }
    label(scr, "JobCaption", "Each level has three jobs", {0, -88}, {640, 34}, 22);
    // The main target: icon and number, the clock of a timed job and the side rule.
    auto& target = node(scr, "Target", {0, -25}, {600, 84});
    auto& ti = picture(target, "Icon", "target_coins", {-70, 0}, {72, 72});
    map.targetImage = ti.getComponent<eng::Image>();
    auto& tn = node(target, "Number", {20, 0}, {120, 70});
    map.targetText = &value(tn, "0", 44, kInk, 0);
    auto& clock = picture(target, "Clock", "clock", {130, 0}, {56, 56});
    map.timer = clock.getComponent<eng::Image>();
    auto& rule = picture(target, "SideRule", "rule_no_burn", {210, 0}, {64, 64});
    map.sideTarget = rule.getComponent<eng::Image>();
    auto& st = node(scr, "Statement", {0, 40}, {680, 60});
    // The empty key makes this a label without LocalizedText; the map writes the statement through
    // `notificationText`.
    map.notificationText = &text(st, "", 28);
    // Boosts.
    r.boosts = &buildBoostRow(scr, {0, 118});
    r.boosts->levelManager = &map;
    // Play, and from level 3 the upgrade button beside it.
    auto& play = button(scr, "PlayButton", {0, 236}, {260, 80}, "button_green",
                        call(map, [](LevelManager& m) { m.clickOnPlayButtonOfTargetScreen(); }), "Play", 40);
    map.playButton = &play;
    // An empty marker for where Play goes when it shares the row with Upgrade. At x = 140 Play
    // covers 10 to 270 and Upgrade covers -270 to -30, while at x = 0 Play would overlap it.
    map.placeOfPlayButton = &node(scr, "PlayPlace", {140, 236}, {1, 1});
    auto& up = button(scr, "UpgradeButton", {-150, 236}, {240, 80}, "button",
                      call(map, [](LevelManager& m) { m.clickOnUpgradeButton(); }), "Upgrade", 34);
    auto& mark = picture(up, "Mark", "exclamation", {110, -36}, {44, 44});
    up.setAsFirstSibling();  // child 0 of the button is the mark
    // button() has already added its "Label" child, so the mark has to be moved in front of it to
    // become child 0.
    mark.setAsFirstSibling();
    auto& anim = mark.addComponent<eng::Animator>();
    anim.states.push_back({0, {"pulse", {"exclamation", "sparkle"}, 3, true}});
    auto& handler = mark.addComponent<ExclaimationAnimationHandler>();
    // This link is the reason the upgrade window is built before the target screen; otherwise the
    // handler would be given a null manager.
    handler.upgradeItemManager = r.upgrades;
    up.setActive(false);
    map.upgradeButton = &up;
    // The dialog is read from the map when the cross is tapped, not captured now, and a missing
    // one is ignored. The other crosses on the map's dialogs follow the same pattern.
    closeCross(scr, call(map, [](LevelManager& m) {
                   if (m.targetScreen) m.clickOnCrossButtonOfDialogue(*m.targetScreen);
               }));
}

// Makes three dialogs around the bonus levels: the rules shown before play, the choice between the
// two levels, and the notice that they are still locked.
void buildObjectiveScreen(GameObject& popups, Refs& r) {
    LevelManager& map = *r.map;
    auto& ov = overlay(popups, "ObjectiveOverlay");
    auto& scr = panel(ov, "ObjectiveScreen", {700, 520});
    label(scr, "Heading", "Bonus level", {0, -210}, {500, 60}, 44);  // child 0
    picture(scr, "Picture", "bonus_table_1", {0, -90}, {200, 150});   // child 1: the bonus picture
    // The whole sentence is passed as the localization key. Its figures are plain text, so a
    // change to the payout rule does not reach it, and editing the sentence changes the key as
    // well.
    label(scr, "Rules", "Serve as many customers as you can. Every 1000 coins pay 5 gems.", {0, 40}, {600, 90}, 26);
    label(scr, "Cost", "The first play costs 1 energy, later plays 5 gems.", {0, 110}, {600, 40}, 22);
    // Play here calls the same map method as Play on the target screen, so that method serves both
    // regular and bonus levels.
    auto& play = button(scr, "PlayButton", {0, 190}, {260, 84}, "button_play_energy",
                        call(map, [](LevelManager& m) { m.clickOnPlayButtonOfTargetScreen(); }), "Play", 40);
    map.playButton_ObjectiveScreen = &play;
    map.ObjectiveScreen = &scr;
    closeCross(scr, call(map, [](LevelManager& m) {
                   if (m.ObjectiveScreen) m.clickOnCrossButtonOfDialogue(*m.ObjectiveScreen);
               }));

    auto& bov = overlay(popups, "BonusOverlay");
    auto& bonus = panel(bov, "BonusDialog", {700, 440});
    label(bonus, "Heading", "Bonus levels", {0, -170}, {500, 60}, 44);
    for (int i = 0; i < 2; ++i) {
        const int n = i == 0 ? kBonusLevel1 : kBonusLevel2;
        auto& o = node(bonus, "BonusLevel" + std::to_string(i + 1), {-150.f + 300.f * static_cast<float>(i), 10},
                       {200, 150});
        image(o, i == 0 ? "bonus_table_1" : "bonus_table_2", true);
        o.addComponent<eng::Button>();
        // A bonus level uses the same Level component but is open from the start and has none of
        // the stars, keys or ring of a map button. It is deliberately not appended to `map.level`,
        // because positions in that list stand for regular level numbers.
        auto& lvl = o.addComponent<Level>();
        lvl.levelManager = &map;
        lvl.levelNumber = n;
        lvl.isBonusLevel = true;
        lvl.isTable1 = i == 0;
        lvl.isOpen = true;
        lvl.subLevelNumbers = 1;
        label(o, "Caption", i == 0 ? "Burger rush" : "Grill rush", {0, 100}, {240, 40}, 26);
    }
    map.bonusLevelDialog = &bonus;
    closeCross(bonus, call(map, [](LevelManager& m) {
                   if (m.bonusLevelDialog) m.clickOnCrossButtonOfDialogue(*m.bonusLevelDialog);
               }));

    auto& lov = overlay(popups, "BonusLockedOverlay");
    auto& locked = panel(lov, "BonusLockedDialog", {600, 320});
    label(locked, "Heading", "Bonus levels", {0, -100}, {500, 60}, 40);
    label(locked, "Text", "Bonus levels open when you reach level 41.", {0, 10}, {520, 100}, 30);
    map.unlockBonusLevelDialog = &locked;
    closeCross(locked, call(map, [](LevelManager& m) {
                   if (m.unlockBonusLevelDialog) m.clickOnCrossButtonOfDialogue(*m.unlockBonusLevelDialog);
               }));
}

// The information dialog serves several messages. Its text is left empty, and the key offer and
// the hint about the first job both start hidden, so the map can show just the part that fits.
void buildMapDialogs(GameObject& popups, Refs& r) {
    LevelManager& map = *r.map;
    auto& iov = overlay(popups, "InfoOverlay");
    auto& info = panel(iov, "InfoDialog", {640, 420});
    label(info, "Heading", "Information", {0, -160}, {400, 60}, 40);
    auto& it = node(info, "Text", {0, -50}, {560, 150});
    map.informationDialogueText = &text(it, "", 28);
    // The key offer: the whole shortfall for one gem price.
    auto& buy = node(info, "BuyKeys", {0, 120}, {560, 100});
    auto& price = node(buy, "Price", {-130, 0}, {200, 60});
    picture(price, "Gem", "gem", {-40, 0}, {52, 52});
    auto& pv = node(price, "Value", {36, 0}, {100, 56});
    map.priceValueText = &value(pv, "0", 38, kInk, 0);
    button(buy, "BuyButton", {120, 0}, {240, 80}, "button_green", call(map, [](LevelManager& m) { m.BuyUsingGems(); }),
           "Buy keys", 30);
    buy.setActive(false);
    map.infoPlayLevel = &buy;
    auto& prev = node(info, "PlayPrevious", {0, 60}, {560, 40});
    text(prev, "Each level's first job wins a key.", 24);
    prev.setActive(false);
    map.infoPreviousLevel = &prev;
    map.informationDialogue = &info;
    closeCross(info, call(map, [](LevelManager& m) {
                   if (m.informationDialogue) m.clickOnCrossButtonOfDialogue(*m.informationDialogue);
               }));

    auto& nov = overlay(popups, "NoJobOverlay");
    // This dialog has no cross; OK is its one button.
    auto& nojob = panel(nov, "NoJobDialog", {600, 360});
    label(nojob, "Heading", "No_Job_Availbale", {0, -120}, {520, 60}, 36);
    label(nojob, "Text", "Search_for_extra_levels_available_around_the_map", {0, -10}, {520, 120}, 28);
    button(nojob, "OkButton", {0, 110}, {220, 80}, "button_green",
           call(map, [](LevelManager& m) { m.clickOnOkbuttonOfFindJob(); }), "OK", 34);
    map.noJobAvaiableDialogue = &nojob;
}

// ---------------------------------------------------------------- upgrade window

template <class T>
UpgradeItems& addItem(GameObject& o) {
    // Widens the result to the base class, so that the branches in addUpgradeItem return one type
    // whatever class they create.
    return o.template addComponent<T>();
}

// Turns a class name from the upgrade table into a component of that class. The macro lists expand
// into one comparison per class, so the name "CupCakeUpgrade" reaches the last one and adds a
// CupCakeUpgrade. A name that matches none gives null and adds nothing to the object.
UpgradeItems* addUpgradeItem(GameObject& o, std::string_view className) {
#define SK_ADD_ITEM(Name) \
    if (className == #Name) return &addItem<Name>(o);
    // The lists come from the upgrade headers, so a class added to one of them is known here
    // without another edit. CupCakeUpgrade is in none of these calls and gets its own line.
    SK_STOVE_UPGRADE_CLASSES(SK_ADD_ITEM)
    SK_PLATE_UPGRADE_CLASSES(SK_ADD_ITEM)
    SK_DISH_UPGRADE_CLASSES(SK_ADD_ITEM)
    SK_SIDE_UPGRADE_CLASSES(SK_ADD_ITEM)
    SK_MACHINE_UPGRADE_CLASSES(SK_ADD_ITEM)
    SK_COINS_UPGRADE_CLASSES(SK_ADD_ITEM)
    SK_ADD_ITEM(CupCakeUpgrade)
#undef SK_ADD_ITEM
    return nullptr;
}

// The look of a food once `step` upgrade steps are bought, in the order bubbles and on the
// upgrade button; the plain food before any. A side served with a dish also shows the dish's
// step (`dishStep`).
std::string stepLook(std::string_view food, int step, int dishStep = 0) {
    // For a food "x": no steps give "x", step 2 gives "order_x_2", and step 0 with dish step 1
    // gives "order_x_d1_0". The plain name is used only when both steps are 0.
    if (step == 0 && dishStep == 0) return std::string(food);
    std::string look = "order_" + std::string(food);
    if (dishStep > 0) look += "_d" + std::to_string(dishStep);
    return look + "_" + std::to_string(step);
}
// The index of a look is the number of steps bought, so the default of 3 covers none, one and two
// steps: "x", "order_x_1", "order_x_2".
std::vector<std::string> stepLooks(std::string_view food, int states = 3, int dishStep = 0) {
    std::vector<std::string> looks;
    for (int i = 0; i < states; ++i) looks.push_back(stepLook(food, i, dishStep));
    return looks;
}

// The pictures and dialog rows of one button by its family; the food is the row's picture.
void dressUpgradeItem(UpgradeItems& item, const UpgradeItemDesign& d) {
    // The view points into the table row, so it is copied into a string wherever an item keeps it.
    const std::string_view food = d.picture;
    switch (d.kind) {
        case ItemKind::Stove:
            item.quantityImage = {"stove", "stove"};
            item.advantageImage = {"clock", "clock"};
            item.quantityLabel = "Stoves";
            item.advantageLabel = "Cooking time (s)";
            break;
        case ItemKind::Plate:
            item.quantityImage = {"plate", "plate"};
            item.quantityLabel = "Plates";
            break;
        case ItemKind::Dish:
            // The cupcake tray is listed as a dish but shows a count and not coins, so it is
            // tested first and leaves the case before the coin labels are set. It also fills
            // `upgradeImages` with four equal pictures, which makes the fallback at the end skip
            // it.
            if (auto* cup = dynamic_cast<CupCakeUpgrade*>(&item)) {
                cup->upgradeImages.assign(4, std::string(food));
                cup->advantageImage = {"cupcake", "cupcake"};
                cup->advantageLabel = "Cupcakes when the tray refills";
                break;
            }
            item.advantageImage = {"coin", "coin"};
            item.advantageLabel = "Coins per serving";
            // The cast gives null for an item of the Dish kind that is not a DishUpgrade; such an
            // item keeps just the picture and label set above.
            if (auto* dish = dynamic_cast<DishUpgrade*>(&item)) {
                dish->upgradeOrderImages = stepLooks(food);
                dish->squarePlate = "order_fish_plate_long";
                dish->upgradeOrderImagesForMeat = stepLooks("shawarma_meat");
            }
            break;
        case ItemKind::Side:
            item.advantageImage = {"coin", "coin"};
            item.advantageLabel = "Coins per serving";
            if (auto* side = dynamic_cast<SideUpgrade*>(&item)) {
                side->upgradeOrderImages = stepLooks(food);
                side->upgradeOrder0Images = stepLooks(food);
                // Some sides look different on an upgraded dish. They get one set per dish step:
                // side step 2 on dish step 1 reads "order_x_d1_2", while set 0 keeps the names
                // without the dish part.
                if (side->sideDesign().orderSet == SideOrderSet::ByDishStep) {
                    side->upgradeOrder1Images = stepLooks(food, 3, 1);
                    side->upgradeOrder2Images = stepLooks(food, 3, 2);
                }
            }
            break;
        case ItemKind::Machine:
            item.quantityImage = {std::string(food), std::string(food)};
            item.quantityLabel = "Made per batch";
            item.advantageImage = {"clock", "clock"};
            item.advantageLabel = "Making time (s)";
            if (auto* machine = dynamic_cast<MachineUpgrade*>(&item)) {
                // One look more than there are steps, since the state before the first purchase
                // counts too: 3 steps need 4 looks.
                const int states = machine->design().steps() + 1;
                machine->upgradeOrderImages = stepLooks(food, states);
                machine->upgradedGlassImages = stepLooks(food, states);
            }
            break;
        case ItemKind::Coins:
            item.advantageImage = {"coin", "coin"};
            item.advantageLabel = "Coins per serving";
            if (auto* coins = dynamic_cast<CoinsUpgrade*>(&item)) coins->upgradeOrderImages = stepLooks(food);
            break;
    }
    // In this function only the cupcake case fills the list earlier, so the other kinds get their
    // button pictures here.
    if (item.upgradeImages.empty()) {
        // Stoves and plates keep one picture; the others show the food as the steps make it.
        const bool stepped = d.kind != ItemKind::Stove && d.kind != ItemKind::Plate;
        item.upgradeImages = stepped ? stepLooks(food) : std::vector<std::string>(3, std::string(food));
    }
}

// Builds one button of the upgrade window: slot picture, component, food, name, price and check
// mark. The values come from the table row `d`, while `slot` decides only the place on the rack.
void buildUpgradeItem(GameObject& rack, UpgradeItemsManager& mgr, const UpgradeItemDesign& d, int slot) {
    constexpr int kPerRow = 5;
    // Five buttons fill a row from left to right, centred on the third column. Slot 0 lands at
    // (-424, -130) and slot 7, the third in the second row, at (0, 80).
    const float x = (static_cast<float>(slot % kPerRow) - 2.f) * 212.f;
    const float y = -130.f + static_cast<float>(slot / kPerRow) * 210.f;
    auto& o = node(rack, std::string(d.className), {x, y}, {124, 124});
    image(o, d.kind == ItemKind::Coins ? "item_slot_coins" : "item_slot", true);
    UpgradeItems* item = addUpgradeItem(o, d.className);
    // An unknown class name leaves a bare slot picture without price or button, and nothing is
    // added to the manager's list.
    if (!item) return;
    item->upgradeItemsManager = &mgr;
    item->tableNumber = d.restaurant;
    item->displayName = std::string(d.nameKey);
    switch (d.kind) {
        case ItemKind::Stove: picture(o, "Base", "stove", {0, 8}, {92, 66}); break;
        case ItemKind::Plate: picture(o, "Base", "plate", {0, 6}, {84, 84}); break;
        default: break;
    }
    // Foods on stoves and plates are drawn smaller and a little lower, because a base picture lies
    // beneath them; the other kinds fill the slot with the food alone.
    const bool big = d.kind != ItemKind::Stove && d.kind != ItemKind::Plate;
    auto& food = picture(o, "Food", std::string(d.picture), {0, big ? 0.f : 4.f}, big ? Vec2{84, 84} : Vec2{60, 60});
    item->picture = food.getComponent<eng::Image>();
    if (d.kind == ItemKind::Coins) picture(o, "Coin", "coin", {-40, -40}, {38, 38});
    dressUpgradeItem(*item, d);
    label(o, "Name", d.nameKey, {0, 76}, {204, 30}, 21);
    auto& price = picture(o, "Price", "chip", {0, 104}, {140, 36});
    picture(price, "Coin", "coin", {-50, 0}, {32, 32});
    auto& pv = node(price, "Value", {14, 0}, {110, 36});
    item->coinsInfoText = &value(pv, "0", 24);
    item->priceInfo = &price;
    auto& done = picture(o, "Done", "check", {44, -44}, {44, 44});
    done.setActive(false);
    // The check mark starts hidden and the price visible; the item holds both, so it can swap them
    // once it is fully upgraded.
    item->finishUpgradeImage = &done;
    o.addComponent<eng::Button>(call(*item, [](UpgradeItems& i) { i.clickOnUpgrade(); }));
    // Parts added to the slot later belong above this line, so that the marker keeps its place at
    // the end.
    auto& markerObj = picture(o, "Marker", "arrow_down", {50, -60}, {40, 40});  // the last child
    markerObj.setActive(false);
    mgr.upgradeItems.emplace_back(item);
}

// A machine's item hands the product picture to the coins item of its product, a button of
// the same page.
void linkCoinsPartners(GameObject& page) {
    // Goes through the whole table, but looks names up only on the given page, so machines of
    // other restaurants are not found there and are skipped. It has to run when the page's racks
    // are filled, because a partner may come after its machine in the table.
    for (auto& d : kUpgradeItems) {
        if (d.kind != ItemKind::Machine) continue;
        auto* obj = page.findDeep(d.className);
        auto* machine = obj ? obj->getComponent<MachineUpgrade>() : nullptr;
        if (!machine || machine->machineDesign().coinsPartner.empty()) continue;
        auto* partner = page.findDeep(machine->machineDesign().coinsPartner);
        // A partner that is not on the page, or is not a CoinsUpgrade, leaves the link unset.
        if (auto* coins = partner ? partner->getComponent<CoinsUpgrade>() : nullptr)
            machine->coinsUpgrade = eng::Ref<CoinsUpgrade>(coins);
    }
}

// Builds a page per restaurant with its racks, then the purchase dialog and the notice for locked
// items. It needs `r.map`, links the manager to the map in both directions and sets `r.upgrades`.
void buildUpgradeWindow(GameObject& popups, Refs& r) {
    auto& win = node(popups, "UpgradeWindow", kCentre, {eng::kDesignWidth, eng::kDesignHeight});
    image(win, "dim", true);
    auto& mgr = win.addComponent<UpgradeItemsManager>();
    r.upgrades = &mgr;
    mgr.levelManager = r.map;
    r.map->upgradeItemManager = &mgr;
    auto& frame = panel(win, "Frame", {1160, 640});
    frame.localPosition = {0, 30};
    label(frame, "Heading", "Upgrade your kitchen", {0, -282}, {700, 56}, 40);
    static constexpr std::array<std::string_view, kRacksPerPage> kRackTitles{"Kitchen", "Menu"};
    for (size_t p = 0; p < kRestaurants.size(); ++p) {
        auto& page = node(frame, "Page" + std::to_string(p), {0, 20}, {1100, 520});
        std::array<GameObject*, kRacksPerPage> racks{};
        for (int k = 0; k < kRacksPerPage; ++k) {
            // The window opens a page on its first child: the first rack.
            auto& rack = node(page, "Rack" + std::to_string(k), {}, {1100, 520});
            label(rack, "Title", kRackTitles[static_cast<size_t>(k)], {400, -262}, {300, 34}, 26);
            racks[static_cast<size_t>(k)] = &rack;
            // This list is flat across the pages: with two racks a page, rack 1 of restaurant 2 is
            // entry 2 * 2 + 1 = 5.
            mgr.allRackWindows.emplace_back(&rack);
        }
        label(page, "Restaurant", kRestaurants[p].nameKey, {-400, -262}, {300, 34}, 26);
        // Each rack counts its own slots, so its buttons fill up without gaps even where the table
        // mixes kinds of different racks.
        std::array<int, kRacksPerPage> slots{};
        for (auto& d : kUpgradeItems) {
            if (d.restaurant != static_cast<int>(p)) continue;
            const int k = rackOf(d.kind);
            buildUpgradeItem(*racks[static_cast<size_t>(k)], mgr, d, slots[static_cast<size_t>(k)]++);
        }
        // Each rack's arrow shows the other rack.
        for (int k = 0; k < kRacksPerPage; ++k) {
            // The remainder wraps around: rack 0 leads to rack 1, and rack 1 back to rack 0.
            GameObject& other = *racks[static_cast<size_t>((k + 1) % kRacksPerPage)];
            eng::Ref<GameObject> target(&other);
            const bool next = k == 0;
            auto& arrow = button(*racks[static_cast<size_t>(k)], next ? "NextRack" : "BackRack",
                                 {next ? 540.f : -540.f, 0}, {72, 72}, next ? "rack_next" : "rack_back",
                                 call(mgr, [target](UpgradeItemsManager& m) {
                                     if (target) m.clickOnChangeRack(*target);
                                 }));
            auto& anim = arrow.addComponent<eng::Animator>();
            const std::string look = next ? "rack_next" : "rack_back";
            anim.states.push_back({0, {"pulse", {look, look + "_glow"}, 3, true}});
            // The arrow keeps its still picture until the animator is enabled.
            anim.setEnabled(false);
            // One arrow is added per rack in the same order as the racks, so an index into
            // `allRackWindows` fits this list too.
            mgr.arrows.emplace_back(&arrow);
        }
        // Hides the second rack within its page, so whichever page is opened first shows the first
        // rack.
        racks[1]->setActive(false);
        // Called after the loop over the table, when the buttons of both racks exist and can be
        // found by name.
        linkCoinsPartners(page);
        mgr.upgradeWindows.emplace_back(&page);
        page.setActive(false);
    }
    button(frame, "ContinueButton", {0, 282}, {260, 70}, "button_green",
           call(mgr, [](UpgradeItemsManager& m) { m.clickOnContineuButton(); }), "Continue", 34);
    // A discount badge, cloned onto an item's price panel while a special offer runs.
    auto& badge = picture(frame, "OfferBadge", "offer_badge", {}, {120, 56});
    auto& offer = badge.addComponent<StoreUpgradeOffer>();
    offer._newPriceValue = &value(node(badge, "Price", {0, -10}, {110, 30}), "0", 24);
    offer.LeftTimeLabel = &value(node(badge, "Time", {0, 14}, {110, 24}), "", 18);
    // The badge itself stays hidden, as it serves only as the pattern for the copies.
    badge.setActive(false);
    mgr.offerBadgeTemplate = &offer;
    win.setActive(false);

    auto& bov = overlay(popups, "UpgradeBuyOverlay");
    auto& dlg = panel(bov, "UpgradeBuyDialog", {640, 480});
    mgr.unlockItemDialogue = &dlg;
    mgr.textNameOfDialogue = &value(node(dlg, "Name", {0, -190}, {560, 56}), "", 38, kInk, 0);
    // Builds a before-and-after line and hands its parts back through the reference parameters.
    // Index 0 is the left pair, with icon at -50 and number at 10; index 1 is the right pair, at
    // 130 and 190. The arrow stands between them at 80. The line starts hidden, since an item may
    // have only one of the two kinds of values.
    auto row = [&](std::string name, float y, std::array<eng::Ref<eng::Image>, 2>& icons,
                   std::array<eng::Ref<eng::Text>, 2>& nums, eng::Ref<eng::Text>& caption) -> GameObject& {
        auto& part = node(dlg, std::move(name), {0, y}, {560, 80});
        caption = &value(node(part, "Caption", {-180, 0}, {200, 40}), "", 24, kInk, 0);
        for (int i = 0; i < 2; ++i) {
            const float x = i == 0 ? -10.f : 170.f;
            icons[static_cast<size_t>(i)] = picture(part, "Icon" + std::to_string(i), "stove", {x - 40, 0}, {64, 48})
                                                .getComponent<eng::Image>();
            nums[static_cast<size_t>(i)] = &value(node(part, "Value" + std::to_string(i), {x + 20, 0}, {60, 50}), "0", 34,
                                                  kInk, 0);
        }
        value(node(part, "Arrow", {80, 0}, {40, 40}), "→", 34, kInk, 0);
        part.setActive(false);
        return part;
    };
    mgr.quatityInformationPart =
        &row("Quantity", -100, mgr.quantityImageOfDialogue, mgr.textQuantityOfDialogue, mgr.textQuantityLabel);
    mgr.advantageInformationPart =
        &row("Advantage", -10, mgr.advatageImageOfDialogue, mgr.textAdvantageOfDialogue, mgr.textAdvantageLabel);
    auto& price = node(dlg, "Price", {0, 70}, {300, 60});
    picture(price, "Coin", "coin", {-60, 0}, {52, 52});
    mgr.textPriceOfDialogue = &value(node(price, "Value", {30, 0}, {160, 56}), "0", 40, kInk, 0);
    auto& more = node(dlg, "MoreCoins", {0, 125}, {520, 40});
    text(node(more, "Caption", {-60, 0}, {340, 40}), "Coins missing:", 26, kRed);
    auto& coin = picture(more, "Coin", "coin", {130, 0}, {36, 36});
    // The coin beside the missing amount is hidden separately from its row, so showing the row
    // does not show the coin by itself.
    coin.setActive(false);
    mgr.coinImageForShop = coin.getComponent<eng::Image>();
    mgr.textOfInformation = &value(node(more, "Value", {190, 0}, {100, 40}), "", 28, kRed, 0);
    more.setActive(false);
    mgr.dialogueInformationPart = &more;
    button(dlg, "OkButton", {0, 195}, {260, 80}, "button_green",
           call(mgr, [](UpgradeItemsManager& m) { m.clickOnOkButton(); }), "Upgrade", 34);
    closeCross(dlg, call(mgr, [](UpgradeItemsManager& m) { m.clickOnCrossButtn(); }));

    auto& iov = overlay(popups, "UpgradeInfoOverlay");
    auto& idlg = panel(iov, "UpgradeInfoDialog", {560, 300});
    label(idlg, "Heading", "Locked", {0, -100}, {400, 60}, 40);
    mgr.infoDialogueText = &text(node(idlg, "Text", {0, 10}, {480, 100}), "", 32);
    mgr.infoDialogue = &idlg;
    // The handler outlives this function, so it holds a Ref and tests it before closing. It closes
    // the dialog directly and does not go through the manager, as the purchase dialog's cross
    // does.
    eng::Ref<GameObject> infoRef(&idlg);
    closeCross(idlg, [infoRef] {
        if (!infoRef) return;
        hooks::play(hooks::Sfx::PopDown);
        popup::closeAndHide(*infoRef);
    });
}

// ---------------------------------------------------------------- energy, shop, exit

void buildEnergyDialog(GameObject& popups, Refs& r) {
    // Needs `r.energy` and `r.ui`: the handler gets the labels it writes, while the buttons call
    // the UI controller.
    EnergyHandler& eh = *r.energy;
    auto& ov = overlay(popups, "EnergyOverlay");
    auto& dlg = panel(ov, "EnergyDialog", {600, 420});
    eh.energyBuyDialogue = &dlg;
    label(dlg, "Heading", "Get_Energy", {0, -160}, {400, 60}, 40);
    picture(dlg, "Icon", "energy", {0, -80}, {80, 80});
    auto& timeRow = node(dlg, "RefillTime", {0, 0}, {540, 50});
    text(node(timeRow, "Caption", {-70, 0}, {300, 44}), "Time_To_Refill_Energy", 26);
    // The text shown before any countdown has been written. The energy.countdown probe returns
    // this label's text as it stands, including the leading " : ".
    eh.textForEnergyRefillTimer = &value(node(timeRow, "Value", {150, 0}, {160, 44}), " : ---", 28, kInk, 0);
    auto& full = label(dlg, "Full", "You_Have_Full_Energy", {0, 60}, {520, 44}, 28);
    // The notice for full energy starts hidden; the handler holds it together with the buy button,
    // so it can choose what to show.
    full.setActive(false);
    eh.fullEnergyText = &full;
    auto& buy = button(dlg, "BuyButton", {0, 140}, {300, 84}, "button_green",
                       call(*r.ui, [](MainMenuUI& u) { u.clickOnBuyEnergyButton(); }));
    label(buy, "Caption", "Refill_Energy", {-40, 0}, {200, 40}, 26, kWhite);
    picture(buy, "Gem", "gem", {80, 0}, {40, 40});
    auto& info = node(buy, "Price", {120, 0}, {70, 40});
    eh.energyBuyInfo = &value(info, "0", 30);
    info.addComponent<LocalizedTextAssets>();
    eh.buyButtonOfBuyEnergy = &buy;
    closeCross(dlg, call(*r.ui, [](MainMenuUI& u) { u.closeEnergyDialogue(0); }));
}

// Builds the one shop dialog that the whole menu shares. Map, boosts, upgrades, energy and menu
// must all be set by now, as each of them is read or linked below.
void buildShopDialog(GameObject& popups, Refs& r) {
    shop_builder::Placement p;
    p.dialogs = &popups;
    p.levelManager = r.map;
    p.boostManager = r.boosts;
    // The close handler is kept by the shop beyond this call, so it holds a Ref and does nothing
    // if the energy handler is gone.
    eng::Ref<EnergyHandler> energy(r.energy);
    p.onClose = [energy](GameObject& dlg) {
        if (energy) energy->clickOnCrossOfDialogues(dlg);
    };
    Shop& shop = shop_builder::buildShop(p);
    GameObject& dlg = shop.gameObject();
    // Five components get the same dialog, so the shop opened from the map, the upgrade window,
    // the boosts, the energy handler or the main menu is one object with one state. The top bar
    // later takes it from the map.
    r.map->shopDialog = &dlg;
    r.upgrades->shop = &dlg;
    r.boosts->shop = &dlg;
    r.energy->shopDialogue = &dlg;
    r.menu->shop = &dlg;
    auto& offers = node(popups, "OfferPacks").addComponent<OfferPackManager>();
    offers.mainMenuUI = r.ui;
    // Left side, between the daily tasks and the profile button.
    shop_builder::buildOfferPacks(offers, popups, shop, r.menu->gameObject(), {-540, 70});
    node(popups, "OfferManager").addComponent<OfferManager>();
}

// Offers leaving or staying, with no cross: both answers go through MainMenuUI, which keeps the
// dialog as `exitDialogue`.
void buildExitDialog(GameObject& popups, Refs& r) {
    auto& ov = overlay(popups, "ExitOverlay");
    auto& dlg = panel(ov, "ExitDialog", {560, 320});
    label(dlg, "Heading", "Exit", {0, -100}, {400, 60}, 44);
    label(dlg, "Text", "Are_you_sure", {0, -10}, {480, 60}, 30);
    MainMenuUI& ui = *r.ui;
    button(dlg, "YesButton", {-120, 90}, {200, 76}, "button_red", call(ui, [](MainMenuUI& u) { u.clickOnQuitButton(); }),
           "Yes", 32);
    button(dlg, "PlayOnButton", {120, 90}, {200, 76}, "button_green",
           call(ui, [](MainMenuUI& u) { u.clickOnPlayOn(); }), "Play", 32);
    ui.exitDialogue = &dlg;
}

void buildLoading(eng::Scene& scene, Refs& r) {
    auto& loading = scene.createRoot("Loading");
    loading.localPosition = kCentre;
    loading.size = {eng::kDesignWidth, eng::kDesignHeight};
    image(loading, "menu_background", true);
    // The restaurant pictures become children 0, 1, 2 and so on in table order, so a restaurant's
    // number is also its child index. They overlap and start hidden, leaving one to be shown at a
    // time.
    for (size_t i = 0; i < kRestaurants.size(); ++i) {
        auto& pic = node(loading, "Restaurant" + std::to_string(i), {0, -60}, {700, 400});
        picture(pic, "Picture", std::string(kRestaurants[i].picture), {0, -20}, {260, 260});
        label(pic, "Name", kRestaurants[i].nameKey, {0, 150}, {700, 60}, 44);
        pic.setActive(false);
    }
    auto& shared = node(loading, "Shared", {0, 250}, {600, 80});  // the last child
    picture(shared, "BarBack", "bar_back", {0, 0}, {500, 30});
    auto& fill = picture(shared, "BarFill", "bar_fill", {0, 0}, {500, 30});
    r.ui->fillLoadingImage = fill.getComponent<eng::Image>();
    r.ui->fillLoadingImage->fillMethod = eng::FillMethod::Horizontal;
    // The bar starts empty, as the same picture is used for each loading.
    r.ui->fillLoadingImage->fillAmount = 0;
    label(shared, "Text", "Loading", {0, -46}, {300, 40}, 30);
    loading.setActive(false);
    r.ui->loading = &loading;
}

}  // namespace

// Builds the whole menu into an empty scene. The UI and energy controllers come first and are
// linked to each other, because nearly every later builder binds its buttons or labels to one of
// them.
void buildMainMenu(eng::Scene& scene) {
    buildServices(scene);
    Refs r;
    auto& controller = scene.createRoot("MenuController");
    r.ui = &controller.addComponent<MainMenuUI>();
    r.energy = &controller.addComponent<EnergyHandler>();
    r.energy->mainMenuUI = r.ui;
    r.ui->energyHandler = r.energy;
    buildMainScreen(scene, r);
    // The main screen's component exists only from here on, so the links between it and the UI
    // controller are closed now and not where the controller is made.
    r.ui->mainMenu = r.menu;
    r.menu->maineMenuUI = r.ui;
    r.ui->mainMenuScreen = &r.menu->gameObject();
    r.ui->gameVersion = r.menu->gameObject().find("Version")->getComponent<eng::Text>();
    buildLevelMap(scene, r);
    r.ui->levelSelectionScreen = &r.map->gameObject();
    auto& popups = scene.createRoot("Popups");
    r.popups = &popups;
    buildUpgradeWindow(popups, r);  // the target screen's upgrade button needs the window
    // Draw order: the target screen under the windows it opens.
    buildTargetScreen(popups, r);
    // The upgrade window was built before the target screen and would be drawn beneath it. Moving
    // these three to the end in this order puts the window over the target screen, and its
    // purchase and locked dialogs over the window.
    popups.find("UpgradeWindow")->setAsLastSibling();
    popups.find("UpgradeBuyOverlay")->setAsLastSibling();
    popups.find("UpgradeInfoOverlay")->setAsLastSibling();
    buildObjectiveScreen(popups, r);
    // The boosts manager was created with the target screen's boost row, so this call cannot move
    // above buildTargetScreen.
    buildBoostDialogs(popups, *r.boosts);
    buildMapDialogs(popups, r);
    buildEnergyDialog(popups, r);
    buildShopDialog(popups, r);
    buildExitDialog(popups, r);
    buildProfileScreen(popups, r.menu->gameObject());
    buildComingUpPage(popups, r.map->gameObject());
    // Comes after the shop dialog because the shop button copies the reference to it.
    buildTopBar(scene, r);
    buildDailyFeatures(scene, {&r.menu->gameObject(), &popups, r.map->shopDialog.get()});
    buildConsentScreen(scene, *r.ui, *r.menu);
    buildLanguageScreen(scene, *r.ui);
    buildSettings(scene, *r.ui);
    buildLoading(scene, r);
    // The daily reminder, due a day after the player last saw the menu.
    auto& reminder = scene.createRoot("DailyNotification").addComponent<DailyNotification>();
    reminder.Hours = 24;
    reminder.MessageText = "Your customers are hungry! Come back and cook today's orders.";
    // The hand is a root of its own and not part of a screen, and it starts hidden.
    auto& hand = scene.createRoot("TutorialHand");
    hand.size = {64, 64};
    image(hand, "hand");
    hand.setActive(false);
}

namespace {
// Gives null when no engine is running or the active scene has no "LevelMap" root, which lets the
// probes below answer "none" instead of failing.
LevelManager* activeMap() {
    if (!eng::Engine::exists()) return nullptr;
    auto* root = eng::world().activeScene().find("LevelMap");
    return root ? root->getComponent<LevelManager>() : nullptr;
}
}  // namespace

// Registers read-only values for scenario runs. Each probe looks its objects up at the moment it
// is read and captures no pointer, so probes can be added before a menu exists and keep working
// when the scene is rebuilt.
void addMenuProbes(eng::ScenarioRunner& runner) {
    // The energy countdown as the energy dialog shows it (" : 9:59", " : ---"), "none" off the menu.
    runner.addProbe("energy.countdown", [] {
        auto* root = eng::Engine::exists() ? eng::world().activeScene().find("MenuController") : nullptr;
        auto* eh = root ? root->getComponent<EnergyHandler>() : nullptr;
        return eh && eh->textForEnergyRefillTimer ? eh->textForEnergyRefillTimer->text : std::string("none");
    });
    // "none" means there is no menu scene; otherwise the answer depends on whether the map root is
    // switched on.
    runner.addProbe("menu.screen", [] {
        auto* map = activeMap();
        if (!map) return std::string("none");
        return std::string(map->gameObject().activeSelf() ? "map" : "main");
    });
    runner.addProbe("map.current", [] {
        auto* map = activeMap();
        if (!map || map->level.empty()) return std::string("none");
        // The number comes from the Level itself and not from the index, which starts at 0. The
        // check for an empty list above keeps the lookup within range.
        return std::to_string(map->level[static_cast<size_t>(map->currentIndex())]->levelNumber);
    });
    runner.addProbe("map.job", [] {
        auto* map = activeMap();
        if (!map || map->level.empty()) return std::string("none");
        return std::to_string(map->level[static_cast<size_t>(map->currentIndex())]->subLevelNumbers);
    });
    // Adds map.level1 to map.level20, each with its own copy of n. A level beyond the end of the
    // list reads "none".
    for (int n = 1; n <= 20; ++n)
        runner.addProbe("map.level" + std::to_string(n), [n] {
            auto* map = activeMap();
            if (!map || static_cast<int>(map->level.size()) < n) return std::string("none");
            Level& l = *map->level[static_cast<size_t>(n - 1)];
            // Three states answer at once; only a completed level goes on to the star count below.
            switch (l.state()) {
                case Level::State::Locked: return std::string("locked");
                case Level::State::ShortOfKeys: return std::string("short of keys");
                case Level::State::Current: return std::string("current");
                case Level::State::Completed: break;
            }
            int stars = 0;
            // Counts the stars whose Image is enabled, the same switch buildLevelButton turns off
            // at the start, so two earned stars read "done 2". A level without a star parent reads
            // "done 0".
            for (size_t i = 0; l.starParent && i < l.starParent->childCount(); ++i)
                stars += l.starParent->child(i)->getComponent<eng::Image>()->enabled() ? 1 : 0;
            return "done " + std::to_string(stars);
        });
}
