#pragma once
// The notification service that runs on this machine. Scheduled notifications live in
// "notifications.json" in the data folder (replaced atomically), so they outlast the game.
// While the game runs, a due notification is shown through the desktop's notification
// service when there is one, and as an in-game message otherwise; those that fell due while
// the game was closed are shown at the next start. Each is taken off the list before it is
// shown, so none shows twice. Ids are never handed out twice.
#include <future>
#include <vector>

#include "platform/json.h"
#include "services/notification_service.h"

class LocalNotificationService : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    struct Scheduled {
        NotificationParams params;
        int64_t dueUtcMs = 0;
    };

    int newId() override;
    void send(const NotificationParams& params) override;
    void cancel(int id) override;

    std::vector<Scheduled> scheduled();
    // Shows everything due by now; `atStart` marks those that fell due while the game was closed.
    // Returns how many were shown.
    int deliverDue(bool atStart);
    // Notices the desktop's answers to earlier shows; a refused one is shown in-game instead.
    void pollDesktop();
    // Where the last ones went ("desktop" or "in-game"), newest last (tests and probes).
    const std::vector<std::string>& deliveries() const { return deliveries_; }
    // Holds the file's writes for a scope (a cancel and a schedule in one go): one write at
    // its end. Takes a null service too.
    class WriteHold {
    public:
        explicit WriteHold(LocalNotificationService* s);
        ~WriteHold();
        WriteHold(const WriteHold&) = delete;
        WriteHold& operator=(const WriteHold&) = delete;

    private:
        LocalNotificationService* service_;
    };

private:
    eng::Json& doc();
    void save();
    int64_t nowMs() const;
    void show(const std::string& title, const std::string& message, bool urgent, bool wasAway);
    void showInGame(const std::string& title, const std::string& message, bool wasAway);

    eng::Json doc_;
    std::string loadedFrom_;
    struct Waiting {
        std::future<bool> answer;
        std::string title, message;
        bool wasAway;
    };
    std::vector<Waiting> waiting_;
    bool desktopRefused_ = false;  // once a show failed, the rest of the run stays in-game
    std::vector<std::string> deliveries_;
    int holds_ = 0;
    bool writePending_ = false;
};
