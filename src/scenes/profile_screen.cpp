/*
 * Builds two menu popups, the profile dialog and the coming-up page, together with the buttons
 * that open them. The layout comes from constant tables, while a component on each dialog does the
 * work: the builders create the nodes, store pointers to them in that component and route taps to
 * its methods. buildProfileScreen binds the labels, rows and badges to SetProfileValues first and
 * asks for the notification count last, when the labels it was given are in place. Positions are
 * relative to the parent's centre, with y growing downwards.
 */
#include "scenes/profile_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "frontend/dialog_anim.h"
#include "frontend/localization_manager.h"
#include "progression/set_profile_values.h"
#include "scenes/menu_blocks.h"
#include "scenes/menu_layout.h"

using namespace menu_blocks;

namespace {

// Pairs a caption with the SetProfileValues member that is to hold its number label. A pointer to
// member needs no object yet, so the table can be constexpr and one loop can bind all the labels.
struct StatRow {
    std::string_view caption;
    eng::Ref<eng::Text> SetProfileValues::*label;
};
// Table order is display order, top to bottom. Another statistic takes a row here and a matching
// label member in SetProfileValues.
constexpr std::array<StatRow, 10> kStats{{
    {"Customers served", &SetProfileValues::customer_served},
    {"Coins earned", &SetProfileValues::coins_earned},
    {"Gems earned", &SetProfileValues::gems_earned},
    {"Levels played", &SetProfileValues::levels_tried},
    {"Levels failed", &SetProfileValues::levels_failed},
    {"Angry customers", &SetProfileValues::angry_customers},
    {"Boosts used", &SetProfileValues::boosts_used},
    {"Items burned", &SetProfileValues::items_burned},
    {"Items thrown away", &SetProfileValues::items_trashed},
    {"Happy customers", &SetProfileValues::customer_likes},
}};

// Each achievement row's title: the text before and after its target number, and its icon.
struct RowDesign {
    // For a row such as "Serve" and "customers" the number goes between the two; right stays empty
    // where nothing follows it.
    std::string_view left, right, icon;
};
// The index is the achievement's identity: buildRow uses it for the row's slot in the component
// and passes it to btnCollectReward, so reordering rows here alone would put titles on the wrong
// achievements. With fewer entries than kRows the rest would silently have empty texts and icons;
// with more it does not compile.
constexpr std::array<RowDesign, SetProfileValues::kRows> kRowDesigns{{
    {"Play your first level", "", "achievement_play"},
    {"Win a level with a key", "", "key"},
    {"Buy your first upgrade", "", "achievement_upgrade"},
    {"Serve", "customers", "achievement_customers"},
    {"Serve", "dishes", "achievement_dishes"},
    {"Serve", "drinks", "achievement_drinks"},
    {"Use Instant Cook", "times", "boost_instant_cook"},
    {"Use No Burning", "times", "boost_no_burn"},
    {"Use Double Coins", "times", "boost_double_coins"},
    {"Use Happy Guests", "times", "boost_no_angry"},
    {"Upgrade the kitchen", "", "achievement_upgrade"},
    {"Buy more time", "times", "clock"},
    {"Buy more customers", "times", "achievement_customers"},
}};

constexpr Vec2 kPanel{1180, 620};
constexpr Vec2 kRowSize{700, 100};
// Ten units wider than a row on each side, and tall enough for a little over four rows.
constexpr Vec2 kViewSize{720, 470};
// The row height of 100 plus a gap of 8.
constexpr float kRowStep = 108;

// Builds achievement row i and registers it with the component. The trailing numbers are positions
// among the row's children, and among the bar's for the indented ones, so a node added in between
// shifts all the later ones; new nodes belong at the end. Row 0 is centred at 54 and spans 4 to
// 104, row 1 is centred at 162.
void buildRow(GameObject& content, SetProfileValues& screen, int i) {
    const RowDesign& d = kRowDesigns[static_cast<size_t>(i)];
    auto& row = node(content, "Achievement" + std::to_string(i),
                     {0, kRowSize.y / 2 + 4 + kRowStep * static_cast<float>(i)}, kRowSize);
    picture(row, "Back", "row_panel", {}, kRowSize);                              // 0 backdrop
    auto& title = node(row, "Title", {-10, -24}, {440, 36});                     // 1 title
    auto& t = value(title, "", 24, kInk, 0);
    t.hAlign = eng::HAlign::Left;
    t.wrap = false;
    picture(row, "Icon", std::string(d.icon), {-300, 0}, {72, 72});            // 2 icon
    auto& rest = node(row, "Open", {0, 0}, kRowSize);                             // 3 hides once complete
    auto& reward = node(row, "Reward", {250, -24}, {110, 36});                    // 4 reward label
    picture(reward, "Gem", "gem", {-40, 0}, {30, 30});
    auto& rv = node(reward, "Value", {16, 0}, {70, 34});
    value(rv, "0", 24, kInk, 0).hAlign = eng::HAlign::Left;
    node(row, "GemStart", {210, -24}, {30, 30});                                  // 5 gems start here
    auto& bar = node(row, "Bar", {-40, 22}, {420, 26});                           // 6 progress
    image(bar, "bar_back");
    auto& fill = node(bar, "Fill", {0, 0}, {412, 20});                            //   0 fill
    image(fill, "bar_fill_gold").fillMethod = eng::FillMethod::Horizontal;
    value(node(bar, "Label", {0, 0}, {400, 24}), "", 18, kWhite, 2);             //   1 label
    // The handler runs long after this function returns, so it captures i by value.
    auto& collect = button(row, "Collect", {260, 24}, {150, 46}, "button_green",  // 7 collect
                           call(screen, [i](SetProfileValues& s) { s.btnCollectReward(i); }), "Collect", 22);
    collect.setActive(false);
    picture(row, "Complete", "check", {290, 0}, {60, 60}).setActive(false);     // 8 complete
    (void)rest;
    screen.achievements[static_cast<size_t>(i)] = &row;
    // The table holds string views, so the component gets strings of its own.
    screen.leftTargetText[static_cast<size_t>(i)] = std::string(d.left);
    screen.rightTargetText[static_cast<size_t>(i)] = std::string(d.right);
}

}  // namespace

void buildProfileScreen(GameObject& popups, GameObject& mainScreen) {
    auto& ov = overlay(popups, "ProfileOverlay");
    auto& dlg = panel(ov, "ProfileDialog", kPanel);
    dlg.localPosition = {0, 36};  // clear of the top bar
    dlg.setActive(false);
    // Added before the labels, because the code below stores each of them in it as it is made.
    auto& screen = dlg.addComponent<SetProfileValues>();
    label(dlg, "Heading", "Profile", {0, -272}, {400, 56}, 40);

    // Statistics on the left.
    label(dlg, "StatsHeading", "Statistics", {-390, -216}, {340, 44}, 30);
    for (size_t i = 0; i < kStats.size(); ++i) {
        // The ten rows run from -166 to -166 + 44 * 9 = 230, inside the panel's lower edge at 310.
        const float y = -166 + 44 * static_cast<float>(i);
        auto& cap = label(dlg, "Stat" + std::to_string(i), kStats[i].caption, {-430, y}, {260, 40}, 22);
        cap.getComponent<eng::Text>()->hAlign = eng::HAlign::Left;
        auto& v = node(dlg, "StatValue" + std::to_string(i), {-220, y}, {140, 40});
        auto& t = value(v, "0", 24, kInk, 0);
        t.hAlign = eng::HAlign::Right;
        // Applies the table's member pointer to this screen, so the first pass sets
        // customer_served and the last customer_likes.
        screen.*(kStats[i].label) = &t;
    }

    // Achievements on the right, scrolling.
    auto& head = label(dlg, "AchievementsHeading", "Achievements", {120, -220}, {360, 44}, 30);
    auto& waiting = picture(head, "Waiting", "badge", {170, 0}, {40, 40});
    screen.notificationInDialogueText = &value(node(waiting, "Count", {}, {40, 40}), "0", 22, kWhite, 0);
    waiting.setActive(false);
    auto& gemChip = picture(dlg, "Gems", "gem", {400, -220}, {40, 40});
    screen.diamondText = &value(node(gemChip, "Value", {50, 0}, {90, 40}), "0", 26, kInk, 0);
    screen.position2 = &gemChip;
    screen.position1 = &gemChip;
    auto& view = node(dlg, "Scroll", {200, 46}, kViewSize);
    // Clips the rows that are scrolled past the view's edges.
    view.addComponent<eng::RectMask>();
    // Fully transparent, yet it takes taps.
    image(view, "white", true).color = {1, 1, 1, 0};  // catches drags over the gaps
    const float contentH = 8 + kRowStep * SetProfileValues::kRows;
    // The origin sits on the view's top edge, half its height above the centre, and rows are
    // placed downwards from there.
    auto& content = node(view, "Content", {0, -kViewSize.y / 2}, {kViewSize.x, contentH});
    auto& sv = view.addComponent<eng::ScrollView>();
    sv.content = &content;
    sv.contentHeight = contentH;
    for (int i = 0; i < SetProfileValues::kRows; ++i) buildRow(content, screen, i);
    for (size_t k = 0; k < screen.gems.size(); ++k) {
        // Children of the dialog and not of the scroll view, so the view's mask does not cut them
        // off in flight.
        auto& g = picture(dlg, "FlyingGem" + std::to_string(k), "gem", {}, {40, 40});
        g.setActive(false);
        screen.gems[k] = &g;
    }
    // The handler tests its reference first and does nothing once that is empty.
    closeCross(dlg, [d = eng::Ref<GameObject>(&dlg)] {
        if (d) popup::closeAndHide(*d);
    });

    // The main screen's button, with the count of rewards waiting.
    auto& open = button(mainScreen, "StatsButton", {-540, 250}, {110, 110}, "profile_button",
                        [d = eng::Ref<GameObject>(&dlg)] {
                            if (d) popup::open(*d);
                        });
    auto& anim = open.addComponent<eng::Animator>();
    anim.states.push_back({0, eng::AnimationClip{"waiting", {"profile_button", "profile_button_glow"}, 3, true}});
    // Left disabled, so the button keeps its plain look until the animation is switched on through
    // StatsButton, which holds this animator and not the button object.
    anim.setEnabled(false);
    screen.StatsButton = &anim;
    label(open, "Caption", "Profile", {0, 66}, {160, 30}, 22);
    auto& badge = picture(open, "Waiting", "badge", {40, -40}, {40, 40});
    // A second counter beside the dialog's own, for the main screen where the dialog is out of
    // sight.
    screen.notificationText = &value(node(badge, "Count", {}, {40, 40}), "0", 22, kWhite, 0);
    badge.setActive(false);
    // The main-screen count is right from the first frame, before the screen was ever opened.
    screen.updateNotificationText();
}

// Lists all the restaurants in kRestaurants, whatever the player has reached. The texts are looked
// up once, while the page is built.
void buildComingUpPage(GameObject& popups, GameObject& map) {
    auto& ov = overlay(popups, "ComingUpOverlay");
    auto& page = panel(ov, "ComingUpPage", {640, 500});
    page.setActive(false);
    auto& coming = page.addComponent<ComingUpThings>();
    coming.pageToOpen = &page;
    label(page, "Heading", "Coming up", {0, -200}, {500, 56}, 40);
    for (size_t i = 0; i < menu_layout::kRestaurants.size(); ++i) {
        const auto& r = menu_layout::kRestaurants[i];
        const float y = -120 + 62 * static_cast<float>(i);
        picture(page, "Dish" + std::to_string(i), std::string(r.picture), {-230, y}, {52, 52});
        auto& line = node(page, "Restaurant" + std::to_string(i), {40, y}, {460, 44});
        // The last level is inclusive, hence the - 1: Grill House gives 21 + 20 - 1 = 40 and reads
        // "21-40".
        auto& t = value(line,
                        LocalizationManager::lookup(r.nameKey) + " · " + LocalizationManager::lookup("Levels") + " " +
                            std::to_string(r.firstLevel) + "-" + std::to_string(r.firstLevel + r.levelCount - 1),
                        24, kInk, 0);
        t.hAlign = eng::HAlign::Left;
    }
    closeCross(page, call(coming, [](ComingUpThings& c) { c.clickOnCrossButtonOfPage(); }));
    button(map, "ComingUpButton", {440, -250}, {72, 72}, "coming_up",
           call(coming, [](ComingUpThings& c) { c.tapOnOpenPage(); }));
}
