// A Wayland window that asks the compositor not to idle while it is shown, as a video player does
// (zwp_idle_inhibitor_v1). Prints "inhibiting" once its first frame is on screen, then runs until
// it is ended.
#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "platform/wayland/Connection.h"
#include "xdg-shell-client-protocol.h"

#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

using namespace mironea;

namespace {

constexpr int Width = 64;
constexpr int Height = 64;

// Set by Configure; main dispatches until it is true, as xdg-shell wants the first configure
// acknowledged before a buffer is attached.
bool configured = false;

void Ping(void*, xdg_wm_base* base, std::uint32_t serial)
{
    xdg_wm_base_pong(base, serial);
}

void Configure(void*, xdg_surface* surface, std::uint32_t serial)
{
    xdg_surface_ack_configure(surface, serial);
    configured = true;
}

// A grey buffer in shared memory.
wl_buffer* GreyBuffer(wl_shm* shm)
{
    // XRGB8888 is 4 bytes a pixel: 64 × 64 gives a stride of 256 and 16384 bytes.
    const int stride = Width * 4;
    const int size = stride * Height;
    // nullptr when the memory cannot be created or sized.
    const int fd = memfd_create("inhibiting-window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0)
        return nullptr;
    void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    std::memset(pixels, 0x80, size);
    munmap(pixels, size);
    // The pool sends the descriptor to the compositor, so closing it here leaves the buffer's
    // memory in place.
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, Width, Height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

// Binds the first global advertised under the interface's name, or gives null when there is none.
template <typename Proxy>
Proxy* BindFirst(wayland::Connection& connection, const wl_interface& interface, std::uint32_t version)
{
    const auto globals = connection.Globals(interface.name);
    return globals.empty() ? nullptr : connection.Bind<Proxy>(globals[0], interface, version);
}

} // namespace

int main()
{
    std::string error;
    auto connection = wayland::Connection::Open(&error);
    if (!connection) {
        std::fprintf(stderr, "inhibiting-window: %s\n", error.c_str());
        return 1;
    }
    auto* compositor = BindFirst<wl_compositor>(*connection, wl_compositor_interface, 4);
    auto* shm = BindFirst<wl_shm>(*connection, wl_shm_interface, 1);
    auto* base = BindFirst<xdg_wm_base>(*connection, xdg_wm_base_interface, 1);
    auto* inhibitors = BindFirst<zwp_idle_inhibit_manager_v1>(*connection, zwp_idle_inhibit_manager_v1_interface, 1);
    if (!compositor || !shm || !base || !inhibitors) {
        std::fprintf(stderr, "inhibiting-window: the compositor lacks a needed global\n");
        return 1;
    }
    // Listeners are static because the proxy keeps the pointer for as long as it lives.
    static const xdg_wm_base_listener baseListener = {.ping = Ping};
    xdg_wm_base_add_listener(base, &baseListener, nullptr);
    wl_surface* surface = wl_compositor_create_surface(compositor);
    xdg_surface* shell = xdg_wm_base_get_xdg_surface(base, surface);
    static const xdg_surface_listener shellListener = {.configure = Configure};
    xdg_surface_add_listener(shell, &shellListener, nullptr);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shell);
    xdg_toplevel_set_title(toplevel, "inhibiting-window");
    // The inhibitor is tied to the surface, so idling is held off while that surface is shown.
    zwp_idle_inhibit_manager_v1_create_inhibitor(inhibitors, surface);
    // A commit with no buffer asks the compositor for the first configure.
    wl_surface_commit(surface);
    while (!configured && wl_display_dispatch(connection->Display()) >= 0) { }
    wl_surface_attach(surface, GreyBuffer(shm), 0, 0);
    wl_surface_commit(surface);
    // The roundtrip makes the compositor handle the attach and commit before "inhibiting" is
    // printed.
    connection->Roundtrip();
    std::puts("inhibiting");
    std::fflush(stdout);
    // Runs until dispatch fails, as when the connection closes or the process is ended.
    while (wl_display_dispatch(connection->Display()) >= 0) { }
    return 0;
}
