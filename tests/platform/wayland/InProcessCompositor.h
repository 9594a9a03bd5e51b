// A bare libwayland-server display on a thread of its own: the globals a test offers, and a socket
// for each client. Everything that touches the server runs on its thread through Run().
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct wl_display;

namespace mironea::wayland::test {

class InProcessCompositor {
public:
    InProcessCompositor();
    ~InProcessCompositor();

    // Runs job on the server's thread and waits for it.
    void Run(const std::function<void(wl_display*)>& job);
    // The client's end of a new connection.
    int ConnectClient();

private:
    void Serve();

    wl_display* display_;
    int wakeFd_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::function<void(wl_display*)>> jobs_;
    unsigned submitted_ = 0;
    unsigned finished_ = 0;
    std::thread thread_;
};

} // namespace mironea::wayland::test
