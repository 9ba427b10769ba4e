/*
 * Holds the current language as one key-to-text table and pushes it into the labels. awake()
 * settles which instance lives, and attachScene() gathers the scene's labels and slides in the
 * language screen if no language is stored. start() or a language button then reaches
 * LoadLocalizedText, which parses, swaps the table, stores the choice and lets waitForLoadingData
 * refresh the labels. The static lookup() answers from that table once isLoad is set, and from a
 * separate early table before.
 */
#include "frontend/localization_manager.h"

#include "core/game_constants.h"
#include "frontend/consent.h"
#include "frontend/localized_text.h"
#include "frontend/main_menu_ui.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "services/service_text.h"

namespace {
using GC = GameConstants;

// The table of a resource's items: the first of two equal keys wins, so a later slip cannot
// overwrite a checked text.
void fill(const LocalizationData& data, std::string_view resource, std::unordered_map<std::string, std::string>& table) {
    for (auto& item : data.items)
        if (!table.emplace(item.key, item.value).second)
            eng::logWarning("Localization: key \"" + item.key + "\" occurs twice in " + std::string(resource));
}

// An unknown name gives an empty view and leaves index untouched. The view points into the
// constexpr kLanguages, so it stays valid.
std::string_view resourceOf(std::string_view fileName, int* index = nullptr) {
    for (size_t i = 0; i < LocalizationManager::kLanguages.size(); ++i)
        if (LocalizationManager::kLanguages[i].fileName == fileName) {
            if (index) *index = static_cast<int>(i);
            return LocalizationManager::kLanguages[i].resourceName;
        }
    return {};
}

template <class T>
T* findInScene() {
    if (!eng::Engine::exists()) return nullptr;
    for (auto& root : eng::world().activeScene().roots())
        if (auto* c = root->getComponentInChildren<T>(true)) return c;
    return nullptr;
}

// Slot 3 goes up with the language screen, and slots 0 to 2 are the panels it hides.
void setActive(MainMenuUI* ui, size_t i, bool on) {
    if (ui && i < ui->Objectsforchqange.size() && ui->Objectsforchqange[i]) ui->Objectsforchqange[i]->setActive(on);
}
}  // namespace

bool LocalizationManager::parse(std::string_view text, std::string_view resource, LocalizationData& out) {
    out.items.clear();
    auto doc = eng::json::parse(text, resource);
    const eng::Json* items = doc && doc->is_object() ? eng::json::getMember(*doc, "items") : nullptr;
    if (!items || !items->is_array()) return false;
    for (auto& e : *items) {
        if (!e.is_object()) continue;
        out.items.push_back({eng::json::getString(e, "key"), eng::json::getString(e, "value")});
    }
    // An empty list counts as a failure, which keeps LoadLocalizedText from swapping a good table
    // for nothing.
    return !out.items.empty();
}

LocalizationManager* LocalizationManager::instance() { return eng::SingleInstance<LocalizationManager>::instance(); }

void LocalizationManager::awake() {
    // The handover comes before attachScene() below, which runs on the surviving instance and
    // slides these very objects.
    LocalizationManager* held = instance();
    if (held && held != this) {
        // A later copy: its scene's language screen becomes the instance's, then it goes.
        held->PositionOfDialogue = PositionOfDialogue;
        held->selectLanguage = selectLanguage;
    }
    registered_ = eng::SingleInstance<LocalizationManager>::claim(*this);
    if (auto* m = instance()) m->attachScene();
}

void LocalizationManager::attachScene() {
    // The instance outlives scenes, so the labels of the last scene are dropped before this one's
    // are gathered.
    localText.clear();
    if (eng::Engine::exists()) {
        std::vector<LocalizedText*> found;
        for (auto& root : eng::world().activeScene().roots())
            if (root->activeSelf()) root->getComponentsInChildren(found);
        for (auto* t : found) localText.emplace_back(t);
    }
    mmu = findInScene<MainMenuUI>();
    if (eng::prefs().getInt(GC::isLanguageSelected, 0) != 0) {
        setActive(mmu.get(), 3, false);
    } else {
        hidePanels();
        slideIn();
    }
}

void LocalizationManager::hidePanels() {
    for (size_t i : {0u, 1u, 2u}) setActive(mmu.get(), i, false);
    setActive(mmu.get(), 3, true);
    panelsHidden_ = true;
}

void LocalizationManager::slideIn() {
    if (!selectLanguage || !PositionOfDialogue) return;
    eng::tween::kill(*selectLanguage);
    eng::tween::move(*selectLanguage, PositionOfDialogue->position(), kSlideSeconds).setEase(eng::Ease::OutCubic);
}

// With no stored choice nothing loads here, isLoad stays false and lookups use the early table
// until a language is picked.
void LocalizationManager::start() {
    if (eng::prefs().getInt(GC::isLanguageSelected, 0) == 1) CallingWithSavedLanguage();
}

void LocalizationManager::CallingWithSavedLanguage() {
    LoadLocalizedText(eng::prefs().getString(GC::isSeletedLanguage, ""));
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    int index = -1;
    const std::string_view resource = resourceOf(fileName, &index);
    auto text = resource.empty() ? std::nullopt : eng::files::loadResource(resource);
    LocalizationData data;
    if (!text || !parse(*text, resource, data)) {
        // Nothing changes: the old table, the stored choice and the language screen stay, so
        // the player can choose again.
        eng::logError("Cannot find file! (" + fileName + ")");
        // Set on failure too: it says that a load attempt has ended, while isLoad says that a
        // table is there.
        isReady = true;
        return;
    }
    GameConstants::selectedLanguage = index;
    std::unordered_map<std::string, std::string> table;
    // Filled on the side and then moved in, so keys of the previous language that the new one
    // lacks do not linger.
    fill(data, resource, table);
    localizedText = std::move(table);
    LData = std::move(data);
    eng::prefs().setString(GC::isSeletedLanguage, fileName);
    eng::prefs().setInt(GC::isLanguageSelected, 1);
    // Labels are redrawn inside this call, so the table must already be in place.
    waitForLoadingData();
    isReady = true;
}

void LocalizationManager::waitForLoadingData() {
    // Set before the labels refresh, as lookup() goes to the early table while it is false.
    isLoad = true;
    mmu = findInScene<MainMenuUI>();
    // The panels come back only where the language screen hid them: a start that loads the
    // stored language leaves the screens as the menu chose them (the map after a level).
    if (panelsHidden_) {
        panelsHidden_ = false;
        setActive(mmu.get(), 0, true);
        setActive(mmu.get(), 1, true);
        if (Consent::firstRunOnly) setActive(mmu.get(), 2, true);
    }
    setActive(mmu.get(), 3, false);
    for (auto& t : localText)
        if (t) t->changeText();
}

void LocalizationManager::chandobject() {
    // With a language stored this call hides slot 3, so hidePanels() has to come after it to bring
    // the slot back.
    attachScene();
    mmu = findInScene<MainMenuUI>();
    hidePanels();
    // Moved off to x -1600 first, since a panel already at its target would have nothing to slide.
    if (selectLanguage) selectLanguage->setPosition({-1600, 0});
    slideIn();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (auto it = localizedText.find(std::string(key)); it != localizedText.end()) return it->second;
    return missingTextString;
}

std::string LocalizationManager::lookup(std::string_view key) {
    if (auto* m = instance(); m && m->isLoad) return m->GetLocalizedValue(key);
    // Labels built before the manager loaded: read the stored language (English on a first
    // start) straight from its resource, once per stored choice.
    static std::unordered_map<std::string, std::string> early;
    // Equals neither a name in kLanguages nor the default read when nothing is stored, so the
    // first call builds the table.
    static std::string earlyFor = "\x01";
    if (!eng::Engine::exists()) return std::string(kMissingText);
    std::string file = eng::prefs().getString(GC::isSeletedLanguage, "");
    if (file != earlyFor) {
        // Noted before the load is tried, so a resource that fails is not read again for each
        // lookup.
        earlyFor = file;
        early.clear();
        std::string_view resource = resourceOf(file);
        if (resource.empty()) resource = kLanguages[0].resourceName;
        LocalizationData data;
        if (auto text = eng::files::loadResource(resource); text && parse(*text, resource, data)) fill(data, resource, early);
    }
    if (auto it = early.find(std::string(key)); it != early.end()) return it->second;
    return std::string(kMissingText);
}

void LocalizationManager::prepareFirstScreenFonts() {
    if (!eng::Engine::exists() || !eng::Engine::get().renderer) return;
    const std::string chosen = eng::prefs().getString(GC::isSeletedLanguage, "");
    // With localizedText_thai.json stored the sample is just ไทย; with no choice it is the seven
    // names run together.
    std::string sample;
    for (const auto& lang : kLanguages)
        if (chosen.empty() || lang.fileName == chosen) sample += lang.nativeName;
    if (sample.empty()) sample = kLanguages[0].nativeName;  // a stored name no longer offered
    eng::Engine::get().renderer->prepareText(sample);
}

void LocalizationManager::installServiceTexts() {
    service_text::install([](std::string_view key) -> std::optional<std::string> {
        std::string text = lookup(key);
        // Missing texts become nullopt so the caller can tell them from real ones. The comparison
        // counts on missingTextString keeping its initial value, kMissingText.
        if (text == kMissingText) return std::nullopt;
        return text;
    });
}
