#include "frontend/localization_manager.h"

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"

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
    LData = LocalizationData();
    auto doc = eng::json::parse(*text, resource);
    const eng::Json* items = doc && doc->is_object() ? eng::json::getMember(*doc, "items") : nullptr;
    if (items && items->is_array()) {
        for (auto& e : *items) {
            if (!e.is_object()) continue;
            LocalizationItem item{eng::json::getString(e, "key"), eng::json::getString(e, "value")};
            // The first of two equal keys wins, so a later slip cannot overwrite a checked text.
            if (!localizedText.emplace(item.key, item.value).second)
                eng::logWarning("Localization: key \"" + item.key + "\" occurs twice in " + std::string(resource));
            LData.items.push_back(std::move(item));
        }
    } else {
        eng::logError("Localization: " + std::string(resource) + " holds no items");
    }
    eng::prefs().setString(GameConstants::isSeletedLanguage, fileName);
    isLoad = true;
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (auto it = localizedText.find(std::string(key)); it != localizedText.end()) return it->second;
    return missingTextString;
}

std::string LocalizationManager::lookup(std::string_view key) {
    if (auto* m = instance()) return m->GetLocalizedValue(key);
    return std::string(key);
}
