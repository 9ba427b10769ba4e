#include "frontend/localization_manager.h"

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {
// Reads a language resource into `table` (the first of two equal keys wins, so a later slip
// cannot overwrite a checked text) and returns its items.
LocalizationData readResource(std::string_view text, std::string_view resource,
                              std::unordered_map<std::string, std::string>& table) {
    LocalizationData data;
    auto doc = eng::json::parse(text, resource);
    const eng::Json* items = doc && doc->is_object() ? eng::json::getMember(*doc, "items") : nullptr;
    if (!items || !items->is_array()) {
        eng::logError("Localization: " + std::string(resource) + " holds no items");
        return data;
    }
    for (auto& e : *items) {
        if (!e.is_object()) continue;
        LocalizationItem item{eng::json::getString(e, "key"), eng::json::getString(e, "value")};
        if (!table.emplace(item.key, item.value).second)
            eng::logWarning("Localization: key \"" + item.key + "\" occurs twice in " + std::string(resource));
        data.items.push_back(std::move(item));
    }
    return data;
}
}  // namespace

LocalizationManager* LocalizationManager::instance() { return eng::SingleInstance<LocalizationManager>::instance(); }

void LocalizationManager::awake() {
    registered_ = eng::SingleInstance<LocalizationManager>::claim(*this);
    if (!registered_ || isLoad) return;
    // Only English exists so far, so a first start takes it without asking.
    if (eng::prefs().getInt(GameConstants::isLanguageSelected, 0) != 0)
        CallingWithSavedLanguage();
    else
        LoadLocalizedText(std::string(kLanguages[0].fileName));
}

void LocalizationManager::CallingWithSavedLanguage() {
    LoadLocalizedText(eng::prefs().getString(GameConstants::isSeletedLanguage, ""));
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    std::string_view resource;
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].fileName == fileName) {
            GameConstants::selectedLanguage = static_cast<int>(i);
            resource = kLanguages[i].resourceName;
        }
    eng::prefs().setInt(GameConstants::isLanguageSelected, 1);
    localizedText.clear();
    auto text = resource.empty() ? std::nullopt : eng::files::loadResource(resource);
    if (!text) {
        eng::logError("Cannot find file!");
        isReady = true;
        return;
    }
    LData = readResource(*text, resource, localizedText);
    eng::prefs().setString(GameConstants::isSeletedLanguage, fileName);
    isLoad = true;
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (auto it = localizedText.find(std::string(key)); it != localizedText.end()) return it->second;
    return missingTextString;
}

std::string LocalizationManager::lookup(std::string_view key) {
    if (auto* m = instance(); m && m->isLoad) return m->GetLocalizedValue(key);
    // Scene builders label their objects before the manager wakes: read the stored language
    // (English on a first start) once and answer from that.
    static std::unordered_map<std::string, std::string> early;
    static bool loaded = false;
    if (!loaded && eng::Engine::exists()) {
        loaded = true;
        std::string file = eng::prefs().getString(GameConstants::isSeletedLanguage, "");
        std::string_view resource = kLanguages[0].resourceName;
        for (auto& l : kLanguages)
            if (l.fileName == file) resource = l.resourceName;
        if (auto text = eng::files::loadResource(resource)) readResource(*text, resource, early);
    }
    if (auto it = early.find(std::string(key)); it != early.end()) return it->second;
    return std::string(kMissingText);
}
