// Keeps the desktop from going idle (blanking, locking, an idle daemon's timeouts) while one of our
// surfaces is shown, where the compositor offers idle inhibitors.
#pragma once

#include <memory>

struct wl_surface;
struct zwp_idle_inhibit_manager_v1;
struct zwp_idle_inhibitor_v1;

namespace mironea::wayland {

class Connection;

class IdleInhibitor {
public:
    // Null when the compositor offers no idle inhibitors.
    static std::unique_ptr<IdleInhibitor> Bind(Connection& connection);
    ~IdleInhibitor();
    IdleInhibitor(const IdleInhibitor&) = delete;
    IdleInhibitor& operator=(const IdleInhibitor&) = delete;

    // The desktop stays awake while this surface is shown; null lets it go idle again.
    void Follow(wl_surface* surface);

private:
    explicit IdleInhibitor(zwp_idle_inhibit_manager_v1* manager) : manager_(manager) {}

    zwp_idle_inhibit_manager_v1* manager_;
    zwp_idle_inhibitor_v1* inhibitor_ = nullptr;
    wl_surface* surface_ = nullptr;
};

} // namespace mironea::wayland
