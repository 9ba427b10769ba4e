#pragma once
// The one way the game reports player actions. The analytics service gets an event only
// once the player accepted data collection (stored "ConsentValue" 2); the social network's
// app-event service gets its twin whenever it has been initialised, whatever the choice.
// Nothing is stored or retried, and no call ever fails towards its caller.
#include <string_view>

class CustomAnalytics {
public:
    // Cached consent: -1 before the first event; re-read from the store until it is 2 (then
    // kept for the rest of the run, so a later decline does not stop events).
    static int ConsentValue;
    static int getConsentValue();

    static void logDesignEvent(std::string_view eventName);
    // Level number and job (from 0) as decimal text; a level above 50 is sent as a parameter.
    static void logLevelStarted(std::string_view levelNumber, std::string_view subLevelNumber);
    static void logLevelFailed(std::string_view levelNumber, std::string_view subLevelNumber);
    static void logLevelCompleted(std::string_view levelNumber, std::string_view subLevelNumber);
    static void spent_virtual_currency(std::string_view currencyName, int amount);
    static void earn_virtual_currency(std::string_view currencyName, int amount);

    // The social SDK's initialised flag; set by the consent screen once consent is settled.
    static void setSocialInitialized(bool on);
    static bool socialInitialized();
};
