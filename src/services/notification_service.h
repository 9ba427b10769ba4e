#pragma once
// The local-notification service as the game's wrapper uses it: it stores, fires and cancels
// notifications. A phone build puts the platform's notification manager behind this
// interface; LocalNotificationService is the one that runs here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One notification as the game hands it over.
struct NotificationParams {
    enum class Importance { Default, Max };
    int id = 0;
    int64_t delaySeconds = 0;
    std::string title, message, ticker;
    bool sound = true;
    bool vibrate = true;
    std::vector<int> vibratePattern{500, 500, 500, 500, 500, 500};  // ms
    bool light = true;
    int lightOnMs = 1000, lightOffMs = 1000;
    std::string lightColor = "green";
    std::string smallIcon = "crown";
    std::array<float, 4> smallIconColor{0, 0.5f, 0, 1};
    std::string largeIcon = "app_icon";
    std::string executeMode = "inexact";
    Importance importance = Importance::Default;
    std::string callbackData;
    bool repeat = false;
    int64_t repeatIntervalSeconds = 0;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // A fresh id, never handed out before.
    virtual int newId() = 0;
    // Schedules the notification `delaySeconds` ahead; one with the same id is replaced.
    virtual void send(const NotificationParams& params) = 0;
    virtual void cancel(int id) = 0;
};
