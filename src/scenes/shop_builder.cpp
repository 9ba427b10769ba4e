/*
 * Builds the shop dialog, the why-ads dialog, the offer pop-ups and the shop button as trees of
 * objects. Small helpers make one picture, label or button, card helpers combine them, and the
 * page functions lay the cards out. Labels and panels whose content changes later are stored in
 * fields of Shop and OfferPackManager, so those classes can write to them without searching the
 * tree. Names and prices are read from InAppPurchasing during the build, and taps reach the Shop
 * through call(). buildShop has to run first, because the why-ads dialog and the pop-ups need the
 * Shop it returns.
 */
#include "scenes/shop_builder.h"

#include <string>

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "progression/boosts.h"
#include "progression/level_manager.h"
#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "frontend/offer_pack_manager.h"
#include "frontend/shop.h"
#include "frontend/timer_on_offer.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/in_app_purchasing.h"

namespace shop_builder {
namespace {
using eng::GameObject;
using eng::Vec2;
using GC = GameConstants;

const eng::Color kInk = eng::Color::rgb(74, 46, 24);
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kOfferRed = eng::Color::rgb(208, 48, 42);
// An overlay of the full design size placed here covers the screen only if its parent has its
// origin at the screen's corner.
constexpr Vec2 kCentre{eng::kDesignWidth / 2, eng::kDesignHeight / 2};
constexpr Vec2 kCard{250, 200};
// Columns lie 270 apart and cards are 250 wide, which leaves gaps of 20. The outer edges fall at
// -530 and 530, inside a page that is 1100 wide.
constexpr float kColumns[] = {-405, -135, 135, 405};
constexpr float kRows[] = {-105, 115};

// Positions are relative to the parent, and y grows downwards: a card's title sits at -80 and its
// buy button at 68.
GameObject& node(GameObject& parent, std::string name, Vec2 pos, Vec2 size) {
    auto& o = parent.addChild(std::move(name));
    o.localPosition = pos;
    o.size = size;
    return o;
}

// The overlays, the dialogs and the buttons pass true for taps, while plain artwork leaves it
// false.
GameObject& picture(GameObject& parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, bool taps = false) {
    auto& o = node(parent, std::move(name), pos, size);
    o.addComponent<eng::Image>(std::move(sprite), taps);
    return o;
}

// A label with a localized text, shown anew when the player changes the language; an empty
// key is a label code fills.
eng::Text& words(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string_view key, float fontSize,
                 eng::Color color = kInk, bool bold = false) {
    auto& o = node(parent, std::move(name), pos, size);
    // The label holds its key until it first shows; the key's text is looked up then.
    auto& t = o.addComponent<eng::Text>(std::string(key), fontSize);
    t.color = color;
    t.bold = bold;
    // Without a key there is no LocalizedText, so the caller may write the text itself or attach a
    // LocalizedText with its own pattern, as buildOfferPacks does.
    if (!key.empty()) o.addComponent<LocalizedText>().text = &t;
    return t;
}

// A number label that code writes.
eng::Text& number(GameObject& parent, std::string name, Vec2 pos, Vec2 size, float fontSize, eng::Color color = kInk) {
    // The "0" stands until code writes a value through the reference kept by the caller. Wrapping
    // is off so a long number stays on one line.
    auto& t = node(parent, std::move(name), pos, size).addComponent<eng::Text>("0", fontSize);
    t.color = color;
    t.bold = true;
    t.wrap = false;
    return t;
}

// The action sits on the picture's object itself, and the caption becomes a child named "Label".
// With an empty caption no label is made, as for the close crosses.
GameObject& button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string sprite,
                   std::function<void()> fn, std::string caption = {}, float fontSize = 26) {
    auto& b = picture(parent, std::move(name), std::move(sprite), pos, size, true);
    b.addComponent<eng::Button>(std::move(fn));
    if (!caption.empty()) {
        // A caption with "{key}" parts is composed anew in each language; others are shown as they are.
        auto& l = b.addChild("Label");
        // One brace anywhere makes the whole caption a pattern: "{Buy}" is translated, while a
        // plain price goes in unchanged.
        const bool localized = caption.find('{') != std::string::npos;
        auto& t = l.addComponent<eng::Text>(localized ? LocalizedText::compose(caption) : caption, fontSize);
        if (localized) {
            auto& loc = l.addComponent<LocalizedText>();
            loc.text = &t;
            // The caption is moved only now because compose above still had to read it. The
            // pattern must keep its braces, or it could not be composed again in another language.
            loc.pattern = std::move(caption);
        }
        // The label gets the button's full size, so the caption is laid out over the same area as
        // the sprite.
        t.gameObject().size = size;
        t.color = kWhite;
        t.bold = true;
        t.outlineWidth = 2;
        t.outline = eng::Color::rgb(40, 70, 30);
    }
    return b;
}

// Turns an action on the shop into a button callback. The Ref is tested at each tap, so a button
// that outlives the shop does nothing. The action is copied into the callback, so lambdas passed
// here should capture loop counters by value.
template <class Fn>
std::function<void()> call(Shop& shop, Fn fn) {
    eng::Ref<Shop> ref(&shop);
    return [ref, fn] {
        if (ref) fn(*ref);
    };
}

// A product that is not found shows "?", so its button still gets a caption. The price is copied
// into the label during the build and does not follow later changes.
std::string priceOf(std::string_view id) {
    const SKU* s = InAppPurchasing::instance().find(id);
    return s ? s->price : std::string("?");
}
// An unknown product falls back to its id, which keeps the title from being empty and shows which
// product is absent.
std::string nameOf(std::string_view id) {
    const SKU* s = InAppPurchasing::instance().find(id);
    return s ? s->name : std::string(id);
}

// An offer's look on a card: the red line over the old value and the panel for the new one,
// both hidden until an offer shows them. The caller fills the panel, then adds its countdown.
template <class Holder>
GameObject& offerPanel(GameObject& card, Vec2 strikeAt, Vec2 strikeSize, Vec2 panelAt, Vec2 panelSize, Holder& h) {
    // The line is a child of the card and not of the panel, since it crosses the old value. It
    // therefore has to be hidden separately.
    h.CutLine = &picture(card, "CutLine", "shop_strike", strikeAt, strikeSize);
    h.CutLine->setActive(false);
    return picture(card, "NewPanel", "shop_offer_panel", panelAt, panelSize);
}

// The countdown that ends the offer and hides the panel and the line again.
template <class Holder>
void offerCountdown(GameObject& panel, Vec2 at, Vec2 size, float fontSize, Holder& h) {
    auto& timer = number(panel, "Timer", at, size, fontSize, kWhite);
    // Removes the "0" that number() puts in, so the countdown is blank until it is written.
    timer.text.clear();
    auto& t = timer.gameObject().addComponent<TimerOnOffer>();
    // Copies the line stored by offerPanel, so offerPanel must already have run for the same
    // holder.
    t.CutLine = h.CutLine;
    t.NewPanel = &panel;
    h._timer = &t;
    h.NewPanel = &panel;
    // offerPanel returns the panel still active, and this is where it gets hidden. A panel that
    // never passes through here would show from the start.
    panel.setActive(false);
}

// The single-value form of an offer. Inside the panel, which spans -112 to 112, the new value
// takes -106 to -6, the clock -8 to 16 and the countdown 17 to 107. A wider value needs the other
// two moved.
void offerParts(GameObject& card, Vec2 oldAt, float strikeWidth, Vec2 panelAt, SimplePackTextHolder& h) {
    auto& panel = offerPanel(card, oldAt, {strikeWidth, 5}, panelAt, {224, 38}, h);
    h.newHolder = &number(panel, "NewValue", {-56, 0}, {100, 34}, 28, kWhite);
    picture(panel, "Clock", "shop_timer", {4, 0}, {24, 24});
    offerCountdown(panel, {62, 0}, {90, 30}, 20, h);
}

// Slots count from 0, left to right and then down, four to a row. Slot 6 gives column 6 % 4 = 2
// and row 6 / 4 = 1, so the card lands at (135, 115). Slots above 7 would read past kRows.
GameObject& card(GameObject& page, std::string name, int slot, std::string_view titleKey, std::string sprite = "shop_card") {
    auto& c = picture(page, std::move(name), std::move(sprite), {kColumns[slot % 4], kRows[slot / 4]}, kCard);
    words(c, "Title", {0, -80}, {236, 30}, titleKey, 22, kInk, true);
    return c;
}

// The price goes through the caption rule of button(), so it must hold no "{" if it is to appear
// unchanged.
void priceButton(GameObject& c, std::string price, std::function<void()> fn) {
    button(c, "Buy", {0, 68}, {170, 46}, "shop_price", std::move(fn), std::move(price), 26);
}

// One card selling a single amount of coins or gems. The holder receives the old value, the new
// value and the offer parts; the amounts themselves are not written here. The slot counts from 0
// but the object name from 1, so slot 0 becomes "Pack1".
void amountPack(GameObject& page, int slot, std::string_view id, std::string icon, std::string_view amountSprite,
                SimplePackTextHolder& h, std::function<void()> buy) {
    auto& c = card(page, "Pack" + std::to_string(slot + 1), slot, nameOf(id));
    picture(c, "Icon", std::move(icon), {-70, -30}, {60, 60});
    picture(c, "Unit", std::string(amountSprite), {78, -30}, {30, 30});
    h.oldHolder = &number(c, "OldValue", {10, -30}, {120, 40}, 32);
    // The strike line gets the same centre as the old value, (10, -30), so that it crosses the
    // number. Move both together.
    offerParts(c, {10, -30}, 100, {0, 16}, h);
    priceButton(c, priceOf(id), std::move(buy));
}

// ---------------------------------------------------------------- pages

void coinsPage(GameObject& page, Shop& shop) {
    // Pack numbers start at 1 for the ids and the click handler, while slots and coinPacks start
    // at 0. Pack 6 thus uses coinPacks[5] and slot 5, the second card of the lower row. The
    // holders are passed by reference, so coinPacks must already have six entries.
    for (int i = 1; i <= 6; ++i)
        amountPack(page, i - 1, Shop::coinPackId(i), "shop_coins_pile", "coin", shop.coinPacks[static_cast<size_t>(i - 1)],
                   call(shop, [i](Shop& s) { s.clickOnBuyCoinsPacks(i); }));
    // Slot 6 is the first one free after the six packs.
    auto& video = card(page, "FreeCoins", 6, "Free coins", "shop_card_gold");
    picture(video, "Icon", "shop_video", {-60, -28}, {60, 60});
    auto& amount = number(video, "Amount", {30, -28}, {120, 40}, 32);
    // Built from the shop's constant, so the label follows when that number changes.
    amount.text = "+" + std::to_string(Shop::kVideoCoins);
    picture(video, "Coin", "coin", {98, -28}, {30, 30});
    button(video, "Watch", {0, 68}, {190, 46}, "button_green", call(shop, [](Shop& s) { s.clickOnGetFreeCoins(); }),
           "{Watch video}", 24);
}

// The same numbering as on the coins page, but without a video card, so slots 6 and 7 stay empty.
void gemsPage(GameObject& page, Shop& shop) {
    for (int i = 1; i <= 6; ++i)
        amountPack(page, i - 1, Shop::gemsPackId(i), "shop_gems_pile", "gem", shop.gemsPacks[static_cast<size_t>(i - 1)],
                   call(shop, [i](Shop& s) { s.clickOnBuyGemsPacks(i); }));
}

// This order decides which icon stands over which entry of the boost count lists. It differs from
// the boost numbers of the boosts page: instant cooking is last here but has number 2 there.
constexpr const char* kBoostIcons[] = {"boost_no_burn", "boost_no_angry", "boost_double_coins", "boost_instant_cook"};

// Fills all eight slots: two coin-and-gem packs, three boost packs, then mega, daily reward and ad
// removal. OfferStuff needs at least five entries, and entry i belongs to offer pack i + 1.
void packsPage(GameObject& page, Shop& shop) {
    // Coins-and-gems packs.
    for (int i = 0; i < 2; ++i) {
        auto& h = shop.OfferStuff[static_cast<size_t>(i)];
        const std::string id = Shop::offerPackId(i + 1);
        auto& c = card(page, "Offer" + std::to_string(i + 1), i, nameOf(id), "shop_card_gold");
        picture(c, "Coin", "coin", {-100, -36}, {30, 30});
        h.OldOfferCoins = &number(c, "OldCoins", {-48, -36}, {80, 34}, 26);
        picture(c, "Gem", "gem", {20, -36}, {30, 30});
        h.OldOfferGems = &number(c, "OldGems", {68, -36}, {70, 34}, 26);
        // One line strikes both old amounts: centred at -10 and 210 wide, it runs from -115 to 95,
        // across the coins and into the gems value.
        auto& panel = offerPanel(c, {-10, -36}, {210, 5}, {0, 10}, {236, 44}, h);
        picture(panel, "Coin", "coin", {-104, 0}, {18, 18});
        h.NewOfferCoins = &number(panel, "NewCoins", {-68, 0}, {60, 28}, 18, kWhite);
        picture(panel, "Gem", "gem", {-24, 0}, {18, 18});
        h.NewOfferGems = &number(panel, "NewGems", {8, 0}, {44, 28}, 18, kWhite);
        offerCountdown(panel, {76, 0}, {80, 30}, 18, h);
        // The lambda captures this copy, so each button keeps its own pack number after the loop
        // has moved on.
        const int n = i + 1;
        priceButton(c, priceOf(id), call(shop, [n](Shop& s) { s.clickOnPacks(n); }));
    }
    // Boost packs: one count per boost kind.
    for (int i = 2; i < 5; ++i) {
        auto& h = shop.OfferStuff[static_cast<size_t>(i)];
        const std::string id = Shop::offerPackId(i + 1);
        auto& c = card(page, "Offer" + std::to_string(i + 1), i, nameOf(id));
        for (int k = 0; k < 4; ++k) {
            // Gives -84, -28, 28 and 84, which centres the four icons on the card.
            const float x = -84.f + 56.f * static_cast<float>(k);
            picture(c, "Boost" + std::to_string(k), kBoostIcons[k], {x, -44}, {34, 34});
            // Appending in the order of k keeps entry k under icon k. This holds only if the list
            // was empty before, so a shop's pages must be built once.
            h.OldOfferBoosts.emplace_back(&number(c, "Old" + std::to_string(k), {x, -16}, {50, 24}, 20));
        }
        auto& panel = offerPanel(c, {0, -16}, {210, 4}, {0, 20}, {236, 36}, h);
        // The new counts sit at -100, -60, -20 and 20, closer together than the old ones, to leave
        // the right side to the countdown. They do not line up with the icons above.
        for (int k = 0; k < 4; ++k)
            h.NewOfferBoosts.emplace_back(
                &number(panel, "New" + std::to_string(k), {-100.f + 40.f * static_cast<float>(k), 0}, {40, 28}, 20, kWhite));
        offerCountdown(panel, {72, 0}, {90, 30}, 20, h);
        const int n = i + 1;
        priceButton(c, priceOf(id), call(shop, [n](Shop& s) { s.clickOnPacks(n); }));
    }
    // The amounts of this pack are part of the text key and are not read from the product. If the
    // contents change, the key and its translations must change too.
    auto& mega = card(page, "MegaPack", 5, nameOf(GC::megaPurchase), "shop_card_gold");
    picture(mega, "Icon", "shop_mega", {-80, -26}, {56, 56});
    words(mega, "Contents", {30, -26}, {160, 64}, "10000 coins and 10 of each boost", 20);
    priceButton(mega, priceOf(GC::megaPurchase), call(shop, [](Shop& s) { s.purchaseMegaOffer(); }));
    auto& daily = card(page, "DailyRewardPack", 6, nameOf(GC::_subSciptionOffer));
    picture(daily, "Icon", "shop_calendar", {-80, -26}, {56, 56});
    words(daily, "Contents", {30, -26}, {160, 64}, "1000 coins and 2 of each boost", 20);
    priceButton(daily, priceOf(GC::_subSciptionOffer), call(shop, [](Shop& s) { s.purchaseSubscription(); }));
    auto& ads = card(page, "RemoveAds", 7, nameOf(GC::removeAds));
    picture(ads, "Icon", "shop_no_ads", {-80, -26}, {56, 56});
    words(ads, "Contents", {30, -26}, {160, 64}, "No more ads, for good", 20);
    button(ads, "Buy", {0, 68}, {170, 46}, "shop_price", call(shop, [](Shop& s) { s.clickOnRemoveAdsButton(); }),
           priceOf(GC::removeAds), 26);
    // Found by name, so renaming the button above would break this link. The shop gets the button
    // and not the whole card.
    shop.removeAdsButton = ads.find("Buy");
}

void boostsPage(GameObject& page, Shop& shop) {
    // The pointers to members let one loop fill a different pair of Shop fields for each boost.
    struct Row {
        int boostNumber;
        const char* sprite;
        std::string_view nameKey;
        SimplePackTextHolder Shop::*holder;
        eng::Ref<eng::Text> Shop::*counter;
    };
    // The row order sets the columns from left to right, and boostNumber is what BoostPurchase
    // receives. Reordering rows moves cards without changing what they sell, as long as each row
    // stays whole.
    const Row rows[] = {
        {1, "boost_no_burn", "No burning", &Shop::Unburnt, &Shop::stoveBoostCounter},
        {2, "boost_instant_cook", "Instant cooking", &Shop::InstantCook, &Shop::instantBoostCounter},
        {3, "boost_no_angry", "No angry customers", &Shop::AngryCustomer, &Shop::customerBoostCounter},
        {4, "boost_double_coins", "Double coins", &Shop::DoubleCoins, &Shop::doubleCoinsBoostCounter},
    };
    for (size_t i = 0; i < 4; ++i) {
        const Row& r = rows[i];
        // These cards are 380 high and stand in a single row at y 0, so card() with its two rows
        // is not used.
        auto& c = picture(page, "Boost" + std::to_string(r.boostNumber), "shop_card", {kColumns[i], 0}, {250, 380});
        words(c, "Title", {0, -160}, {236, 56}, r.nameKey, 24, kInk, true);
        picture(c, "Icon", r.sprite, {0, -80}, {96, 96});
        words(c, "StockCaption", {-20, -10}, {150, 30}, "In stock:", 22);
        // Plain member access binds tighter than .*, so this reads as shop.*(r.counter) and stores
        // the label in the field the row names.
        shop.*r.counter = &number(c, "Stock", {70, -10}, {60, 30}, 24);
        auto& h = shop.*r.holder;
        picture(c, "Gem", "gem", {-50, 40}, {32, 32});
        h.oldHolder = &number(c, "OldPrice", {10, 40}, {90, 36}, 30);
        offerParts(c, {10, 40}, 80, {0, 86}, h);
        const int n = r.boostNumber;
        // The price in gems stands above the button, so the caption is a translated word and not a
        // store price.
        button(c, "Buy", {0, 148}, {170, 50}, "button_green", call(shop, [n](Shop& s) { s.BoostPurchase(n); }),
               "{Buy}", 28);
    }
}

}  // namespace

// p.dialogs must not be null, since it is dereferenced at once. The manager pointers are passed on
// as they are, and a missing onClose just makes the cross do nothing.
Shop& buildShop(const Placement& p) {
    auto& ov = picture(*p.dialogs, "ShopOverlay", "dim", kCentre, {eng::kDesignWidth, eng::kDesignHeight}, true);
    auto& dlg = picture(ov, p.dialogName, "panel", {0, 22}, {1140, 640}, true);
    auto& shop = dlg.addComponent<Shop>();
    shop.gameManager = p.gameManager;
    shop.levelManager = p.levelManager;
    shop.boostManager = p.boostManager;
    words(dlg, "Heading", {0, -282}, {400, 56}, "Shop", 44, kInk, true);
    // The callback outlives this call, so it keeps its own copy of onClose and a Ref to the
    // dialog, not a reference to the Placement.
    eng::Ref<GameObject> dlgRef(&dlg);
    auto onClose = p.onClose;
    button(dlg, "Close", {536, -286}, {64, 64}, "cross", [dlgRef, onClose] {
        if (dlgRef && onClose) onClose(*dlgRef);
    });
    const std::string_view tabs[] = {"Coins", "Gems", "Packs", "Boosts"};
    auto& pages = node(dlg, "Pages", {0, 40}, {1100, 460});
    // Tab i and page i are appended in the same pass, so coinsAndGemsImages[i] and gemsAndCoins[i]
    // belong together. The tabs sit at -345, -115, 115 and 345. Page 0 starts open, matching the
    // "on" sprite of its tab.
    for (int i = 0; i < 4; ++i) {
        auto& tab = button(dlg, "Tab" + std::to_string(i), {-345.f + 230.f * static_cast<float>(i), -218}, {220, 56},
                           i == 0 ? "shop_tab_on" : "shop_tab_off", call(shop, [i](Shop& s) { s.clickOnEnableMode(i); }),
                           "{" + std::string(tabs[i]) + "}", 28);
        shop.coinsAndGemsImages.emplace_back(tab.getComponent<eng::Image>());
        auto& page = node(pages, "Page" + std::to_string(i), {}, {1100, 460});
        shop.gemsAndCoins.emplace_back(&page);
        page.setActive(i == 0);
    }
    // The pages are fetched by child index, which works because the loop above made them in tab
    // order and added nothing else under "Pages".
    coinsPage(*pages.child(0), shop);
    gemsPage(*pages.child(1), shop);
    packsPage(*pages.child(2), shop);
    boostsPage(*pages.child(3), shop);
    shop.loadingInappText = &words(dlg, "AdsNote", {0, 290}, {900, 34}, "Any purchase also removes the ads.", 24,
                                   eng::Color::rgb(150, 60, 30));
    // Dialog and overlay are switched off separately, so opening the shop means activating both.
    dlg.setActive(false);
    ov.setActive(false);
    return shop;
}

void buildWhyAdsDialog(GameObject& dialogs, Shop& shop) {
    auto& ov = picture(dialogs, "WhyAdsOverlay", "dim", kCentre, {eng::kDesignWidth, eng::kDesignHeight}, true);
    auto& dlg = picture(ov, "WhyAdsDialogue", "panel", {}, {600, 400}, true);
    words(dlg, "Heading", {0, -140}, {500, 56}, "Why ads?", 40, kInk, true);
    picture(dlg, "Icon", "shop_no_ads", {0, -70}, {72, 72});
    words(dlg, "Text", {0, 20}, {520, 100}, "Ads keep Six Kitchens free. Remove them for good, or buy any pack.", 26);
    // The caption is one pattern: the part in braces is translated, and the price behind it stays
    // as it is in each language.
    button(dlg, "RemoveAds", {0, 130}, {300, 64}, "button_green", call(shop, [](Shop& s) { s.clickOnRemoveAdsButton(); }),
           "{Remove ads}  " + priceOf(GC::removeAds), 26);
    button(dlg, "Close", {270, -170}, {60, 60}, "cross", call(shop, [](Shop& s) { s.clickOnCloseButtonOfWhyAds(); }));
    dlg.setActive(false);
    ov.setActive(false);
    // The shop gets the dialog, not its overlay; the overlay is the dialog's parent.
    shop.removeAdsDialogue = &dlg;
}

namespace {
// packNumber selects the product and is sent on a purchase. It is not an index: the table lists
// pack 8 before pack 7. seasonal decides which of the manager's two lists takes the pop-up.
struct PopupDesign {
    int packNumber;
    const char* sprite;
    std::string_view headingKey;
    bool seasonal;
};
// The pop-ups of the regular set and the seasonal one.
const PopupDesign kPopups[] = {
    {1, "shop_coins_pile", "Special offer!", false}, {2, "shop_coins_pile", "Special offer!", false},
    {3, "offer_rocket", "Boost offer!", false},       {4, "offer_rocket", "Boost offer!", false},
    {5, "offer_rocket", "Boost offer!", false},       {6, "offer_rocket", "Boost offer!", false},
    {8, "offer_rocket", "Boost offer!", false},       {7, "offer_tree", "Winter feast!", true},
};

// Writes a pattern for LocalizedText::compose. A product with 500 coins and 20 gems gives "500
// {coins}  +  20 {gems}". Amounts of zero are left out, and a null product gives an empty pattern.
std::string contentsOf(const SKU* s) {
    if (!s) return {};
    std::string out;
    auto add = [&](std::string part) { out += (out.empty() ? "" : "  +  ") + part; };
    if (s->Coins > 0) add(std::to_string(s->Coins) + " {coins}");
    if (s->Gems > 0) add(std::to_string(s->Gems) + " {gems}");
    if (s->BoostCount > 0) add(std::to_string(s->BoostCount) + " {of each boost}");
    return out;
}
}  // namespace

// Makes one hidden pop-up per table row and registers it with the manager, then adds the button,
// hidden too. The products are read here, so they must be known before the call.
void buildOfferPacks(OfferPackManager& manager, GameObject& dialogs, Shop& shop, GameObject& buttonParent,
                     Vec2 buttonPos) {
    for (auto& d : kPopups) {
        const std::string id = Shop::offerPackId(d.packNumber);
        auto& ov = picture(dialogs, "OfferOverlay" + std::to_string(d.packNumber), "dim", kCentre,
                           {eng::kDesignWidth, eng::kDesignHeight}, true);
        auto& dlg = picture(ov, "OfferPack" + std::to_string(d.packNumber), "panel", {}, {600, 420}, true);
        auto& pack = dlg.addComponent<OfferPack>();
        pack.offerPackManager = &manager;
        words(dlg, "Heading", {0, -160}, {520, 56}, d.headingKey, 40, kOfferRed, true);
        words(dlg, "Name", {0, -110}, {520, 40}, nameOf(id), 30, kInk, true);
        picture(dlg, "Icon", d.sprite, {0, -30}, {110, 110});
        // The empty key keeps words() from adding a LocalizedText, because this label needs one
        // with a pattern instead of a key.
        auto& contents = words(dlg, "Contents", {0, 54}, {540, 40}, "", 28);
        auto& loc = contents.gameObject().addComponent<LocalizedText>();
        loc.text = &contents;
        loc.pattern = contentsOf(InAppPurchasing::instance().find(id));
        // Composed once by hand so the label has its text from the start.
        contents.text = LocalizedText::compose(loc.pattern);
        const int n = d.packNumber;
        button(dlg, "Buy", {0, 136}, {240, 66}, "shop_price", call(shop, [n](Shop& s) { s.clickOnPacks(n); }),
               priceOf(id), 30);
        eng::Ref<OfferPack> ref(&pack);
        button(dlg, "Close", {270, -180}, {60, 60}, "cross", [ref] {
            if (ref) ref->clickOnCrossButton();
        });
        dlg.setActive(false);
        ov.setActive(false);
        auto& list = d.seasonal ? manager.christmasPacks : manager.offerPacks;
        auto& pick = d.seasonal ? manager.christmasPackLength : manager.offerPackLength;
        // Stores the index the pack is about to get, so it must come before the append. With lists
        // that start empty, pack 8 is the seventh regular one and gets 6, while pack 7 gets 0 in
        // the seasonal list.
        pick.push_back(static_cast<int>(list.size()));
        list.emplace_back(&pack);
    }
    auto& b = picture(buttonParent, "OfferButton", "gift", buttonPos, {96, 96}, true);
    // The button gets no action here; the manager holds it from now on.
    manager.offerButton = &b.addComponent<eng::Button>();
    auto& caption = words(b, "Label", {0, 52}, {140, 30}, "Offer", 24, kWhite, true);
    caption.outlineWidth = 2;
    b.setActive(false);
}

GameObject& buildShopButton(GameObject& parent, Vec2 pos, std::function<void()> onClick) {
    auto& b = picture(parent, "ShopButton", "chip", pos, {170, 52}, true);
    b.addComponent<eng::Button>(std::move(onClick));
    picture(b, "Icon", "shop_cart", {-52, 0}, {40, 40});
    auto& t = words(b, "Label", {20, 0}, {110, 44}, "Shop", 28, kWhite, true);
    t.outlineWidth = 2;
    auto& marker = picture(b, "OfferMarker", "badge", {78, -22}, {30, 30});
    // The mark is written after the label is made with an empty key, so "!" is not treated as a
    // text to translate.
    words(marker, "Mark", {}, {30, 30}, "", 22, kWhite, true).text = "!";
    marker.setActive(false);
    return marker;
}

}  // namespace shop_builder
