// The window the scene is shown in: full screen on the primary monitor with every other monitor
// covered black, inside a screensaver host's window, or an 800 × 600 window on the desk.
#include "platform/gfx/SceneWindow.h"

#include <cstdlib>
#include <cstring>

#include <SDL2/SDL_syswm.h>

#include "platform/gfx/SceneFit.h"
#include "platform/x11/Connection.h"
#include "platform/x11/CoverWindows.h"
#include "platform/x11/HostedWindow.h"
#include "platform/x11/Monitors.h"
#include "platform/x11/ScreenGuard.h"

namespace mironea::gfx {

namespace {

bool OnDeskByRequest()
{
    const char* value = std::getenv("MIRONEA_WINDOW");
    return value && std::strcmp(value, "1") == 0;
}

bool X11Handles(SDL_Window* window, ::Display** display, Window* xwindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return true;
}

// SDL_ShowWindow blocks until the window is mapped, and a window manager that is still starting can
// leave a map request unanswered for good. SDL learns of the map from its event, as of any other.
void MapWithoutWaiting(SDL_Window* window)
{
    ::Display* display = nullptr;
    Window xwindow = None;
    if (!X11Handles(window, &display, &xwindow)) {
        SDL_ShowWindow(window);
        return;
    }
    XMapRaised(display, xwindow);
    XFlush(display);
}

} // namespace

std::unique_ptr<SceneWindow> SceneWindow::Open(const DisplayOptions& options, std::string* error)
{
    std::unique_ptr<SceneWindow> scene(new SceneWindow());
    bool opened = false;
    if (options.HostWindow)
        opened = scene->OpenHosted(options, error);
    else if (OnDeskByRequest())
        opened = scene->OpenOnDesk(error);
    else
        opened = scene->OpenFullScreen(options, error);
    return opened ? std::move(scene) : nullptr;
}

SceneWindow::~SceneWindow()
{
    guard_.reset();
    covers_.reset();
    if (window_)
        SDL_DestroyWindow(window_);
    hosted_.reset();
}

bool SceneWindow::OpenOnDesk(std::string* error)
{
    window_ = SDL_CreateWindow(
        "Mironea", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SceneWidth, SceneHeight, SDL_WINDOW_SHOWN);
    if (!window_)
        *error = std::string("Cannot create the window: ") + SDL_GetError();
    return window_ != nullptr;
}

// Sized and placed by us, unmanaged on any X server: no window manager moves, hides or stacks
// anything over it, and the guard raises it again whenever another window comes up.
bool SceneWindow::OpenFullScreen(const DisplayOptions& options, std::string* error)
{
    x11::Connection connection = x11::OpenConnection();
    if (!connection) {
        *error = "Cannot open the display.";
        return false;
    }
    const x11::MonitorLayout layout = x11::LayOutMonitors(
        options.Monitors ? *options.Monitors : x11::ReadMonitors(connection.get()), x11::WholeScreen(connection.get()));
    connection.reset();

    bounds_ = layout.Scene;
    SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "1");
    window_ = SDL_CreateWindow(
        "Mironea", bounds_.x, bounds_.y, bounds_.w, bounds_.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "0");
    if (!window_) {
        *error = std::string("Cannot create the window: ") + SDL_GetError();
        return false;
    }
    covers_ = x11::CoverWindows::Create(layout.Covers);
    ::Display* display = nullptr;
    ::Window xwindow = None;
    if (X11Handles(window_, &display, &xwindow))
        guard_ = x11::ScreenGuard::Create(xwindow, covers_ ? covers_->Windows() : std::vector<::Window>{});
    MapWithoutWaiting(window_);
    return true;
}

bool SceneWindow::OpenHosted(const DisplayOptions& options, std::string* error)
{
    hosted_ = x11::HostedWindow::Create(*options.HostWindow, options.HostGone, error);
    if (!hosted_)
        return false;
    window_ = SDL_CreateWindowFrom(reinterpret_cast<const void*>(hosted_->Id()));
    if (!window_)
        *error = std::string("Cannot use the host's window: ") + SDL_GetError();
    return window_ != nullptr;
}

SDL_Point SceneWindow::PointerInWindow() const
{
    SDL_Point place{bounds_.x, bounds_.y};
    if (bounds_.w == 0)
        SDL_GetWindowPosition(window_, &place.x, &place.y); // not full screen: wherever it is now
    SDL_Point pointer{0, 0};
    ::Display* display = nullptr;
    ::Window xwindow = None;
    if (X11Handles(window_, &display, &xwindow)) {
        ::Window root = None;
        ::Window child = None;
        int windowX = 0;
        int windowY = 0;
        unsigned mask = 0;
        XQueryPointer(
            display, DefaultRootWindow(display), &root, &child, &pointer.x, &pointer.y, &windowX, &windowY, &mask);
    } else {
        SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    }
    return SDL_Point{pointer.x - place.x, pointer.y - place.y};
}

bool SceneWindow::NextCoverPointerMove(SDL_Point* windowPoint)
{
    SDL_Point root;
    if (!covers_ || !covers_->NextPointerMove(&root))
        return false;
    *windowPoint = SDL_Point{root.x - bounds_.x, root.y - bounds_.y};
    return true;
}

void SceneWindow::HoldInput()
{
    if (guard_)
        guard_->HoldInput();
}

std::vector<x11::KeyboardKey> SceneWindow::TakeKeys()
{
    return guard_ ? guard_->TakeKeys() : std::vector<x11::KeyboardKey>{};
}

void SceneWindow::Hide()
{
    guard_.reset();
    SDL_HideWindow(window_);
}

void SceneWindow::FollowHost()
{
    int width = 0;
    int height = 0;
    if (hosted_ && hosted_->TakeNewSize(&width, &height))
        SDL_SetWindowSize(window_, width, height);
}

bool SceneWindow::OnPrimaryMonitor() const
{
    return !hosted_ || hosted_->OnPrimaryMonitor();
}

bool SceneWindow::TakeHostRepaintRequest()
{
    return hosted_ && hosted_->TakeRepaintRequest();
}

} // namespace mironea::gfx
