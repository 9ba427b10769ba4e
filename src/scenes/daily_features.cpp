/*
 * Builds the menu's spin wheel, daily reward and daily tasks as trees of game objects and ties
 * each tree to the component that runs it. Small helpers make the nodes, images, texts and
 * buttons; the build functions call them and store pointers to the changing parts in the
 * component's fields, through which the component can later show, hide and fill them. Taps travel
 * the other way, through closures that hold eng::Ref handles and do nothing once their target is
 * gone. The menu entry point needs a scene with a MenuController, while the level entry point
 * makes only a reward handler and its congratulation dialog.
 */
#include "scenes/daily_features.h"

#include <cmath>
#include <functional>
#include <string>

#include "frontend/daily_task_manager.h"
#include "frontend/daily_task_ui.h"
#include "frontend/dialog_anim.h"
#include "frontend/game_subscription_handler.h"
#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "frontend/spin_wheel.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/daily_tasks_table.h"

namespace {
using eng::GameObject;
using eng::Vec2;

constexpr eng::Color kInk = eng::Color::rgb(74, 46, 24);
constexpr eng::Color kWhite{1, 1, 1, 1};
// Half of this is where the full-screen dimmers are placed; what lies inside them is placed from
// the dimmer's centre, with y growing downwards.
constexpr Vec2 kScreen{eng::kDesignWidth, eng::kDesignHeight};

// Wheel design: the panel rests at 0.7 scale once opened, so its contents are drawn larger.
constexpr float kWheelRadius = 310;
// Distance from the wheel's centre to the middle of a prize. A prize box is 160 tall, so it
// reaches from 120 to 280 and stays inside the 310 radius.
constexpr float kPrizeRadius = 200;
// The length of this list sets the number of slices, and kPrizeLabels is read with the same index,
// so both lists must keep the same length and order.
const char* const kPrizeSprites[] = {"prize_gems",         "prize_no_burn",      "prize_coins",    "prize_instant_cook",
                                     "prize_double_coins", "prize_no_angry",     "prize_gems",     "prize_coins"};
// Drawn texts only: buildWheel passes the sprite names on to the wheel but not these amounts, so a
// change here has to agree with what SpinWheel pays.
const char* const kPrizeLabels[] = {"20", "1", "500", "1", "1", "1", "30", "300"};

// The position is relative to the parent, and the new child is returned so that callers can go on
// building under it.
GameObject& node(GameObject& parent, std::string name, Vec2 pos = {}, Vec2 size = {}) {
    auto& o = parent.addChild(std::move(name));
    o.localPosition = pos;
    o.size = size;
    return o;
}

GameObject& sprite(GameObject& parent, std::string name, std::string spriteName, Vec2 pos, Vec2 size,
                   bool takesTaps = false) {
    // Images take no taps unless asked to. Dimmers, panels and buttons ask for it, so a tap on
    // them does not fall through to what lies behind.
    auto& o = node(parent, std::move(name), pos, size);
    o.addComponent<eng::Image>(std::move(spriteName), takesTaps);
    return o;
}

// Text of a localization key (or, with `literal`, the text itself), in ink unless told.
eng::Text& words(GameObject& parent, std::string name, std::string_view key, Vec2 pos, Vec2 size, float fontSize,
                 eng::Color color = kInk, bool literal = false) {
    auto& o = node(parent, std::move(name), pos, size);
    // A key stays in the label until it first shows, and is shown anew after a language change.
    auto& t = o.addComponent<eng::Text>(std::string(key), fontSize);
    // Numbers and texts that a component fills in later are passed as literal, so they are not
    // looked up as localization keys or replaced after a language change.
    if (!literal && !key.empty()) o.addComponent<LocalizedText>().text = &t;
    t.color = color;
    // The colour is the switch for the outlined, bold style. The gold countdown text, for example,
    // is not equal to kWhite and so stays plain.
    if (color == kWhite) {
        t.outlineWidth = 2;
        t.outline = eng::Color::rgb(90, 50, 10);
        t.bold = true;
    }
    return t;
}

GameObject& tapButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string spriteName,
                      std::function<void()> onClick, std::string_view key = {}, float fontSize = 32) {
    // The button's own image takes the tap. With an empty key no label is made, and callers that
    // want a smaller or shifted caption add their own.
    auto& o = sprite(parent, std::move(name), std::move(spriteName), pos, size, true);
    o.addComponent<eng::Button>(std::move(onClick));
    if (!key.empty()) words(o, "Label", key, {}, size, fontSize, kWhite);
    return o;
}

// Wraps a component's method as a tap handler. The closure keeps a Ref instead of a plain
// reference, so a tap that comes after the component was destroyed does nothing instead of
// reaching freed memory.
template <class C, class Fn>
std::function<void()> on(C& component, Fn fn) {
    eng::Ref<C> ref(&component);
    return [ref, fn] {
        if (ref) fn(*ref);
    };
}

// A hidden full-screen dimmer holding one dialog panel.
GameObject& dialog(GameObject& popups, std::string name, Vec2 size, GameObject*& overlayOut) {
    // Only the overlay is switched off; the panel inside stays active and is hidden through its
    // parent. The panel is what callers get back and hand to the popup functions.
    auto& ov = sprite(popups, name + "Overlay", "dim", kScreen * 0.5f, kScreen, true);
    ov.setActive(false);
    overlayOut = &ov;
    return sprite(ov, std::move(name), "panel", {}, size, true);
}

GameObject& cross(GameObject& dlg, std::function<void()> onClick) {
    // The centre lies 30 units inside the top right corner: a 640 by 460 dialog gets its cross at
    // (290, -200). The button is 64 wide, so it sticks out 2 units past the edges.
    return tapButton(dlg, "Close", {dlg.size.x / 2 - 30, -dlg.size.y / 2 + 30}, {64, 64}, "cross", std::move(onClick));
}

// ---------------------------------------------------------------- daily spin

void buildWheel(GameObject& popups, SpinWheel& wheel) {
    auto& ov = sprite(popups, "DailySpin", "dim", kScreen * 0.5f, kScreen, true);
    ov.setActive(false);
    wheel.dailySpin = &ov;
    auto& panel = sprite(ov, "Panel", "panel", {0, 34}, {900, 880}, true);  // the first child
    // At this scale the 900 by 880 panel covers 630 by 616 design units.
    panel.localScale = {0.7f, 0.7f};
    words(panel, "Heading", "Daily_Bonus", {0, -385}, {700, 76}, 58);
    auto& back = sprite(panel, "WheelBack", "wheel_back", {0, -5}, {2 * kWheelRadius + 40, 2 * kWheelRadius + 40});
    // Whatever has to turn (slices, prizes, spokes) hangs under this node, the one the wheel gets
    // as `spin`. The rim, hub and pointer are children of the back instead and keep still.
    auto& w = node(back, "Wheel", {}, {2 * kWheelRadius, 2 * kWheelRadius});
    wheel.spin = &w;
    const int n = static_cast<int>(std::size(kPrizeSprites));
    // Eight prizes give slices of 45 degrees.
    const float step = 360.f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // Prize i sits under the pointer when the wheel is turned by step * i + 20 degrees.
        const float centre = std::fmod(720.f - (step * static_cast<float>(i) + 20.f), 360.f);
        auto& slice = sprite(w, "Slice" + std::to_string(i), i % 2 == 0 ? "wheel_slice_a" : "wheel_slice_b", {},
                             {2 * kWheelRadius, 2 * kWheelRadius});
        auto* img = slice.getComponent<eng::Image>();
        img->fillMethod = eng::FillMethod::Radial360;
        img->fillAmount = 1.f / static_cast<float>(n);
        // The filled eighth begins at the slice's own zero angle, so it is turned back by half a
        // step to lie around the centre: slice 0 runs from 317.5 to 362.5 degrees.
        slice.localRotation = centre - step / 2;
        const float rad = centre * 3.14159265f / 180.f;
        // Angles start at the top and run clockwise, hence sine for x and minus cosine for y.
        // Prize 7, at 25 degrees, lands near (85, -181).
        auto& prize = node(w, "Prize" + std::to_string(i), {kPrizeRadius * std::sin(rad), -kPrizeRadius * std::cos(rad)},
                           {120, 160});
        prize.localRotation = centre;
        sprite(prize, "Icon", kPrizeSprites[i], {0, -18}, {96, 96});
        words(prize, "Amount", kPrizeLabels[i], {0, 50}, {120, 46}, 38, kWhite, true);
    }
    // Spokes on the slice edges, over every slice.
    for (int i = 0; i < n; ++i) {
        const float edge = std::fmod(720.f - (step * static_cast<float>(i) + 20.f) - step / 2, 360.f);
        const float rad = edge * 3.14159265f / 180.f;
        // Half the radius out and one radius long, so the spoke reaches from the hub to the rim.
        // Spoke 0 stands at 317.5 degrees, the first edge of slice 0.
        auto& spoke = sprite(w, "Spoke" + std::to_string(i), "wheel_spoke",
                             {kWheelRadius / 2 * std::sin(rad), -kWheelRadius / 2 * std::cos(rad)}, {6, kWheelRadius});
        spoke.localRotation = edge;
    }
    sprite(back, "Rim", "wheel_rim", {}, {2 * kWheelRadius + 12, 2 * kWheelRadius + 12});
    sprite(back, "Hub", "wheel_hub", {}, {120, 120});
    sprite(back, "Pointer", "wheel_pointer", {0, -kWheelRadius - 10}, {96, 96});
    tapButton(panel, "SpinButton", {0, 375}, {320, 96}, "button_green", on(wheel, [](SpinWheel& s) {
                  s.clickOnSpinbutton();
              }),
              "Spin", 50);
    cross(panel, on(wheel, [](SpinWheel& s) { s.clickOnCrossButton(); }));

    auto& claim = sprite(ov, "ClaimDialog", "panel", {0, 34}, {560, 440}, true);  // the second child
    words(claim, "Heading", "Congratulations", {0, -165}, {500, 64}, 44);
    words(claim, "Text", "You_Won", {0, -110}, {500, 40}, 28);
    // The gem icon and the empty amount are only starting values; the wheel gets pointers to both
    // so that it can show the prize that was won.
    auto& prize = sprite(claim, "Prize", "prize_gems", {0, 0}, {150, 150});
    wheel.claimRewardImage = prize.getComponent<eng::Image>();
    wheel.claimRewardAmount = &words(claim, "Amount", "", {0, 95}, {300, 50}, 40, kWhite, true);
    tapButton(claim, "ClaimButton", {0, 165}, {260, 84}, "button_green", on(wheel, [](SpinWheel& s) {
                  s.giveReward();
              }),
              "Claim", 40);
    claim.setActive(false);
    wheel.claimRewardDialogue = &claim;
    // Same order as the slices, so one index names both a slice and its entry in this list.
    for (auto* s : kPrizeSprites) wheel.reward.emplace_back(s);
    wheel.animationCurves = {eng::Ease::OutCubic, eng::Ease::OutQuad, eng::Ease::InOutQuad};
}

// ---------------------------------------------------------------- daily reward

void buildCongratulation(GameObject& popups, GameSubscriptionHandler& reward);

void buildDailyReward(GameObject& screen, GameObject& popups, GameSubscriptionHandler& reward, GameObject* shop) {
    auto& widget = node(screen, "DailyReward", {520, -120}, {200, 190});
    sprite(widget, "Icon", "daily_reward_icon", {0, -48}, {84, 84});
    // The countdown button and the claim button share one place and both start hidden. Until the
    // handler shows one of them, the widget is just its icon.
    auto& timer = tapButton(widget, "TimerButton", {0, 40}, {200, 74}, "chip", on(reward, [](GameSubscriptionHandler& r) {
                                r.clickOnSubscriptionButton();
                            }));
    words(timer, "Caption", "Daily_Reward", {0, -16}, {190, 30}, 20, kWhite);
    reward._timerText = &words(timer, "Time", "24:00:00", {0, 14}, {190, 34}, 26, eng::Color::rgb(255, 220, 120), true);
    reward._timerButton = &timer;
    timer.setActive(false);
    auto& claim = tapButton(widget, "ClaimButton", {0, 40}, {200, 74}, "button_green",
                            on(reward, [](GameSubscriptionHandler& r) { r.ClaimSubscriptionReward(); }), "Claim", 34);
    claim.setActive(false);
    reward._claimButton = &claim;

    GameObject* ov = nullptr;
    auto& vip = dialog(popups, "DailyRewardDialog", {640, 460}, ov);
    sprite(vip, "Crown", "crown", {0, -150}, {110, 110});
    words(vip, "Heading", "Daily_Reward", {0, -70}, {560, 56}, 40);
    words(vip, "Text", "Daily_Reward_Text", {0, 10}, {560, 90}, 28);
    auto& getOffer = tapButton(vip, "GetOfferButton", {0, 150}, {280, 80}, "button",
                               on(reward, [](GameSubscriptionHandler& r) { r.clickOnSubscriptionOfferButton(); }),
                               "Get_it", 34);
    reward._getOfferButton = &getOffer;
    cross(vip, on(reward, [](GameSubscriptionHandler& r) { r.clickOnCrossButtonOfSubscription(); }));
    reward._subscriptionDialogue = &vip;

    auto& offer = dialog(popups, "DailyRewardOffer", {640, 420}, ov);
    words(offer, "Heading", "Limited_Time_Offer", {0, -140}, {560, 56}, 40);
    words(offer, "Text", "Daily_Reward_Offer_Text", {0, -20}, {560, 110}, 28);
    // The menu may pass no shop dialog; the button below then only closes the offer.
    eng::Ref<GameObject> shopRef(shop);
    eng::Ref<GameSubscriptionHandler> rewardRef(&reward);
    tapButton(offer, "ShopButton", {0, 130}, {260, 80}, "button_green", [shopRef, rewardRef] {
        // The offer is closed before the shop opens, so the two dialogs are not asked to open on
        // top of each other.
        if (rewardRef) rewardRef->clickOnCrossButtonOfOfferDialogue();
        if (shopRef) popup::open(*shopRef);
    }, "Shop", 34);
    cross(offer, on(reward, [](GameSubscriptionHandler& r) { r.clickOnCrossButtonOfOfferDialogue(); }));
    reward._subsciptionOfferDialogue = &offer;

    buildCongratulation(popups, reward);
}

// What a payment of the daily reward brought; shown after each payment and the mega pack.
void buildCongratulation(GameObject& popups, GameSubscriptionHandler& reward) {
    GameObject* ov = nullptr;
    auto& congrats = dialog(popups, "DailyRewardCongrats", {600, 420}, ov);
    words(congrats, "Heading", "Congratulations", {0, -150}, {520, 60}, 44);
    words(congrats, "Text", "Daily_Reward_Paid", {0, -70}, {540, 60}, 28);
    auto& row = node(congrats, "Contents", {0, 30}, {540, 100});
    // Icons and counts are matched by index. They are fixed texts, so they must agree with what
    // the handler really pays.
    const char* const icons[] = {"coin", "boost_no_burn", "boost_instant_cook", "boost_no_angry", "boost_double_coins"};
    const char* const counts[] = {"1000", "2", "2", "2", "2"};
    for (int i = 0; i < 5; ++i) {
        // Five items 100 apart, at x from -200 to 200, fill the 540-wide row evenly.
        auto& item = node(row, "Item" + std::to_string(i), {-200.f + 100.f * static_cast<float>(i), 0}, {90, 100});
        sprite(item, "Icon", icons[i], {0, -10}, {70, 70});
        words(item, "Count", counts[i], {0, 38}, {100, 30}, 24, kInk, true);
    }
    tapButton(congrats, "OkButton", {0, 150}, {220, 80}, "button_green",
              on(reward, [](GameSubscriptionHandler& r) { r.clickOnCrossButtonOfCongrates(); }), "OK", 34);
    reward._congratulationDialogue = &congrats;
}

// ---------------------------------------------------------------- daily tasks

DailyTaskUI& buildTaskRow(GameObject& page, int taskNo, MainMenuUI& ui) {
    // Task numbers start at 1. The rows sit at y = -90, 35 and 160, and at 110 high they leave
    // gaps of 15.
    auto& row = sprite(page, "Task" + std::to_string(taskNo), "task_row",
                       {0, -90.f + 125.f * static_cast<float>(taskNo - 1)}, {820, 110});
    auto& t = row.addComponent<DailyTaskUI>();
    t.mainMenuUI = &ui;
    t._descriptionText = &words(row, "Description", "", {-130, -22}, {520, 40}, 28, kInk, true);
    t._descriptionText->hAlign = eng::HAlign::Left;
    sprite(row, "BarBack", "bar_back", {-130, 24}, {520, 24});
    auto& fill = sprite(row, "BarFill", "bar_fill", {-130, 24}, {520, 24});
    t._progressBar = fill.getComponent<eng::Image>();
    t._progressBar->fillMethod = eng::FillMethod::Horizontal;
    t._progressText = &words(row, "Progress", "0 / 0", {-130, 24}, {520, 24}, 20, kWhite, true);
    auto& rewardObj = node(row, "Reward", {250, 0}, {140, 90});
    t._rewardImage = sprite(rewardObj, "Icon", "coin", {-30, 0}, {64, 64}).getComponent<eng::Image>();
    t._rewardValueText = &words(rewardObj, "Value", "0", {34, 0}, {80, 44}, 30, kInk, true);
    t.rewardTextObj = &rewardObj;
    // Collect and tick take the reward's place once the task is done.
    auto& collect = tapButton(row, "CollectButton", {330, 0}, {150, 70}, "button_green", on(t, [taskNo](DailyTaskUI& r) {
                                  r.CollectReward(taskNo);
                              }),
                              "Collect", 28);
    collect.setActive(false);
    t._collectButton = &collect;
    auto& tick = sprite(row, "Tick", "check", {330, 0}, {64, 64});
    tick.setActive(false);
    t._tickImage = &tick;
    // These are read once, while the row is built, so the menu UI must already have its coin and
    // gem icons set.
    t._coinPos = ui.coinsForShowOnBar;
    t._gemPos = ui.gemsForShowOnBar;
    return t;
}

void buildDailyTasks(GameObject& screen, GameObject& popups, MainMenuUI& ui, DailyTaskManager& tasks) {
    // The manager comes with the services and already exists; its task list is replaced here
    // before its three rows are connected.
    tasks._tasksList = daily_tasks::table();
    GameObject* ov = nullptr;
    auto& page = dialog(popups, "DailyTasksDialog", {900, 520}, ov);
    words(page, "Heading", "Daily_Tasks", {0, -215}, {600, 60}, 42);
    words(page, "Hint", "Daily_Tasks_Hint", {0, -168}, {700, 34}, 22);
    tasks._task1 = &buildTaskRow(page, 1, ui);
    tasks._task2 = &buildTaskRow(page, 2, ui);
    tasks._task3 = &buildTaskRow(page, 3, ui);
    eng::Ref<GameObject> pageRef(&page);
    cross(page, [pageRef] {
        hooks::play(hooks::Sfx::Button);
        hooks::play(hooks::Sfx::PopUp);
        if (pageRef) popup::closeAndHide(*pageRef);
    });
    auto& open = tapButton(screen, "DailyTasksButton", {-520, -120}, {200, 190}, "chip", [pageRef] {
        hooks::play(hooks::Sfx::PopUp);
        // The manager is looked up at the tap instead of being captured. It is called before the
        // page opens, so anything it changes in the rows is in place when they appear.
        if (auto* m = DailyTaskManager::instance()) m->OpenDailyChallenges();
        if (pageRef) popup::open(*pageRef);
    });
    sprite(open, "Icon", "daily_tasks_icon", {0, -30}, {84, 84});
    words(open, "Caption", "Daily_Tasks", {0, 55}, {190, 40}, 24, kWhite);
}

}  // namespace

void buildDailyFeatures(eng::Scene& scene, const DailyFeatureLinks& links) {
    GameObject* controller = scene.find("MenuController");
    GameObject* services = scene.find("Services");
    // Without the controller or either parent nothing is built. The shop dialog and the services
    // are optional: without the task manager only the daily tasks are left out.
    if (!controller || !links.mainScreen || !links.popups) return;
    // May be null. The wheel and the reward are still built then, but the task page is skipped
    // because its rows read the icons of the menu UI.
    auto* ui = controller->getComponent<MainMenuUI>();
    auto& wheel = controller->addComponent<SpinWheel>();
    wheel.mainMenuUI = ui;
    auto& reward = controller->addComponent<GameSubscriptionHandler>();
    reward.mainMenuUI = ui;
    buildDailyReward(*links.mainScreen, *links.popups, reward, links.shopDialog);
    if (auto* tasksObj = services ? services->find("DailyTaskManager") : nullptr)
        if (auto* tasks = tasksObj->getComponent<DailyTaskManager>(); tasks && ui)
            buildDailyTasks(*links.mainScreen, *links.popups, *ui, *tasks);
    // The wheel opens by itself over everything else.
    buildWheel(*links.popups, wheel);
}

void buildLevelDailyReward(GameObject& dialogs) {
    // No widget in a level: the handler is here so the daily-reward pack bought in the level's
    // shop restarts the countdown and shows what it paid, as it does on the menu.
    auto& reward = node(dialogs, "DailyReward").addComponent<GameSubscriptionHandler>();
    buildCongratulation(dialogs, reward);
}
