// One connection to a Wayland compositor: the globals it offers, binding them, and reading its
// events without blocking.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_interface;

namespace mironea::wayland {

struct Global {
    std::uint32_t Name = 0;
    std::string Interface;
    std::uint32_t Version = 0;
};

class Connection {
public:
    // The compositor that WAYLAND_DISPLAY names; null, with the reason in *error, when none answers.
    static std::unique_ptr<Connection> Open(std::string* error);
    // Over a socket already connected to a compositor (tests); the connection owns the socket.
    static std::unique_ptr<Connection> Adopt(int socket, std::string* error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    wl_display* Display() { return display_; }
    // For poll(): readable when events wait.
    int Fd() const;

    // Every global of this interface offered now, oldest first.
    std::vector<Global> Globals(std::string_view interface) const;
    // Binds at the lower of the offered version and maxVersion; null when the global is gone.
    void* Bind(const Global& global, const wl_interface& interface, std::uint32_t maxVersion);
    template <typename Proxy>
    Proxy* Bind(const Global& global, const wl_interface& interface, std::uint32_t maxVersion)
    {
        return static_cast<Proxy*>(Bind(global, interface, maxVersion));
    }
    // Called for each global offered or withdrawn after Open (outputs plugged in or out).
    void OnGlobalAdded(std::function<void(const Global&)> callback) { added_ = std::move(callback); }
    void OnGlobalRemoved(std::function<void(const Global&)> callback) { removed_ = std::move(callback); }

    // Sends what is queued and waits until the compositor has answered all of it; false when the
    // connection broke.
    bool Roundtrip();
    // Sends what is queued, reads what has arrived and handles it, never waiting; false when the
    // connection broke.
    bool Dispatch();

private:
    explicit Connection(wl_display* display);
    bool ListGlobals(std::string* error);
    static void HandleGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                             std::uint32_t version);
    static void HandleGlobalRemove(void* data, wl_registry* registry, std::uint32_t name);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    std::vector<Global> globals_;
    std::function<void(const Global&)> added_;
    std::function<void(const Global&)> removed_;
};

} // namespace mironea::wayland
