// The compositor's own idle timer: ext-idle-notify-v1 where offered, else org_kde_kwin_idle. The
// compositor counts from the last input and holds the count while a window inhibits idling, so
// video players are honoured without a word from us.
#pragma once

#include "platform/wayland/Connection.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace mironea::wayland {

class IdleTimeout {
public:
    // Null, with the reason in error, when the compositor offers neither protocol or no seat.
    static std::unique_ptr<IdleTimeout> Create(Connection& connection, std::string* error);
    ~IdleTimeout();
    IdleTimeout(const IdleTimeout&) = delete;
    IdleTimeout& operator=(const IdleTimeout&) = delete;

    // "ext_idle_notifier_v1" or "org_kde_kwin_idle".
    const char* ProtocolName() const;
    void OnIdle(std::function<void()> callback) { idle_ = std::move(callback); }
    // Reports once the seat has been idle for wait, counting from now; again after each input.
    void Watch(std::chrono::seconds wait);
    void Stop();

private:
    explicit IdleTimeout(Connection& connection) : connection_(connection) { }
    void Idled();
    static void HandleIdled(void* self, ext_idle_notification_v1* notification);
    static void HandleResumed(void* self, ext_idle_notification_v1* notification);
    static void HandleKdeIdle(void* self, org_kde_kwin_idle_timeout* timeout);
    static void HandleKdeResumed(void* self, org_kde_kwin_idle_timeout* timeout);

    Connection& connection_;
    wl_seat* seat_ = nullptr;
    ext_idle_notifier_v1* notifier_ = nullptr;
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle* kdeIdle_ = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
    std::function<void()> idle_;
};

} // namespace mironea::wayland
