// The compositor's own idle timer: ext-idle-notify-v1 where offered, else org_kde_kwin_idle.
#include "platform/wayland/IdleTimeout.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "kde-idle-client-protocol.h"

#include <wayland-client.h>

namespace mironea::wayland {

std::unique_ptr<IdleTimeout> IdleTimeout::Create(Connection& connection, std::string* error)
{
    const auto seats = connection.Globals(wl_seat_interface.name);
    const auto notifiers = connection.Globals(ext_idle_notifier_v1_interface.name);
    const auto kdeIdles = connection.Globals(org_kde_kwin_idle_interface.name);
    // A seat and at least one of the two protocols are both needed; a missing seat is the reason
    // reported first.
    if (seats.empty() || (notifiers.empty() && kdeIdles.empty())) {
        if (error)
            *error = seats.empty() ? "the compositor offers no seat"
                                   : "the compositor offers neither ext_idle_notifier_v1 nor org_kde_kwin_idle";
        return nullptr;
    }
    // The constructor is private, so the object is made with new.
    std::unique_ptr<IdleTimeout> timeout(new IdleTimeout(connection));
    timeout->seat_ = connection.Bind<wl_seat>(seats[0], wl_seat_interface, 1);
    // ext_idle_notifier_v1 wins when both are offered; org_kde_kwin_idle is bound only when it is
    // absent, so exactly one of notifier_ and kdeIdle_ is set.
    if (!notifiers.empty())
        timeout->notifier_ = connection.Bind<ext_idle_notifier_v1>(notifiers[0], ext_idle_notifier_v1_interface, 1);
    else
        timeout->kdeIdle_ = connection.Bind<org_kde_kwin_idle>(kdeIdles[0], org_kde_kwin_idle_interface, 1);
    // Bind gives null when a global was withdrawn between Globals and Bind. The destructor then
    // frees whatever was bound.
    if (!timeout->seat_ || (!timeout->notifier_ && !timeout->kdeIdle_)) {
        if (error)
            *error = "the compositor withdrew its idle protocol";
        return nullptr;
    }
    return timeout;
}

IdleTimeout::~IdleTimeout()
{
    Stop();
    if (notifier_)
        ext_idle_notifier_v1_destroy(notifier_);
    if (kdeIdle_)
        org_kde_kwin_idle_destroy(kdeIdle_);
    if (seat_)
        wl_seat_destroy(seat_);
    // The flush sends the destroy requests now, even if nothing dispatches this connection again.
    wl_display_flush(connection_.Display());
}

const char* IdleTimeout::ProtocolName() const
{
    // This relies on Create leaving exactly one of the two protocol objects bound.
    return notifier_ ? ext_idle_notifier_v1_interface.name : org_kde_kwin_idle_interface.name;
}

void IdleTimeout::Watch(std::chrono::seconds wait)
{
    // Each Watch replaces the previous notification, so the count starts again from the new wait.
    Stop();
    // For example, a wait of 300 s asks for 300000 ms.
    const auto milliseconds = static_cast<std::uint32_t>(wait.count() * 1000);
    if (notifier_) {
        static const ext_idle_notification_v1_listener listener = {
            .idled = &IdleTimeout::HandleIdled,
            .resumed = &IdleTimeout::HandleResumed,
        };
        notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, milliseconds, seat_);
        ext_idle_notification_v1_add_listener(notification_, &listener, this);
    } else {
        static const org_kde_kwin_idle_timeout_listener listener = {
            .idle = &IdleTimeout::HandleKdeIdle,
            .resumed = &IdleTimeout::HandleKdeResumed,
        };
        kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat_, milliseconds);
        org_kde_kwin_idle_timeout_add_listener(kdeTimeout_, &listener, this);
    }
    // The flush sends the request now rather than at the next Dispatch.
    wl_display_flush(connection_.Display());
}

void IdleTimeout::Stop()
{
    if (notification_)
        ext_idle_notification_v1_destroy(notification_);
    if (kdeTimeout_)
        org_kde_kwin_idle_timeout_release(kdeTimeout_);
    // Nulling both pointers makes a second Stop, or the destructor after a Stop, destroy nothing
    // twice.
    notification_ = nullptr;
    kdeTimeout_ = nullptr;
}

void IdleTimeout::Idled()
{
    // No callback set means idle reports are dropped.
    if (idle_)
        idle_();
}

void IdleTimeout::HandleIdled(void* self, ext_idle_notification_v1*)
{
    static_cast<IdleTimeout*>(self)->Idled();
}

// Resuming needs no action: the same notification stays and reports again after the next idle
// stretch.
void IdleTimeout::HandleResumed(void*, ext_idle_notification_v1*) { }

void IdleTimeout::HandleKdeIdle(void* self, org_kde_kwin_idle_timeout*)
{
    static_cast<IdleTimeout*>(self)->Idled();
}

// As with ext-idle-notify, the KDE timeout stays armed through a resume.
void IdleTimeout::HandleKdeResumed(void*, org_kde_kwin_idle_timeout*) { }

} // namespace mironea::wayland
