/*
 * Builds the boost buttons and the dialogs their manager drives, and wires the two together.
 * buildBoostRow creates the manager first, because each button stores a pointer to it and is
 * entered in its list. buildBoostDialogs then takes that manager, fills its pointers to texts,
 * buttons and panels, and routes clicks back to it. Nothing here decides prices or stock; the
 * pieces are only placed and given their starting visibility.
 */
#include "scenes/boost_panel.h"

#include <string>
#include <string_view>

#include "progression/boosts.h"
#include "scenes/menu_blocks.h"

using namespace menu_blocks;

namespace {

// The array is read at boostNumber - 1, so its order must follow the boost numbers, not the places
// in the row.
struct BoostLook {
    std::string_view sprite, statement, unlockText, nameKey;
};
// By boost number 1 to 4.
constexpr BoostLook kLooks[] = {
    {"boost_no_burn", "This_Power_up_will_Not_let_anything_Burn", "Unlocks at level 10", "No burning"},
    {"boost_instant_cook", "This_Power_up_will_use_for_instant_cooking", "Unlocks at level 12", "Instant cook"},
    {"boost_no_angry", "This_Power_up_will_not_let_any_customer_get_angry", "Unlocks at level 14", "Happy guests"},
    {"boost_double_coins", "This_Power_up_will_give_you_double_coins", "Unlocks at level 15", "Double coins"},
};
// Distance between button centres. Slots 0 to 3 land at -228, -76, 76 and 228, centred on the row;
// the 148 wide name labels just fit within the step.
constexpr float kButtonStep = 152;

// B is the concrete boost class. It must provide design() and a boostNumber from 1 to 4 as soon as
// the component is added, since both are read straight away to name the object and pick its look.
template <class B>
void addBoost(GameObject& row, BoostsManager& bm, int slot) {
    auto& o = node(row, "Boost", {kButtonStep * (static_cast<float>(slot) - 1.5f), 0}, {88, 88});
    image(o, "boost_locked", true);
    B& boost = o.template addComponent<B>();
    o.name = std::string(boost.design().offerProduct);
    const BoostLook& look = kLooks[boost.boostNumber - 1];
    boost.changeImage = std::string(look.sprite);
    boost.textForStatemt = std::string(look.statement);
    boost.unlockReqString = std::string(look.unlockText);
    boost.boostsManager = &bm;
    // First child: the armed mark; second: the stock badge of an unlocked boost.
    auto& armed = picture(o, "Armed", "check", {34, -34}, {44, 44});
    armed.setActive(false);
    auto& unlocked = picture(o, "Stock", "badge", {36, 36}, {40, 40});
    auto& st = node(unlocked, "Count", {}, {40, 40});
    boost.textForNumberOfBoosts = &value(st, "+", 24, kWhite, 0);
    unlocked.setActive(false);
    // Added after the mark and the badge so that those two keep their places as first and second
    // child.
    label(o, "Name", look.nameKey, {0, 60}, {148, 28}, 19);
    o.addComponent<eng::Button>(call(boost, [](Boosts& b) { b.clickOnBoost(); }));
    // Filed by boost number, so the manager's list stays in number order even if the slots are
    // rearranged.
    bm.boosts[static_cast<size_t>(boost.boostNumber - 1)] = &boost;
}

}  // namespace

BoostsManager& buildBoostRow(GameObject& parent, Vec2 pos) {
    auto& row = node(parent, "Boosts", pos, {640, 110});
    auto& bm = row.addComponent<BoostsManager>();
    addBoost<StoveBoost>(row, bm, 0);
    addBoost<StoveInstantBoost>(row, bm, 1);
    addBoost<CustomerBoost>(row, bm, 2);
    addBoost<DoubleCoinsBoost>(row, bm, 3);
    return bm;
}

// Needs the manager that buildBoostRow returned. The texts start empty or with placeholder values.
void buildBoostDialogs(GameObject& popups, BoostsManager& bm) {
    auto& ov = overlay(popups, "BoostOverlay");
    auto& dlg = panel(ov, "BoostDialog", {620, 440});
    label(dlg, "Heading", "Boosts", {0, -170}, {400, 60}, 40);
    auto& st = node(dlg, "Statement", {0, -80}, {540, 90});
    bm.textForStatment = &text(st, "", 28);
    auto& info = node(dlg, "Price", {0, 20}, {300, 60});
    picture(info, "Gem", "gem", {-50, 0}, {52, 52});
    auto& pt = node(info, "Value", {30, 0}, {120, 56});
    bm.priceText = &value(pt, "0", 40, kInk, 0);
    bm.dialogueInformationPart = &info;
    auto& more = node(dlg, "MoreGems", {0, 80}, {520, 40});
    auto& mt = node(more, "Caption", {-40, 0}, {360, 40});
    text(mt, "Gems missing:", 26, kRed);
    auto& mv = node(more, "Value", {150, 0}, {100, 40});
    bm.textOfInformation = &value(mv, "", 28, kRed, 0);
    more.setActive(false);
    bm.moreCoinsRequiredObject = &more;
    // One handler serves three buttons lying on the same spot; only the buy button starts visible,
    // so just one of them can be clicked at first.
    auto ok = call(bm, [](BoostsManager& m) { m.clickOnOkButton(); });
    bm.buyBoostButton = &button(dlg, "BuyButton", {0, 160}, {240, 80}, "button_green", ok, "Buy", 34);
    bm.buyGemsButton = &button(dlg, "GetGemsButton", {0, 160}, {240, 80}, "button", ok, "Get gems", 30);
    bm.getFreeButton = &button(dlg, "FreeButton", {0, 160}, {240, 80}, "button_green", ok, "Free!", 34);
    bm.buyGemsButton->setActive(false);
    bm.getFreeButton->setActive(false);
    bm.bootsDialogue = &dlg;
    closeCross(dlg, call(bm, [](BoostsManager& m) {
                   // The panel is looked up through the manager at click time, hence the null
                   // test.
                   if (m.bootsDialogue) m.clickOnCrossButtn(*m.bootsDialogue);
               }));

    auto& iov = overlay(popups, "BoostInfoOverlay");
    auto& idlg = panel(iov, "BoostInfoDialog", {560, 300});
    label(idlg, "Heading", "Boosts", {0, -100}, {400, 60}, 40);
    auto& it = node(idlg, "Text", {0, 10}, {480, 100});
    bm.informationOfunlockItem = &text(it, "", 30);
    // A panel of its own, with a single text and a cross, so it has no buy buttons to hide.
    bm.dialogueInformation = &idlg;
    closeCross(idlg, call(bm, [](BoostsManager& m) {
                   if (m.dialogueInformation) m.clickOnCrossButtn(*m.dialogueInformation);
               }));
}

