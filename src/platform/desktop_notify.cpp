/*
 * Hands a message to the desktop through libnotify when the build has it; otherwise both functions
 * answer false at once. mayTry is a quick check for callers, while show does the blocking work on
 * a thread of its own and reports through a future.
 */
#include "platform/desktop_notify.h"

#include <cstdlib>
#include <mutex>

#include "platform/engine.h"
#include "platform/log.h"

#if defined(SK_HAVE_LIBNOTIFY)
#include <libnotify/notify.h>
#endif

namespace eng::desktop_notify {

bool mayTry() {
#if defined(SK_HAVE_LIBNOTIFY)
    if (!Engine::exists() || Engine::get().options().headless) return false;
    // Without a session bus, libnotify would try to start one of its own.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
#else
    return false;
#endif
}

std::future<bool> show(const std::string& title, const std::string& body, bool urgent) {
#if defined(SK_HAVE_LIBNOTIFY)
    return std::async(std::launch::async, [title, body, urgent] {
        // Concurrent calls take turns here, so two threads cannot both run notify_init.
        static std::mutex m;
        std::lock_guard<std::mutex> lock(m);
        if (!notify_is_initted() && !notify_init("Six Kitchens")) return false;
        NotifyNotification* n = notify_notification_new(title.c_str(), body.c_str(), "dialog-information");
        if (!n) return false;
        notify_notification_set_urgency(n, urgent ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL);
        notify_notification_set_timeout(n, NOTIFY_EXPIRES_DEFAULT);
        GError* error = nullptr;
        const bool ok = notify_notification_show(n, &error);
        // On failure libnotify allocates the error, which is the caller's to free.
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(n));
        return ok;
    });
#else
    (void)title;
    (void)body;
    (void)urgent;
    // The promise is already fulfilled, so get() returns false without waiting.
    std::promise<bool> p;
    p.set_value(false);
    return p.get_future();
#endif
}

}  // namespace eng::desktop_notify
