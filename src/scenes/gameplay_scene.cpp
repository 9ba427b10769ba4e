// The gameplay scene: which objects it holds, where, and with which design-time values.
#include "scenes/gameplay_scene.h"

#include <cmath>
#include <functional>

#include "core/combo.h"
#include "core/customer.h"
#include "core/customer_manager.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "core/sound_manager.h"
#include "core/targeted_script.h"
#include "core/timer_or_customer.h"
#include "core/ui_manager.h"
#include "frontend/daily_task_manager.h"
#include "frontend/localized_text.h"
#include "frontend/offer_pack_manager.h"
#include "frontend/shop.h"
#include "kitchen/serving/dessert_holder_manager.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/jicer_soda_manager.h"
#include "kitchen/stations/juicer.h"
#include "platform/engine.h"
#include "platform/scenario.h"
#include "platform/ui.h"
#include "progression/achievement_manager.h"
#include "progression/boosts.h"
#include "progression/game_complete.h"
#include "progression/power_up.h"
#include "progression/tutorial.h"
#include "scenes/boost_panel.h"
#include "scenes/daily_features.h"
#include "scenes/kitchen_builder.h"
#include "scenes/shop_builder.h"
#include "scenes/scene_parts.h"
#include "scenes/tutorial_layer.h"

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Ref;
using eng::Text;
using eng::Vec2;
using namespace scene_parts;

namespace {

// ---------------------------------------------------------------- design values

constexpr int kRestaurants = 6;
// Middle of the top strip: with a height of 56 it covers y from 0 to 56.
constexpr float kHudY = 28;
constexpr float kHudHeight = 56;
// Seats, entrance and exit share this height, so customers walk along a straight line.
constexpr float kSeatY = 256;
// The counter covers y from 335 to 361, just below the chairs, which end at 324.
constexpr float kCounterY = 348;
constexpr float kCounterHeight = 26;
// First four seats spread over the room; the last two only fill when more guests overlap.
constexpr float kSeatX[] = {170, 490, 810, 1130, 330, 970};
// Each restaurant's room over its wall: its sign in the gap between the middle seats, two
// ornaments under it, and its own chairs ("restaurant_sign_<r>", "restaurant_decor_<r>_<i>",
// "seat_<r>").
constexpr Vec2 kSignAt{650, 150};
constexpr Vec2 kOrnamentAt[] = {{598, 292}, {702, 292}};
// Three more than the six seats, which leaves customers free to walk in or out while every seat is
// taken.
constexpr int kPoolCustomers = 9;
constexpr float kWalkSpeed = 380;  // design units a second
constexpr Vec2 kStartPoint{1420, kSeatY};
// Far enough left that a customer, 110 wide, is fully off the screen: its right edge is at -85.
constexpr Vec2 kWayOut{-140, kSeatY};
constexpr int kBubbles = 3;
constexpr int kIconsPerBubble = 5;
constexpr float kBubbleGap = 46;
constexpr float kComboWindow = 3;
constexpr int kComboSteps = 5;
constexpr int kPowerUpSlots = 4;
constexpr int kAutoServePrice = 20;  // gems
// The order (coins, dishes, thumbs) is an index shared by the customers' target icons and the
// HUD's target bar. Reordering it here changes the picture for both.
constexpr const char* kTargetSprites[] = {"coin", "target_dishes", "thumbs_up"};
constexpr const char* kSideRuleSprites[] = {"", "rule_no_burn", "rule_no_trash", "rule_no_angry"};
// The order fixes which entry of PowerUp::powerUpImages belongs to which power-up.
constexpr const char* kPowerUpSprites[] = {"power_no_angry", "power_no_burn", "power_instant", "power_double"};

const Color kInk = Color::rgb(74, 44, 26);
const Color kGold = Color::rgb(255, 214, 90);
const Color kWhite{1, 1, 1, 1};

// ---------------------------------------------------------------- building helpers

Text& label(GameObject& g, const std::string& text, float size, Color color = kWhite, bool outline = true) {
    // Adds the text to the object it is given, without making a child. Lines do not wrap here;
    // panelText turns wrapping on for dialogs.
    auto& t = g.addComponent<Text>(text, size);
    t.color = color;
    t.bold = true;
    t.wrap = false;
    if (outline) {
        t.outline = Color::rgb(40, 24, 14);
        t.outlineWidth = 2;
    }
    return t;
}

GameObject& button(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                   const std::string& caption, std::function<void()> handler) {
    // An empty caption leaves the button without a label. Callers use that for icon buttons, or to
    // add a label with its own size and place.
    auto& b = node(parent, name, pos, size);
    image(b, sprite, true);
    b.addComponent<eng::Button>(std::move(handler));
    // Captions are localization keys, shown in the player's language.
    if (!caption.empty()) label(node(b, "Label", {0, 0}, size), caption, 26).gameObject().addComponent<LocalizedText>();
    return b;
}

// A dialog panel under a dim overlay that takes the taps behind it; both start hidden.
GameObject& dialogPanel(GameObject& overlay, const std::string& name, Vec2 size) {
    // The panel is hidden separately from its overlay because one overlay can hold several panels,
    // as the pause and leave-level dialogs do. Both the overlay and the wanted panel must be
    // active for a dialog to show.
    auto& panel = node(overlay, name, {0, 0}, size);
    image(panel, "panel");
    panel.setActive(false);
    return panel;
}

Text& panelText(GameObject& panel, const std::string& name, Vec2 pos, Vec2 size, const std::string& text, float fontSize) {
    // Dialog text is dark and has no outline. The Text is returned so that callers can change its
    // colour or alignment, or store it for later updates.
    auto& t = label(node(panel, name, pos, size), text, fontSize, kInk, false);
    t.wrap = true;
    return t;
}

// A panel's fixed text: its localization key, shown in the player's language.
Text& panelWords(GameObject& panel, const std::string& name, Vec2 pos, Vec2 size, const std::string& key,
                 float fontSize) {
    // For texts that keep their key. Numbers and other values filled in by the game go through
    // panelText alone, so no LocalizedText is attached to them.
    auto& t = panelText(panel, name, pos, size, key, fontSize);
    t.gameObject().addComponent<LocalizedText>();
    return t;
}

// ---------------------------------------------------------------- parts of the scene

struct Built {
    // The restaurant number after the range check in buildGameplayScene, so it can be used in
    // sprite names.
    int restaurant = 0;
    GameManager* gm = nullptr;
    UiMAnager* ui = nullptr;
    CustomerManager* customers = nullptr;
    // Set by buildHud and read by buildCustomers, which is why the HUD has to be built first;
    // otherwise the customers' target icons would have no place to fly to.
    GameObject* targetPayPoint = nullptr;
};

// Makes the room of every restaurant, all hidden, and gives the list to the game manager. The
// position in gm.bg is the restaurant number, so the loop order matters.
void buildBackground(GameObject& root, GameManager& gm) {
    for (int r = 0; r < kRestaurants; ++r) {
        auto& bg = node(root, "Restaurant" + std::to_string(r), {eng::kDesignWidth / 2, eng::kDesignHeight / 2},
                        {eng::kDesignWidth, eng::kDesignHeight});
        const std::string n = std::to_string(r);
        image(bg, "restaurant_wall_" + n);
        sprite(bg, "Sign", "restaurant_sign_" + n, kSignAt);
        for (int i = 0; i < 2; ++i)
            sprite(bg, "Ornament" + std::to_string(i), "restaurant_decor_" + n + "_" + std::to_string(i), kOrnamentAt[i]);
        bg.setActive(false);
        gm.bg.emplace_back(&bg);
    }
}

// Fills the room with seats and a fixed pool of hidden customers, and links the customer manager
// and the game manager to each other. The customers are made once here and put into cm.customer,
// from which the manager can take them.
void buildCustomers(GameObject& seatsRoot, GameObject& root, Built& b) {
    auto& cm = root.addComponent<CustomerManager>();
    cm.gameManager = b.gm;
    b.gm->customerManager = &cm;
    b.customers = &cm;

    // Empty marker objects. All customers share these two, so moving one marker moves that end of
    // the walk for the whole pool.
    auto& points = node(root, "Points", {0, 0});
    auto& start = node(points, "Start", kStartPoint);
    auto& wayOut = node(points, "WayOut", kWayOut);

    int seatIndex = 0;
    for (float x : kSeatX) {
        auto& seat = node(seatsRoot, "Seat" + std::to_string(seatIndex++), {x, kSeatY}, {96, 96});
        auto& chair = node(seat, "Chair", {0, 26}, {84, 84});
        image(chair, "seat_" + std::to_string(b.restaurant)).color = Color{1, 1, 1, 0.85f};
        auto& stay = seat.addComponent<CustomerStayPosition>();
        // Walking times come from the distance at a fixed speed, so all customers seem equally
        // fast. The seat at x = 170 takes (1420 - 170) / 380, about 3.3 seconds to reach, and (170
        // + 140) / 380, about 0.8 seconds to leave.
        stay.timeToReachPosition = (kStartPoint.x - x) / kWalkSpeed;
        stay.timeToOutPosition = (x - kWayOut.x) / kWalkSpeed;
        // Seats are stored in the order of kSeatX, not from left to right: the fifth entry stands
        // at x = 330. The seat probes at the end of the file count in this same order.
        cm.customerStayPosition.emplace_back(&stay);
    }

    for (int i = 0; i < kPoolCustomers; ++i) {
        auto& c = node(root, "Customer" + std::to_string(i), kStartPoint, {110, 110});
        auto& who = c.addComponent<Customer>();
        who.customerManager = &cm;
        who.isMan = i % 2 == 0;
        // Six looks for nine customers, so customers 6, 7 and 8 look like 0, 1 and 2.
        std::string look = "customer_" + std::to_string(i % 6);
        // The order is normal, happy, angry. The first entry must be the look that the Sprite node
        // below starts with.
        who.bodySprites = {look, "customer_happy", "customer_angry"};
        who.imagesOfTarget = {kTargetSprites[0], kTargetSprites[1], kTargetSprites[2]};

        // The figure has its own node with the animator on it. The patience bar, order box and
        // target icon hang on the customer itself, beside this node and not under it.
        auto& body = node(c, "Body", {0, 0}, {110, 110});
        auto& anim = body.addComponent<eng::Animator>();
        anim.parameterName = "Customer State";
        node(body, "Shadow", {0, 50}, {80, 16});
        image(node(body, "Sprite", {0, 0}, {104, 104}), look);
        who.body = &body;

        // The fill is a child of the back, so hiding the back hides the whole patience bar.
        auto& back = node(c, "Patience", {0, 62}, {96, 16});
        image(back, "bar_back");
        back.setActive(false);
        auto& bar = node(back, "Bar", {0, 0}, {90, 10});
        auto& fill = image(bar, "bar_fill");
        fill.fillMethod = eng::FillMethod::Horizontal;
        who.patienceBar = &fill;

        auto& box = node(c, "OrderBox", {0, -86}, {160, 140});
        // Showing the box alone is not enough: at this scale a bubble 150 wide would appear only
        // 45 wide, so the scale has to be raised as well.
        box.localScale = {0.3f, 0.3f};
        box.setActive(false);
        who.orderBox = &box;
        for (int k = 0; k < kBubbles; ++k) {
            // Bubbles stack upwards from the box's centre, at y = 0, -46 and -92. They are 44
            // high, so 2 units stay free between them.
            auto& bubble = node(box, "Bubble" + std::to_string(k), {0, -kBubbleGap * static_cast<float>(k)}, {150, 44});
            image(bubble, "bubble");
            bubble.setActive(false);
            for (int j = 0; j < kIconsPerBubble; ++j) {
                // All icons start in the middle of their bubble. Their final places are left to
                // the customer, which gets the icon size and spacing below.
                auto& icon = node(bubble, "Icon" + std::to_string(j), {0, 0}, {34, 34});
                image(icon, "");
                icon.addComponent<IngridientName>();
                icon.setActive(false);
            }
            who.orders.emplace_back(&bubble);
        }

        // An empty marker that stays with the customer while the target icon flies off to the HUD,
        // so the icon can find its way back.
        auto& iconHome = node(c, "TargetHome", {-54, -34});
        auto& target = node(c, "TargetIcon", {-54, -34}, {36, 36});
        who.targetedImage = &image(target, kTargetSprites[0]);
        auto& sparkle = node(target, "Sparkle", {0, 0}, {36, 36});
        // The burst plays when its object is switched on, so the object must start hidden and be
        // switched off before it can play again.
        sparkle.addComponent<eng::ParticleBurst>().playOnEnable = true;
        sparkle.setActive(false);
        target.setActive(false);
        // Read by position: the first two entries are the icon's home beside the customer and the
        // third is the icon of the HUD's target bar.
        who.positionsOfMoveTargetImages = {Ref<GameObject>(&iconHome), Ref<GameObject>(&iconHome),
                                           Ref<GameObject>(b.targetPayPoint)};

        auto& textHome = node(c, "CoinsHome", {0, -24});
        auto& textUp = node(c, "CoinsUp", {0, -110});
        auto& coins = node(c, "CoinsText", {0, -24}, {120, 36});
        who.coinsText = &label(coins, "+0", 30, kGold);
        coins.setActive(false);
        // The upper point comes first and the home point second. The coin text itself starts at
        // home, 86 units below the upper point.
        who.textPositions = {Ref<GameObject>(&textUp), Ref<GameObject>(&textHome)};

        auto& burst = node(c, "CoinsParticles", {0, -20}, {40, 40});
        auto& particles = burst.addComponent<eng::ParticleBurst>();
        particles.sprite = "coin";
        particles.playOnEnable = true;
        burst.setActive(false);
        who.coinsParticles = &burst;
        who.iconBox = 34;
        who.iconSpacing = 38;

        // The exit comes first and the entrance second; swapping them would swap the two ends of
        // the walk.
        who.positionsOfCustomer = {Ref<GameObject>(&wayOut), Ref<GameObject>(&start)};
        // Customers wait switched off at the entrance until one is needed, so none is visible when
        // the level begins.
        c.setActive(false);
        cm.customer.emplace_back(&who);
    }
}

void buildCounter(GameObject& root) {
    // Both counters lie in the same place and start hidden. TableDecider gets them in the order
    // plain, stone, and one of them has to be switched on for a counter to show.
    auto& decider = root.addComponent<TableDecider>();
    const char* looks[] = {"counter", "counter_stone"};
    for (int i = 0; i < 2; ++i) {
        auto& table = node(root, "Table" + std::to_string(i), {eng::kDesignWidth / 2, kCounterY}, {eng::kDesignWidth, kCounterHeight});
        image(table, looks[i]);
        table.setActive(false);
        decider.tables.emplace_back(&table);
    }
}

// The managers of the later kitchens that this restaurant's kitchen did not make.
void fillMissingKitchenManagers(GameObject& root, GameManager& gm) {
    // Fills a manager reference only when it is still empty, with the type taken from the
    // reference itself. It must run after buildKitchen: run earlier, it would fill the references
    // with bare managers before the kitchen has set its own.
    auto add = [&root](auto& ref, const char* name) {
        using T = std::remove_reference_t<decltype(*ref)>;
        if (!ref) ref = &node(root, name, {0, 0}).template addComponent<T>();
    };
    add(gm.glassHolderManager, "GlassHolderManager");
    add(gm.dessertHolderManager, "DessertHolderManager");
    add(gm.juicer, "Juicer");
    add(gm.cakeMaker, "CakeMaker");
    add(gm.hummuseMaker, "HummusMaking");
    add(gm.sweetStrawberryMaker, "SweetStrawberryMaking");
    add(gm.juicer_Soda_Mangaer, "Jicer_Soda_Manager");
    add(gm.cupCakes, "CupCakes");
}

// Builds the top strip and everything that hangs under it, and connects each part to its script
// and to the game or UI manager. It also sets b.targetPayPoint and gm.powerUps, which
// buildCustomers and buildDialogs read later.
void buildHud(GameObject& hud, Built& b) {
    GameManager& gm = *b.gm;
    UiMAnager& ui = *b.ui;
    // Button handlers hold these handles instead of the references above, so a tap after a manager
    // is gone is ignored.
    Ref<UiMAnager> uiRef(&ui);
    Ref<GameManager> gmRef(&gm);

    gm.gamePlayUI = &hud;
    auto& bar = node(hud, "Bar", {eng::kDesignWidth / 2, kHudY}, {eng::kDesignWidth, kHudHeight});
    image(bar, "panel_dark");

    button(hud, "PauseButton", {40, kHudY}, {52, 52}, "pause", "", [uiRef] {
        if (uiRef) uiRef->clickOnPauseButton();
    });

    // Clock, or customers still to come.
    auto& clock = node(hud, "Clock", {150, kHudY}, {120, 50});
    auto& timer = clock.addComponent<TimerOrCustomer>();
    timer.uiManager = &ui;
    // The clock comes first and the customer second, since one widget shows either the time left
    // or the customers left. The warning dialog's icons keep the same order.
    timer.customerOrTimerSprite = {"clock", "customer_0"};
    // The same 40 is written out in the warning dialog's text, \"Want 40 Seconds More?\", so the
    // two must change together.
    timer.timeToAdd = 40;
    timer.customerOfTimer = &image(node(clock, "Icon", {-34, 0}, {42, 42}), "clock");
    auto& value = label(node(clock, "Value", {22, 0}, {70, 44}), "0", 30);
    value.hAlign = eng::HAlign::Left;
    timer.textOfTask = &value;
    ui.timerOrCustomer = &timer;

    // Target bar.
    auto& target = node(hud, "Target", {380, kHudY}, {280, 50});
    auto& ts = target.addComponent<TargetedScript>();
    ts.uiManager = &ui;
    ts.targetIconSprite = {kTargetSprites[0], kTargetSprites[1], kTargetSprites[2]};
    for (auto* s : kSideRuleSprites) ts.sideTargetSprites.emplace_back(s);
    auto& icon = node(target, "Icon", {-118, 0}, {42, 42});
    ts.targetedIcon = &image(icon, kTargetSprites[0]);
    // The target icon doubles as the point the customers' target icons fly to.
    b.targetPayPoint = &icon;
    image(node(target, "BarBack", {30, 0}, {220, 28}), "bar_back");
    auto& fill = image(node(target, "BarFill", {30, 0}, {214, 22}), "bar_fill_gold");
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.fillAmount = 0;
    ts.fillBar = &fill;
    // This text is aligned right and ends at -20 + 50 = 30, while the total is aligned left and
    // starts at 80 - 50 = 30. The two meet there and read as one, such as \"12/40\", however many
    // digits they have.
    auto& current = label(node(target, "Current", {-20, 0}, {100, 30}), "0", 24);
    current.hAlign = eng::HAlign::Right;
    ts.targetCurrentText = &current;
    auto& total = label(node(target, "Total", {80, 0}, {100, 30}), "/0", 24);
    total.hAlign = eng::HAlign::Left;
    ts.targetTotalText = &total;
    // A bonus level's own counter, centred on the bar. It lies over the two texts above, so it
    // starts hidden.
    auto& bonusCurrent = node(target, "BonusCurrent", {30, 0}, {200, 30});
    ts.bonus_TargetCurrentText = &label(bonusCurrent, "0", 24);
    bonusCurrent.setActive(false);
    auto& side = node(hud, "SideRule", {560, kHudY}, {46, 46});
    ts.sideTargetImage = &image(side, "");
    side.setActive(false);
    ui.targetedScript = &ts;

    // Combo meter: a countdown circle and one star per step.
    auto& comboRoot = node(hud, "Combo", {640, kHudY}, {48, 48});
    auto& combo = comboRoot.addComponent<Combo>();
    combo.uiManager = &ui;
    // Also the countdown shown by the circle, in seconds.
    combo.comboTimer = kComboWindow;
    image(node(comboRoot, "Back", {0, 0}, {46, 46}), "circle_back");
    auto& circle = image(node(comboRoot, "Circle", {0, 0}, {40, 40}), "radial_fill");
    circle.fillMethod = eng::FillMethod::Radial360;
    circle.fillAmount = 0;
    circle.color = kGold;
    for (int i = 0; i < kComboSteps; ++i) {
        // The stars stand in a row to the right of the circle, at x from 44 to 132, and start
        // hidden. Their order in comboCounterImages is the order of the steps.
        auto& star = node(comboRoot, "Step" + std::to_string(i), {44 + 22 * static_cast<float>(i), 0}, {22, 22});
        image(star, "star");
        star.setActive(false);
        combo.comboCounterImages.emplace_back(&star);
    }
    ui.combo = &combo;

    // Wallet: coins and gems (the bar is the coin label's grandparent).
    auto& wallet = node(hud, "Wallet", {0, 0});
    // Keep the nesting of value, group and wallet: the bar is reached by going up two parents from
    // the coin text, so an extra node or a missing one would lead to the wrong object.
    auto& coinsGroup = node(wallet, "Coins", {1000, kHudY}, {130, 44});
    gm.coinsForShowOnBar = &image(node(coinsGroup, "Icon", {-46, 0}, {38, 38}), "coin");
    auto& coinsText = label(node(coinsGroup, "Value", {20, 0}, {90, 40}), "0", 26);
    coinsText.hAlign = eng::HAlign::Left;
    gm.textForCoins = &coinsText;
    auto& gemsGroup = node(wallet, "Gems", {1145, kHudY}, {110, 44});
    gm.gemsForShowOnBar = &image(node(gemsGroup, "Icon", {-38, 0}, {36, 36}), "gem");
    auto& gemsText = label(node(gemsGroup, "Value", {22, 0}, {70, 40}), "0", 26);
    gemsText.hAlign = eng::HAlign::Left;
    gm.textForGems = &gemsText;

    auto& ad = button(hud, "AdButton", {1245, kHudY}, {46, 46}, "ad_button", "", [gmRef] {
        if (gmRef) gmRef->clickOnAdsButton();
    });
    auto& adAnim = ad.addComponent<eng::Animator>();
    // The clip switches between the plain and the glowing button, so both sprites must exist for
    // the animation to show.
    adAnim.states.push_back({0, eng::AnimationClip{"attention", {"ad_button", "ad_button_glow"}, 3, true}});
    gm.adButton = &ad;

    // Power-up bar and the auto-serve button, under the wallet.
    auto& power = node(hud, "PowerUps", {0, 0});
    auto& pu = power.addComponent<PowerUp>();
    pu.gameManager = &gm;
    gm.powerUps = &pu;
    // Slots are empty markers at x = 960, 1012, 1064 and 1116. The icons made below start in the
    // middle of the screen and need a slot's position to end up in the row.
    for (int i = 0; i < kPowerUpSlots; ++i)
        pu.positions.emplace_back(&node(power, "Slot" + std::to_string(i), {960 + 52 * static_cast<float>(i), 92}));
    for (int i = 0; i < 4; ++i) {
        auto& p = node(power, "PowerUp" + std::to_string(i), {eng::kDesignWidth / 2, eng::kDesignHeight / 2}, {44, 44});
        image(p, kPowerUpSprites[i]);
        p.setActive(false);
        pu.powerUpImages.emplace_back(&p);
    }
    // The first free use dims the level until the button is tapped; the button draws over it.
    auto& highlight = node(hud, "AutoServeHighlight", {eng::kDesignWidth / 2, eng::kDesignHeight / 2},
                           {eng::kDesignWidth, eng::kDesignHeight});
    image(highlight, "dim", true);
    highlight.setActive(false);
    auto& autoServe = node(hud, "AutoServe", {1230, 96}, {56, 56});
    image(autoServe, "auto_serve", true);
    auto& boost = autoServe.addComponent<AutoServeCustomerBoost>();
    boost.powerUp = &pu;
    boost.priceOfPowerUp = kAutoServePrice;
    boost.HighlightBG = &highlight;
    // Child order matters in this object: On must stay first and Stock second, so new children
    // have to be added after them, as Particles is.
    auto& on = node(autoServe, "On", {20, 20}, {30, 30});  // first child: shown while serving
    image(on, "check");
    on.setActive(false);
    auto& stock = node(autoServe, "Stock", {20, 20}, {30, 24});  // second child: the unlocked look
    boost.textForNumberOfBoosts = &label(stock, "+", 18);
    stock.setActive(false);
    auto& glow = node(autoServe, "Particles", {0, 0}, {76, 76});
    image(glow, "tutorial_frame");
    glow.setActive(false);
    boost.Particles = &glow;
    pu.autoServe = &boost;
    Ref<AutoServeCustomerBoost> boostRef(&boost);
    Ref<PowerUp> puRef(&pu);
    autoServe.addComponent<eng::Button>([boostRef, puRef] {
        if (!boostRef) return;
        boostRef->clickOnPowerUp();
        // The handle is tested again because the click just handled may have changed or removed
        // the button. Serving begins only if that click left the boost active; a click that merely
        // opened a dialog stops here.
        if (boostRef && boostRef->isActive && puRef) puRef->clickOnAutoServePowerUp();
    });

    // Bonus level: its header and the two rows of strikes.
    auto& header = node(hud, "BonusHeader", {eng::kDesignWidth / 2, 86}, {260, 36});
    label(header, "BONUS LEVEL", 28, kGold).gameObject().addComponent<LocalizedText>();
    header.setActive(false);
    gm.bonusLevelHeader = &header;
    // Both rows hold three icons at x = -40, 0 and 40, as direct children and in strike order. The
    // game manager also gets the sprite name for a strike that is off.
    auto& angryRow = node(hud, "AngryStrikes", {90, 92}, {130, 40});
    auto& trashRow = node(hud, "TrashStrikes", {240, 92}, {130, 40});
    for (int i = 0; i < 3; ++i) {
        image(node(angryRow, "Strike" + std::to_string(i), {-40 + 40 * static_cast<float>(i), 0}, {34, 34}),
              "customer_angry");
        image(node(trashRow, "Strike" + std::to_string(i), {-40 + 40 * static_cast<float>(i), 0}, {34, 34}), "trash_bin");
    }
    gm.angryCustomerUI = &angryRow;
    gm.trashUI = &trashRow;
    gm.iconAngryCustomer_off = "strike_off";
    gm.iconTrash_off = "strike_off";
    // Read once while the scene is being built, so the flag has to be stored before the level is
    // loaded; changing it later does not show or hide these rows.
    bool bonus = eng::prefs().getInt(GameConstants::bunusLevelCheck, 0) == 1;
    angryRow.setActive(bonus);
    trashRow.setActive(bonus);
}

// Builds the pause, offer, shop, auto-serve, rating, result and loading dialogs under one root. It
// needs buildHud to have run, because it completes the auto-serve boost made there. Overlays made
// later draw over earlier ones, so the order of the sections is also the drawing order.
void buildDialogs(GameObject& root, GameObject& resultsRoot, Built& b) {
    GameManager& gm = *b.gm;
    UiMAnager& ui = *b.ui;
    Ref<UiMAnager> uiRef(&ui);
    Ref<GameManager> gmRef(&gm);

    // Pause and leave-level dialogs share one overlay.
    auto& pauseOverlay = overlay(root, "PauseOverlay");
    auto& pause = dialogPanel(pauseOverlay, "PauseDialogue", {700, 440});
    panelWords(pause, "Title", {0, -176}, {400, 50}, "Paused", 40);
    // The boosts can be armed here too; they start working when play goes on.
    BoostsManager& boosts = buildBoostRow(pause, {0, -60});
    boosts.gameManager = &gm;
    Ref<GameObject> pauseRef(&pause);
    button(pause, "Continue", {0, 84}, {260, 64}, "button_green", "Continue", [uiRef, pauseRef] {
        // The click handler is told which panel to close. The Stay button of the leave-level
        // dialog uses the same method with its own panel, so both lead back to play.
        if (uiRef && pauseRef) uiRef->clickOnContineuButton(*pauseRef);
    });
    button(pause, "Exit", {0, 168}, {260, 64}, "button_red", "Leave level", [uiRef] {
        if (uiRef) uiRef->clickOnExitButton();
    });
    ui.pauseDialogue = &pause;

    auto& leave = dialogPanel(pauseOverlay, "EnergyDialogue", {480, 320});
    panelWords(leave, "Title", {0, -106}, {440, 50}, "Leave the level?", 36);
    panelWords(leave, "Text", {0, -36}, {420, 70}, "Leaving costs 1 energy.", 26);
    image(node(leave, "Energy", {0, 26}, {44, 44}), "energy");
    Ref<GameObject> leaveRef(&leave);
    button(leave, "Yes", {-110, 104}, {190, 64}, "button_red", "Leave", [uiRef] {
        if (uiRef) uiRef->clickOnYesEnergyButton();
    });
    button(leave, "No", {110, 104}, {190, 64}, "button_green", "Stay", [uiRef, leaveRef] {
        if (uiRef && leaveRef) uiRef->clickOnContineuButton(*leaveRef);
    });
    ui.energyDialogue = &leave;

    // The offer of more time or more customers.
    auto& warningOverlay = overlay(root, "WarningOverlay");
    auto& warning = dialogPanel(warningOverlay, "WarningDialogue", {520, 380});
    // Heading, text, icon and price are stored in the game manager because this one dialog serves
    // both offers, more time and more customers. The values here are those of the time offer.
    auto& heading = panelText(warning, "Heading", {0, -140}, {480, 50}, "Out of Time!", 38);
    heading.gameObject().addComponent<LocalizedText>();
    gm.warningHeading = &heading;
    auto& offerText = panelText(warning, "Text", {0, -84}, {480, 50}, "Want 40 Seconds More?", 28);
    offerText.gameObject().addComponent<LocalizedText>();
    gm.warningdialogueText = &offerText;
    gm.imageOfAlertDialogue = &image(node(warning, "Icon", {0, -10}, {80, 80}), "clock");
    gm.iconOfAlertDialogue = {"clock", "customer_0"};
    auto& price = node(warning, "Price", {0, 64}, {200, 44});
    image(node(price, "Gem", {-40, 0}, {38, 38}), "gem");
    auto& priceText = panelText(price, "Value", {20, 0}, {80, 44}, "30", 32);
    priceText.hAlign = eng::HAlign::Left;
    gm.priceOfWarningDialogue = &priceText;
    button(warning, "Buy", {-120, 140}, {200, 64}, "button_green", "Buy", [gmRef] {
        if (gmRef) gmRef->clickOnBuyButtonOfWarningDialogue();
    });
    button(warning, "No", {120, 140}, {200, 64}, "button_red", "No thanks", [gmRef] {
        if (gmRef) gmRef->clickOnNoButtonOdWarningDialogue();
    });
    gm.warningDialogue = &warning;

    // The in-level shop, and the why-ads dialog it owns.
    shop_builder::Placement shopPlace;
    shopPlace.dialogs = &root;
    shopPlace.gameManager = &gm;
    shopPlace.dialogName = "ShopDialogue";
    // The shop is shared with other scenes and knows nothing of the level. In a level its closing
    // is reported to the game manager.
    shopPlace.onClose = [gmRef](GameObject&) {
        if (gmRef) gmRef->clickOnCrossButtonOfShop();
    };
    Shop& shop = shop_builder::buildShop(shopPlace);
    shop_builder::buildWhyAdsDialog(root, shop);
    // Made after the shop, so its congratulation dialog draws over the shop it is opened from.
    buildLevelDailyReward(root);
    gm.shopDialogue = &shop.gameObject();
    // The boosts get the shop before their dialogs are built, and the shop itself had to be built
    // first.
    boosts.shop = &shop.gameObject();
    buildBoostDialogs(root, boosts);

    // Auto-serve: the buy dialog and the locked information.
    AutoServeCustomerBoost& as = *gm.powerUps->autoServe;
    Ref<AutoServeCustomerBoost> asRef(&as);
    auto& asOverlay = overlay(root, "AutoServeOverlay");
    auto& asBuy = dialogPanel(asOverlay, "AutoServeBuyDialogue", {520, 380});
    panelText(asBuy, "Title", {0, -140}, {440, 50}, "Auto serve", 38).gameObject().addComponent<LocalizedText>();
    auto& asInfo = panelText(asBuy, "Text", {0, -80}, {460, 50}, "Auto Serve Cooked items!", 28);
    asInfo.gameObject().addComponent<LocalizedText>();
    as.buyInfoText = &asInfo;
    auto& asPrice = node(asBuy, "Price", {0, -4}, {200, 50});
    image(node(asPrice, "Gem", {-40, 0}, {40, 40}), "gem");
    auto& asPriceText = panelText(asPrice, "Value", {20, 0}, {80, 44}, "0", 34);
    asPriceText.hAlign = eng::HAlign::Left;
    as.priceText = &asPriceText;
    as.dialogueInformationPart = &asPrice;
    // Shown in place of nothing until gems are short: the caption is fixed and only the number
    // beside it is filled in.
    auto& asMore = node(asBuy, "MoreGems", {0, 56}, {440, 40});
    panelWords(asMore, "Caption", {-40, 0}, {300, 40}, "Gems missing:", 26).color = Color::rgb(200, 40, 30);
    auto& asMissing = panelText(asMore, "Value", {140, 0}, {80, 40}, "", 28);
    asMissing.color = Color::rgb(200, 40, 30);
    as.textOfInformation = &asMissing;
    asMore.setActive(false);
    as.moreCoinsRequiredObject = &asMore;
    // All three buttons of this dialog run the same method, so the boost has to tell from its own
    // state whether to buy, to send the player for gems or to give a free one.
    auto asOk = [asRef] {
        if (asRef) asRef->clickOnOkButton();
    };
    // Buy, Get gems and Free lie exactly on top of each other. Only Buy starts visible, and
    // whoever shows another one must hide the rest.
    as.buyBoostButton = &button(asBuy, "Buy", {0, 130}, {220, 64}, "button_green", "Buy", asOk);
    as.buyGemsButton = &button(asBuy, "GetGems", {0, 130}, {220, 64}, "button", "Get gems", asOk);
    as.buyFreeButton = &button(asBuy, "Free", {0, 130}, {220, 64}, "button_green", "Free!", asOk);
    as.buyGemsButton->setActive(false);
    as.buyFreeButton->setActive(false);
    Ref<GameObject> asBuyRef(&asBuy);
    // The cross passes its own panel, because the same method also closes the locked information
    // below.
    button(asBuy, "Cross", {230, -160}, {56, 56}, "cross", "", [asRef, asBuyRef] {
        if (asRef && asBuyRef) asRef->clickOnCrossButtonOfDialogue(*asBuyRef);
    });
    as.buyDialogue = &asBuy;
    auto& asLocked = dialogPanel(asOverlay, "AutoServeInfoDialogue", {480, 260});
    panelText(asLocked, "Title", {0, -80}, {420, 50}, "Auto serve", 36).gameObject().addComponent<LocalizedText>();
    as.infoText = &panelWords(asLocked, "Text", {0, 10}, {420, 80}, "Unlocks at Level 18", 30);
    Ref<GameObject> asLockedRef(&asLocked);
    button(asLocked, "Cross", {210, -100}, {56, 56}, "cross", "", [asRef, asLockedRef] {
        if (asRef && asLockedRef) asRef->clickOnCrossButtonOfDialogue(*asLockedRef);
    });
    as.infoDialogue = &asLocked;
    // Must come after gm.shopDialogue was set above, since the value is read at this moment.
    as.shopDialogue = gm.shopDialogue;

    // Rate dialog.
    auto& rateOverlay = overlay(root, "RateOverlay");
    // Its three answers, like, don't like and not now, all go to the game manager; the dialog
    // keeps no state of its own.
    auto& rate = dialogPanel(rateOverlay, "RateDialogue", {520, 340});
    panelWords(rate, "Title", {0, -110}, {480, 60}, "Enjoying Six Kitchens?", 34);
    button(rate, "Like", {-120, 0}, {200, 64}, "button_green", "Yes!", [gmRef] {
        if (gmRef) gmRef->clickOnLikeButton();
    });
    button(rate, "DontLike", {120, 0}, {200, 64}, "button_red", "Not really", [gmRef] {
        if (gmRef) gmRef->clickOnDontLikeButton();
    });
    button(rate, "NotNow", {0, 100}, {220, 56}, "button_grey", "Not now", [gmRef] {
        if (gmRef) gmRef->clickOnNotNow();
    });
    gm.rateDialogue = &rate;

    // Results.
    auto& results = resultsRoot.addComponent<GameComplete>();
    results.gameManager = &gm;
    gm.gameComplete = &results;
    Ref<GameComplete> resRef(&results);
    auto& resultsOverlay = overlay(root, "ResultsOverlay");
    // Adds the way-out buttons of a result panel. With Next there are three, at x = -170, 0 and
    // 170; without it the other two move to -90 and 90 to stay centred.
    auto addButtons = [&](GameObject& panel, bool next) {
        float y = 160;
        if (next)
            button(panel, "Next", {-170, y}, {150, 60}, "button_green", "Next", [resRef] {
                if (resRef) resRef->clickOnNext();
            });
        button(panel, "Replay", {next ? 0.f : -90.f, y}, {150, 60}, "button", "Replay", [resRef] {
            if (resRef) resRef->clickOnReplay();
        });
        button(panel, "Home", {next ? 170.f : 90.f, y}, {150, 60}, "button_grey", "Home", [resRef] {
            if (resRef) resRef->clickOnHome();
        });
    };
    const Vec2 kResultsPanel{620, 480};
    // Every second win shows the large banner along the bottom edge: the dialogs sit above it.
    constexpr float kResultsLift = -44;
    auto title = [&](GameObject& panel, const std::string& key) {
        panelText(panel, "Title", {0, -196}, {520, 56}, key, 42).gameObject().addComponent<LocalizedText>();
    };
    auto levelLine = [&](GameObject& panel) -> Text& { return panelText(panel, "Level", {0, -150}, {400, 36}, "", 28); };
    // A video button: its label is what the video pays, the button is the label's parent.
    auto videoButton = [&](GameObject& panel, float y) -> Text& {
        // The label must stay a direct child of the button. The results script is given only the
        // label and reaches the button as its parent.
        auto& b = button(panel, "WatchVideo", {0, y}, {320, 66}, "button_play_gems", "", [resRef] {
            if (resRef) resRef->clickOnWatch();
        });
        image(node(b, "Icon", {-118, 0}, {46, 46}), "ad_video");
        auto& t = label(node(b, "Label", {24, 0}, {240, 56}), "", 30);
        return t;
    };
    auto rewardLine = [&](GameObject& panel, float y) -> Text& {
        auto& t = panelText(panel, "VideoReward", {0, y}, {400, 34}, "", 26);
        t.color = Color::rgb(46, 125, 50);
        return t;
    };

    // A win: four reward tiles that pop one after the other, then the way on.
    auto& win = dialogPanel(resultsOverlay, "LevelCompleteDialogue", kResultsPanel);
    win.localPosition.y = kResultsLift;
    title(win, "Level Complete!");
    // Index 0 is the win panel and index 1 the fail panel, here and in watchVideoText. The bonus
    // level has fields of its own.
    results.levelText[0] = &levelLine(win);
    struct Tile {
        const char* name;
        const char* icon;
    };
    const Tile tiles[] = {{"CoinsRow", "coin"}, {"GemsRow", "gem"}, {"KeyRow", "key"}, {"ComboRow", "sparkle"}};
    Text* tileText[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Four tiles of 128 at steps of 142 stand at x = -213, -71, 71 and 213. The row spans 554
        // units with gaps of 14 and fits the 620-wide panel.
        auto& tile = node(win, tiles[i].name, {-213.f + 142.f * i, -56}, {128, 116});
        image(tile, "bubble");
        image(node(tile, "Icon", {0, -22}, {52, 52}), tiles[i].icon);
        tileText[i] = &label(node(tile, "Value", {0, 30}, {120, 40}), "0", 30, kInk, false);
        // The tiles are stored from left to right, which is also the order in which they pop.
        results.combinationOfReward[static_cast<size_t>(i)] = &tile;
    }
    // The indexes follow the tiles table above, so a change in its order must be repeated in these
    // four lines.
    results.totalCoinsText = tileText[0];
    results.gemsText = tileText[1];
    results.keyText = tileText[2];
    results.comboText = tileText[3];
    // Reward lines are added in the order win, fail, bonus over, so the position in the list names
    // the panel.
    results.videoRewardTexts.emplace_back(&rewardLine(win, 52));  // under the button, shown once it is gone
    results.watchVideoText[0] = &videoButton(win, 52);
    results.nextButtons.clear();
    addButtons(win, true);
    // The win's buttons start hidden and are handed over as a list so that they can appear after
    // the tiles. They are found by name, and the result is used without a test, so the names must
    // match those addButtons gives when Next is included.
    for (const char* name : {"Next", "Replay", "Home"}) {
        auto* b = win.find(name);
        // Moved up by 10 to make room for the Follow us button: these now end at 180 and that one
        // starts at 192.
        b->localPosition.y = 150;
        b->setActive(false);
        results.nextButtons.emplace_back(b);
    }
    // The caption is left empty because the label added below is smaller, 22 instead of the usual
    // 26.
    auto& follow = button(win, "FollowUs", {0, 212}, {200, 40}, "button_grey", "", [resRef] {
        if (resRef) resRef->openSocialPage();
    });
    label(node(follow, "Label", {0, 0}, {190, 36}), "Follow us", 22).gameObject().addComponent<LocalizedText>();
    // One burst at each side of the title. They start hidden because a burst plays as soon as its
    // object is switched on.
    for (float x : {-250.f, 250.f}) {
        auto& burst = node(win, "Stars", {x, -196}, {10, 10});
        auto& p = burst.addComponent<eng::ParticleBurst>();
        p.sprite = "star";
        p.playOnEnable = true;
        burst.setActive(false);
        results.starsParticles.emplace_back(&burst);
    }
    results.levelCompleteDialogue = &win;

    // A fail: the target against what was reached, the side rule that was broken.
    auto& fail = dialogPanel(resultsOverlay, "LevelFailDialogue", kResultsPanel);
    fail.localPosition.y = kResultsLift;
    title(fail, "Level Failed");
    results.levelText[1] = &levelLine(fail);
    auto& target = node(fail, "Target", {0, -66}, {420, 90});
    image(target, "bubble");
    results.targetImageOnLevelFail = &image(node(target, "Icon", {-140, 0}, {60, 60}), "coin");
    // Like the HUD's target texts, the two numbers meet at one point: this one ends at -20 + 60 =
    // 40 and the goal starts at 100 - 60 = 40.
    auto& reached = label(node(target, "Reached", {-20, 0}, {120, 56}), "0", 40, Color::rgb(198, 40, 40), false);
    reached.hAlign = eng::HAlign::Right;
    auto& goal = label(node(target, "Goal", {100, 0}, {120, 56}), "/0", 40, kInk, false);
    goal.hAlign = eng::HAlign::Left;
    // The reached amount comes first and the goal second.
    results.targetTextForLevelFail = {&reached, &goal};
    auto& rule = image(node(target, "SideRule", {180, 0}, {56, 56}), "");
    // The image is disabled while its object stays active, so showing the broken rule takes
    // setEnabled on the image and not setActive.
    rule.setEnabled(false);
    results.sideTarget = &rule;
    results.watchVideoText[1] = &videoButton(fail, 40);
    results.videoRewardTexts.emplace_back(&rewardLine(fail, 90));
    addButtons(fail, false);
    results.levelFailDialogue = &fail;

    // The end of a bonus level: its coins and the gems they turned into.
    auto& over = dialogPanel(resultsOverlay, "LevelOverDialogue", kResultsPanel);
    over.localPosition.y = kResultsLift;
    title(over, "Bonus Level Over");
    results.levelTextForLevelOver = &levelLine(over);
    // Coins on the left and the gems they became on the right. Both texts are dark, since neither
    // amount is a failure.
    auto& earned = node(over, "Earned", {0, -66}, {420, 90});
    image(earned, "bubble");
    image(node(earned, "CoinIcon", {-170, 0}, {52, 52}), "coin");
    results.targetCoinsTextForLevelover = &label(node(earned, "Coins", {-80, 0}, {120, 56}), "0", 36, kInk, false);
    image(node(earned, "GemIcon", {50, 0}, {52, 52}), "gem");
    results.targetGemsTextForLevelover = &label(node(earned, "Gems", {130, 0}, {120, 56}), "0", 36, kInk, false);
    results.watchVideoTextForLevelOver = &videoButton(over, 40);
    results.videoRewardTexts.emplace_back(&rewardLine(over, 90));
    addButtons(over, false);
    results.levelOverDialogue = &over;

    // Loading overlay.
    auto& loading = overlay(root, "Loading");
    label(node(loading, "Text", {0, -30}, {400, 60}), "Loading...", 40).gameObject().addComponent<LocalizedText>();
    image(node(loading, "BarBack", {0, 40}, {420, 30}), "bar_back");
    auto& loadFill = image(node(loading, "Bar", {0, 40}, {412, 22}), "bar_fill");
    loadFill.fillMethod = eng::FillMethod::Horizontal;
    loadFill.fillAmount = 0;
    ui.loading = &loading;
    ui.fillLoadingImage = &loadFill;
}

}  // namespace

void buildGameplayScene(eng::Scene& scene) {
    // Without the economy service the scene falls back to restaurant 0. The restaurant must be
    // selected there before the scene is loaded, because it is read only once.
    auto* eco = ItemsEconomy::instance();
    int restaurant = eco ? eco->gpNumber : 0;

    // Roots in drawing order; the controller's root comes first so that it sets the level up
    // before any kitchen object starts.
    auto& controller = scene.createRoot("GameManager");
    auto& uiRoot = scene.createRoot("UIManager");
    auto& background = scene.createRoot("Background");
    auto& seats = scene.createRoot("Seats");
    auto& customers = scene.createRoot("Customers");
    auto& counter = scene.createRoot("Counter");
    auto& kitchen = scene.createRoot("Kitchen");
    auto& services = scene.createRoot("KitchenServices");
    auto& hud = scene.createRoot("GamePlayUI");
    auto& offers = scene.createRoot("OfferPacks");
    auto& tutorial = scene.createRoot("Tutorial");
    auto& results = scene.createRoot("Results");
    auto& dialogs = scene.createRoot("Dialogs");

    Built b;
    // An unknown number falls back to 0 for the chairs. The kitchen below tests the unclamped
    // number instead, so such a number gets no kitchen at all.
    b.restaurant = restaurant >= 0 && restaurant < kRestaurants ? restaurant : 0;
    b.gm = &controller.addComponent<GameManager>();
    b.ui = &uiRoot.addComponent<UiMAnager>();
    b.ui->gameManager = b.gm;
    b.gm->uiManager = b.ui;

    buildBackground(background, *b.gm);
    // Every restaurant gets an empty, hidden layout so that gplays can be indexed by restaurant
    // number. Only the current one is filled.
    for (int r = 0; r < kRestaurants; ++r) {
        auto& layout = node(kitchen, "Kitchen" + std::to_string(r), {0, 0});
        layout.setActive(false);
        b.gm->gplays.emplace_back(&layout);
    }
    // The building order is not the drawing order, which was fixed when the roots were made. The
    // HUD goes first because the customers need its target icon and the dialogs need its
    // auto-serve button.
    buildHud(hud, b);
    buildCustomers(seats, customers, b);
    buildCounter(counter);
    // The test also guards the index into gplays, which holds exactly kRestaurants entries.
    if (restaurant >= 0 && restaurant < kRestaurants)
        buildKitchen(scene, *b.gm->gplays[restaurant], *b.gm, restaurant);
    // After the kitchen, so that only the managers it did not create are added.
    fillMissingKitchenManagers(services, *b.gm);
    b.gm->offerPackMAnager = &offers.addComponent<OfferPackManager>();
    Tutorial& hints = buildTutorialLayer(tutorial, *b.gm, restaurant);
    buildDialogs(dialogs, results, b);
    // Offer pop-ups over the results; the offer button shows once a level has ended.
    auto& popups = scene.createRoot("OfferPopups");
    if (auto* shop = b.gm->shopDialogue ? b.gm->shopDialogue->getComponent<Shop>() : nullptr)
        shop_builder::buildOfferPacks(*b.gm->offerPackMAnager, popups, *shop, popups, {1200, 140});
    // The hand also points at buttons inside dialogs (the pause screen's boosts), so it draws last.
    if (hints.hand) hints.hand->setParent(&scene.createRoot("TutorialHand"));
}

std::string gameplaySceneName(int restaurant) {
    // Restaurants 0, 1 and 2 share the plain name, as does any number outside the list. The
    // strings are keys used for both registering and loading, so their spelling must not be
    // changed in one place only.
    switch (restaurant) {
        case 3: return "GamePlay Little Inida";
        case 4: return "GamePlay Dubai";
        case 5: return "GamePlay ThaiLand";
        default: return "GamePlay";
    }
}

void registerGameplayScenes(eng::World& world) {
    // One number for each distinct name. All four use the same builder, which learns the
    // restaurant from ItemsEconomy and not from the scene's name.
    for (int r : {0, 3, 4, 5}) world.registerScene(gameplaySceneName(r), buildGameplayScene);
}

namespace {

template <class T>
void ensureService(const char* name) {
    // An existing service is kept with its state, so calling this again before each level does no
    // harm to it.
    if (T::instance()) return;
    // One object per service: a later duplicate destroys its own object only.
    eng::world().activeScene().createRoot(name).addComponent<T>();
}

// Waits one frame, so the services made just before have started (the economy store reads
// the level table then), selects the job and loads its scene.
class LevelDirectStarter : public eng::Component {
    ENG_COMPONENT(LevelDirectStarter)
public:
    // Set by startLevelDirect right after the component is added. That is early enough, because
    // begin() reads them only after waiting a frame.
    int level = 1;
    int job = 1;
    void start() override { startRoutine(begin()); }
    bool wantsUpdate() const override { return false; }

private:
    eng::Routine begin() {
        co_await eng::nextFrame();
        auto* eco = ItemsEconomy::instance();
        if (!eco) co_return;
        // The job is selected before gpNumber is read, since that number decides which scene is
        // loaded and, inside it, which kitchen is built.
        eco->initializeData(level, job);
        eng::world().loadScene(gameplaySceneName(eco->gpNumber));
    }
};

}  // namespace

void ensureLevelServices() {
    // Creates whichever of these services are missing, in the active scene and in this order.
    ensureService<ItemsEconomy>("ItemsEconomy");
    ensureService<ProductsGame>("ProductsGame");
    ensureService<SoundManager>("SoundManager");
    ensureService<achievementManager>("achievementManager");
    ensureService<DailyTaskManager>("DailyTaskManager");
}

// Starts a job without going through the menu. It only prepares the start and returns at once; the
// scene is loaded a frame later by the starter, so callers must let the engine run before looking
// for the level.
void startLevelDirect(int level, int job) {
    auto& world = eng::world();
    // The four gameplay scenes are registered together, so finding this one means the others are
    // there too.
    if (!world.hasScene("GamePlay")) registerGameplayScenes(world);
    ensureLevelServices();
    auto& starter = world.activeScene().createRoot("LevelDirectStarter").addComponent<LevelDirectStarter>();
    starter.level = level;
    starter.job = job;
}

// Finds the manager by its root's name, which must stay the one used in buildGameplayScene.
// Returns null without an engine or when the active scene is not a level.
GameManager* currentGameManager() {
    if (!eng::Engine::exists()) return nullptr;
    auto* root = eng::world().activeScene().find("GameManager");
    return root ? root->getComponent<GameManager>() : nullptr;
}

void addGameplayProbes(eng::ScenarioRunner& runner) {
    // Turns a small reader into a probe. The manager is looked up at each reading, so the probes
    // survive a change of level, and they answer \"none\" outside one.
    auto value = [](auto read) {
        return [read] {
            GameManager* gm = currentGameManager();
            return gm ? std::to_string(read(*gm)) : std::string("none");
        };
    };
    runner.addProbe("level.customersSent", value([](GameManager& gm) { return gm.customerCounter; }));
    runner.addProbe("level.customersLeft", value([](GameManager& gm) { return gm.customersInOut; }));
    runner.addProbe("level.currentCoins", value([](GameManager& gm) { return gm.currentCoins; }));
    runner.addProbe("level.coinsEarned", value([](GameManager& gm) { return gm._coinsEarned; }));
    runner.addProbe("level.seated", value([](GameManager& gm) {
                        return gm.customerManager ? static_cast<int>(gm.customerManager->customerOnTableList.size()) : 0;
                    }));
    // Per seat (1 to 6): the seated customer's open orders ("A1 B2", "none" for an empty seat),
    // its patience left in seconds and whether it is angry.
    for (int n = 1; n <= 6; ++n) {
        // Gives the customer waiting on seat n, or null. Seat numbers start at 1 and the list at
        // 0, hence n - 1. An occupied seat whose customer is not waiting, for example one not yet
        // ready to be served, counts as empty for all three probes.
        auto seated = [n]() -> Customer* {
            GameManager* gm = currentGameManager();
            if (!gm || !gm->customerManager) return nullptr;
            auto& seats = gm->customerManager->customerStayPosition;
            if (static_cast<int>(seats.size()) < n || !seats[static_cast<size_t>(n - 1)]) return nullptr;
            auto* seat = seats[static_cast<size_t>(n - 1)].get();
            Customer* c = seat->isOccupied ? seat->customerHoldingSpace.get() : nullptr;
            return c && c->isWaiting ? c : nullptr;
        };
        const std::string seat = "seat." + std::to_string(n);
        runner.addProbe(seat + ".orders", [seated] {
            Customer* c = seated();
            if (!c) return std::string("none");
            std::string out;
            for (auto& id : c->orderID) out += (out.empty() ? "" : " ") + id;
            // A waiting customer with no open orders also reads \"none\", so this probe alone
            // cannot tell it from an empty seat.
            return out.empty() ? std::string("none") : out;
        });
        runner.addProbe(seat + ".patience", [seated] {
            Customer* c = seated();
            // Rounded up, so 0.2 seconds left still reads \"1\" and \"0\" appears only when no
            // patience is left.
            return c ? std::to_string(static_cast<int>(std::ceil(c->timeOfCustomer))) : std::string("none");
        });
        runner.addProbe(seat + ".angry", [seated] {
            Customer* c = seated();
            return c ? std::string(c->isAngery ? "1" : "0") : std::string("none");
        });
    }
    // The first matching state wins, so the order is part of the result. \"offer\" means the game
    // counts as completed while none of the three verdicts above holds yet. The strings are the
    // ones JobResult::verdict lists, so both must be kept alike.
    runner.addProbe("level.verdict", [] {
        GameManager* gm = currentGameManager();
        if (!gm) return std::string("none");
        if (gm->hasBonusLevelEnded()) return std::string("bonus over");
        if (gm->hasLevelFailed()) return std::string("failed");
        if (gm->isSucceeded) return std::string("won");
        if (gm->isGameCompleted) return std::string("offer");
        return std::string("running");
    });
}
