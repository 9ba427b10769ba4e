#pragma once
// Texts in the player's language. Each language is a built-in resource holding key and value
// pairs ({"items":[{"key":..,"value":..}]}); the manager loads one into a table and answers
// lookups. Labels keep their key as their design-time text and show the looked-up value.
// One process-wide instance, created by the menu scene; on the very first start it slides
// the language screen in over the menu until a language is chosen.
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

class MainMenuUI;
class LocalizedText;

class LocalizationManager : public eng::Component {
    ENG_COMPONENT(LocalizationManager)
public:
    struct Language {
        std::string_view fileName;      // stored and passed by the language buttons
        std::string_view resourceName;  // the built-in resource
        std::string_view nativeName;    // how the language calls itself on its button
    };
    static constexpr std::array<Language, 7> kLanguages{{
        {"localizedText_en.json", "localizedText_en", "English"},
        {"localizedText_japanes.json", "localizedText_japanes", "日本語"},
        {"localizedText_korean.json", "localizedText_korean", "한국어"},
        {"localizedText_indonesia.json", "localizedText_indonesia", "Bahasa Indonesia"},
        {"localizedText_thai.json", "localizedText_thai", "ไทย"},
        {"localizedText_turkish.json", "localizedText_turkish", "Türkçe"},
        {"localizedText_russia.json", "localizedText_russia", "Русский"},
    }};
    static constexpr std::string_view kMissingText = "Localized text not found";
    static constexpr float kSlideSeconds = 0.5f;

    static LocalizationManager* instance();

    // Scene settings (a later copy hands its own to the instance before it goes).
    eng::Ref<eng::GameObject> PositionOfDialogue;  // where the language screen slides to
    eng::Ref<eng::GameObject> selectLanguage;      // the language screen panel

    LocalizationData LData;
    std::unordered_map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString{kMissingText};
    bool isLoad = false;
    eng::Ref<MainMenuUI> mmu;
    std::vector<eng::Ref<LocalizedText>> localText;

    void awake() override;
    void start() override;
    bool wantsUpdate() const override { return false; }

    void CallingWithSavedLanguage();
    // Loads the language of that file name. A name not in kLanguages, or a resource that is
    // missing or holds no items, logs "Cannot find file!" and keeps the table and the stored
    // choice as they were: only a load that worked stores the language as chosen.
    void LoadLocalizedText(const std::string& fileName);
    void waitForLoadingData();
    // Opens the language screen again (the change-language button).
    void chandobject();
    // The value of the key, or missingTextString. Keys match exactly.
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

    // Lookup through the instance once it has loaded a language; before that, through the
    // stored language's resource read directly.
    static std::string lookup(std::string_view key);

    // Gives the local services' own screens (ads, store, games service, reminders) their texts
    // in the player's language. Called once at start.
    static void installServiceTexts();
    // Tells the renderer which scripts the menu's first screen will need, so their fonts
    // open while the splash plays: every language's name on a first start (the language
    // screen), the chosen language's after that.
    static void prepareFirstScreenFonts();

    // Reads a language resource's text into its items; false when it is not a list of items.
    static bool parse(std::string_view text, std::string_view resource, LocalizationData& out);

private:
    void attachScene();
    void slideIn();
    void hidePanels();
    bool registered_ = false;
    bool panelsHidden_ = false;  // by the language screen, until a language loads
};
