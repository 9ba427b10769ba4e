#pragma once
// Texts in the player's language. Each language is a built-in resource holding key and value
// pairs ({"items":[{"key":..,"value":..}]}); the manager loads one into a table and answers
// lookups. Labels keep their key as their design-time text and show the looked-up value.
// One process-wide instance, created by the menu scene.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/json.h"
#include "platform/object.h"

struct LocalizationItem {
    std::string key;
    std::string value;
};
struct LocalizationData {
    std::vector<LocalizationItem> items;
};

class LocalizationManager : public eng::Component {
    ENG_COMPONENT(LocalizationManager)
public:
    struct Language {
        std::string_view fileName;      // stored and passed by the language buttons
        std::string_view resourceName;  // the built-in resource
    };
    static constexpr std::array<Language, 7> kLanguages{{
        {"localizedText_en.json", "localizedText_en"},
        {"localizedText_japanes.json", "localizedText_japanes"},
        {"localizedText_korean.json", "localizedText_korean"},
        {"localizedText_indonesia.json", "localizedText_indonesia"},
        {"localizedText_thai.json", "localizedText_thai"},
        {"localizedText_turkish.json", "localizedText_turkish"},
        {"localizedText_russia.json", "localizedText_russia"},
    }};
    static constexpr std::string_view kMissingText = "Localized text not found";

    static LocalizationManager* instance();

    LocalizationData LData;
    std::unordered_map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString{kMissingText};
    bool isLoad = false;

    void awake() override;
    bool wantsUpdate() const override { return false; }

    void CallingWithSavedLanguage();
    // Loads the language of that file name. A name not in kLanguages, or a missing resource,
    // leaves the table empty ("Cannot find file!" in the log) and every lookup missing.
    void LoadLocalizedText(const std::string& fileName);
    // The value of the key, or missingTextString. Keys match exactly.
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

    // Lookup through the instance once it has loaded a language; before that, through the
    // stored language's resource read directly.
    static std::string lookup(std::string_view key);

private:
    bool registered_ = false;
};
