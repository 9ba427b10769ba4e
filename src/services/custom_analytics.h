#pragma once
// The one way the game reports player actions. The analytics service gets an event only
// once the player accepted data collection (stored "ConsentValue" 2); the social network's
// app-event service gets its twin whenever it has been initialised, whatever the choice.
// Nothing is stored or retried, and no call ever fails towards its caller.
#include <string_view>

class CustomAnalytics {
public:
    // The consent choice as last read: -1 before the first event, then the stored value (0 none
    // yet, 1 declined, 2 accepted), read again at every event so that a withdrawal stops
    // events from the next one on.
    static int ConsentValue;
    static int getConsentValue();

    static void logDesignEvent(std::string_view eventName);
    // Level number and job (from 0) as decimal text; a level above 50 is sent as a parameter.
    static void logLevelStarted(std::string_view levelNumber, std::string_view subLevelNumber);
    static void logLevelFailed(std::string_view levelNumber, std::string_view subLevelNumber);
    static void logLevelCompleted(std::string_view levelNumber, std::string_view subLevelNumber);
    static void spent_virtual_currency(std::string_view currencyName, int amount);
    static void earn_virtual_currency(std::string_view currencyName, int amount);
    // A kitchen upgrade bought: the item's name and what was bought.
    static void upgrade_item(std::string_view name, std::string_view details);

    // The social SDK's initialised flag; set by the consent screen once consent is settled.
    static void setSocialInitialized(bool on);
    static bool socialInitialized();
};

// Names of the reported data, kept in one place; no operation of the game reads them.
struct AnalyticsConstants {
    static constexpr std::string_view logLevelStarted = "level_started";
    static constexpr std::string_view logLevelCompleted = "level_completed";
    static constexpr std::string_view logLevelFailed = "level_failed";
    static constexpr std::string_view upgradeItemButton = "upgrade_item_button";
    static constexpr std::string_view upgradeItem = "item_updrade";
    static constexpr std::string_view rewardedVideo = "rewarded_video";
    static constexpr std::string_view adShown = "ad_shown";
    static constexpr std::string_view buttonPressed = "button_pressed";
    static constexpr std::string_view purchseSeccessfully = "purchase_successful";
    static constexpr std::string_view purchseFailed = "purchase_failed";
    static constexpr std::string_view coinsGained = "coins_gained";
    static constexpr std::string_view coinsLost = "coins_lost";
    static constexpr std::string_view gemsGained = "gems_gained";
    static constexpr std::string_view gemsLost = "gems_lost";
    static constexpr std::string_view energyGained = "energy_gained";
    static constexpr std::string_view energyLost = "energy_lost";
    static constexpr std::string_view powerUp = "power_up";
    static constexpr int cutomer_boost_id = 1;
    static constexpr int doublecoin_boost_id = 2;
    static constexpr int noburn_boost_id = 3;
    static constexpr int instantcook_boost_id = 4;
};
