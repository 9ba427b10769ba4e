#pragma once
// The desktop's notification service (a notification daemon on the session bus, reached
// through libnotify). Many desktops run none, and a headless run never uses it: callers keep
// an in-game way to show the message.
#include <future>
#include <string>

namespace eng::desktop_notify {

// Whether a notification may be tried at all: built with libnotify, a window (not headless)
// and a session bus address. A daemon that is missing shows up only as a failed show.
bool mayTry();
// Shows the notification on a worker thread, so a slow bus never stalls a frame; the future
// reads false when no daemon took it.
std::future<bool> show(const std::string& title, const std::string& body, bool urgent);

}  // namespace eng::desktop_notify
