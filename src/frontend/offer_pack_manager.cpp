/*
 * Picks an offer pack for the menu's offer button, runs the packs' pop-ups, and keeps the
 * offer-dialog table on the device. A pack that has closed asks its manager for a new pick, so the
 * button is bound again after each close. Apart from that, the table is copied once from a
 * resource to a data file and read from the file on later starts, with a stored flag choosing the
 * path. Both paths end by setting isReady, even if no table could be read.
 */
#include "frontend/offer_pack_manager.h"

#include "core/dialog_tweens.h"
#include "core/game_constants.h"
#include "frontend/menu_hooks.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/remote_values.h"

// ---------------------------------------------------------------- the manager

void OfferPackManager::showAvailabeOfferPack(bool isComingFromGamePlay) {
    const bool seasonal = RemoteValues::Instance().getRemoteValue("ShowChristmasPacks").BooleanValue();
    // Despite their names, these lists hold indices into the pack lists, not lengths.
    const auto& list = seasonal ? christmasPackLength : offerPackLength;
    const auto& packs = seasonal ? christmasPacks : offerPacks;
    // Without this each call would add another listener, and one click would open several packs.
    if (offerButton) offerButton->removeAllListeners();
    // An empty pick list leaves the button hidden rather than bound to nothing.
    std::vector<int> valid;
    // Keeps only indices that are in range and lead to an existing pack: with two packs, the list
    // 0, 3, -1 leaves just 0.
    for (int i : list)
        if (i >= 0 && static_cast<size_t>(i) < packs.size() && packs[static_cast<size_t>(i)]) valid.push_back(i);
    if (valid.empty()) {
        bound_.reset();
        if (offerButton) offerButton->gameObject().setActive(false);
        return;
    }
    // Relies on range() leaving out its upper bound: three valid entries must give 0, 1 or 2.
    const int index = eng::random().range(0, static_cast<int>(valid.size()));
    bound_ = packs[static_cast<size_t>(valid[static_cast<size_t>(index)])];
    if (isComingFromGamePlay) bound_->showOfferPack();
    if (offerButton) {
        // The listener holds its own Ref, so it does not depend on bound_ or on this manager, and
        // a pack destroyed meanwhile is simply not shown.
        eng::Ref<OfferPack> pack = bound_;
        offerButton->addListener([pack] {
            if (pack) pack->showOfferPack();
        });
        offerButton->gameObject().setActive(true);
    }
}

// The pick made here may not last: each pack closed below asks its manager for another one when
// its animation ends.
void OfferPackManager::closeOfferPack() {
    showAvailabeOfferPack(false);
    for (auto& p : offerPacks)
        if (p) p->closePack();
}

// ---------------------------------------------------------------- one pop-up

// A pop-up also shows after a lost level, over a game that stands still: its animations run
// on unscaled time, or it would never finish opening or closing there.
void OfferPack::showOfferPack() {
    dialog::show(gameObject());
    hooks::play(hooks::Sfx::PopUp);
    dialog::open(gameObject()).setIgnoreTimeScale(true);
}

void OfferPack::clickOnCrossButton() {
    hooks::play(hooks::Sfx::Button);
    closePack();
}

void OfferPack::closePack() {
    hooks::play(hooks::Sfx::PopUp);
    // The work below runs when the animation is over, by which time the pack may be destroyed;
    // hence the Ref and the test.
    eng::Ref<OfferPack> self(this);
    dialog::scaleTwice(gameObject(), 1.1f, 0.05f, 0.3f, 0.1f, [self] {
        if (!self) return;
        self->gameObject().setActive(false);
        if (auto* p = self->gameObject().parent()) p->setActive(false);
        // Comes last, after the pack is hidden, and binds the button to a fresh pick without
        // opening it.
        if (self->offerPackManager) self->offerPackManager->showAvailabeOfferPack(false);
    }).setIgnoreTimeScale(true);
}

// ---------------------------------------------------------------- the offer-dialog table

void to_json(eng::Json& j, const DialogBase& d) {
    // The keys must match those read in dialogBaseFrom(); a key changed on one side only would
    // lose that field on the next load.
    j = eng::Json::object();
    j["isEnabled"] = d.isEnabled;
    j["OfferId"] = d.OfferId;
    j["Sku"] = d.Sku;
    j["offerimglink"] = d.offerimglink;
    j["Items"] = eng::Json::array();
    for (auto& i : d.Items) j["Items"].push_back(eng::Json{{"key", i.key}, {"value", i.value}});
}

// Anything but an object gives a default record. Entries of Items that are not objects are
// skipped, so one bad entry does not cost the others.
DialogBase dialogBaseFrom(const eng::Json& j) {
    DialogBase d;
    if (!j.is_object()) return d;
    d.isEnabled = eng::json::getBool(j, "isEnabled");
    d.OfferId = eng::json::getInt(j, "OfferId");
    d.Sku = eng::json::getString(j, "Sku");
    d.offerimglink = eng::json::getString(j, "offerimglink");
    if (auto* items = eng::json::getMember(j, "Items"); items && items->is_array())
        for (auto& e : *items)
            if (e.is_object()) d.Items.push_back({eng::json::getString(e, "key"), eng::json::getInt(e, "value")});
    return d;
}

namespace {
bool parseInto(const std::string& text, DialogBase& out, std::string_view what) {
    auto doc = eng::json::parse(text, what);
    if (!doc || !doc->is_object()) {
        eng::logWarning("OfferManager: " + std::string(what) + " does not parse; the offer table is unchanged");
        return false;
    }
    // Assigned only once the text has proved to be an object, so a failed parse keeps the earlier
    // table.
    out = dialogBaseFrom(*doc);
    return true;
}
std::string filePath() { return eng::files::dataPath(OfferManager::kFileName); }
}  // namespace

void OfferManager::start() { startRoutine(waitThenLoad()); }

eng::Routine OfferManager::waitThenLoad() {
    co_await eng::wait(kDelaySeconds);
    getLatestData();
}

void OfferManager::getLatestData() {
    if (eng::prefs().getInt(GameConstants::isDataLoadedForOfferItems, 0) != 0) {
        LoadAchievementsData();
        return;
    }
    // Has to run before the write, which takes its text from dataAsJson.
    LoadAndStorDataToDevice();
    // A failed write leaves the flag at 0, so the next start copies the resource again.
    if (writeDataOnNewCreateFile()) eng::prefs().setInt(GameConstants::isDataLoadedForOfferItems, 1);
}

void OfferManager::LoadAndStorDataToDevice() {
    if (auto text = eng::files::loadResource("Offer")) {
        dataAsJson = *text;
        parseInto(dataAsJson, item_data, "the \"Offer\" resource");
    } else {
        eng::logError("OfferManager: no \"Offer\" resource");
    }
    isReady = true;
}

bool OfferManager::writeDataOnNewCreateFile() {
    // Empty means the resource was not found; returning false keeps the caller from setting the
    // flag.
    if (dataAsJson.empty()) return false;
    if (!eng::files::writeAtomic(filePath(), dataAsJson)) {
        eng::logWarning("OfferManager: could not write " + std::string(kFileName) + "; it is copied again next start");
        return false;
    }
    return true;
}

void OfferManager::LoadAchievementsData() {
    if (eng::files::exists(filePath())) {
        dataAsJson = eng::files::readText(filePath());
        parseInto(dataAsJson, item_data, kFileName);
    } else {
        eng::debugLog("Cannot find file!");
    }
    // Set in the missing-file case too, so it means the attempt is over, not that a table was
    // loaded.
    isReady = true;
}

// Writes the table as to_json() builds it, so keys unknown to DialogBase are dropped, whereas the
// first copy stores the resource text unchanged.
void OfferManager::saveData() {
    if (!eng::files::writeAtomic(filePath(), eng::Json(item_data).dump()))
        eng::logWarning("OfferManager: could not save " + std::string(kFileName));
}
