// The scene's window and the pixels that each frame is drawn into, sent to the display server where they changed.
#include "platform/gfx/Display.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include <poll.h>

#include "platform/gfx/DisplayServer.h"
#include "platform/gfx/SceneFit.h"
#include "platform/wayland/ScenePresenter.h"
#include "platform/wayland/SessionLock.h"
#include "platform/wayland/SessionLockRole.h"

namespace mironea::gfx {

namespace {

// The scene is drawn on the CPU and only its changed parts go to the X server. Through a GPU texture
// the whole window would be sent every time, and without a GPU OpenGL is emulated on the CPU and
// takes most of a second to load. Settings the user made in the environment still win.
void KeepTheWindowsPixelsInMemory()
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Without an X server SDL falls back to a driver that draws into memory, and the screensaver would
// run unseen until killed. Such a driver is used only when the environment asks for one.
bool DrawsUnseen(const char* driver)
{
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested && *requested)
        return false;
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string NoDisplayMessage()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return "Cannot open the display: DISPLAY is not set.";
    return std::string("Cannot open the display: no X server answers at DISPLAY=") + display + ".";
}

} // namespace

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string* error)
{
    std::unique_ptr<Display> display(new Display());
    if (ChooseDisplayServer(options) == DisplayServer::Wayland) {
        if (display->OpenWayland(options, error))
            return display;
        // XWayland may still show the scene.
        std::cerr << "Mironea: " << *error << "; trying X11\n";
        display = std::unique_ptr<Display>(new Display());
    }
    if (!display->OpenX11(options, error))
        return nullptr;
    return display;
}

// SDL keeps only the event queue: the surfaces and the seat are ours.
bool Display::OpenWayland(const DisplayOptions& options, std::string* error)
{
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        *error = std::string("Cannot start SDL's events: ") + SDL_GetError();
        return false;
    }
    if (auto connection = wayland::Connection::Open(error)) {
        wayland_ = options.LockSession ? OpenLocked(std::move(connection), error)
                                       : wayland::ScenePresenter::Open(std::move(connection), error);
    }
    if (!wayland_) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        *error = "Cannot show the scene on Wayland: " + *error;
        return false;
    }
    // As on X11: the desktop stays awake unless the idle program started the scene.
    if (!options.AllowDesktopBlanking)
        wayland_->KeepDesktopAwake();
    return true;
}

// The lock surfaces are made at once, without waiting for "locked": a compositor may lock only
// once every output shows one. Where the lock is refused or not offered, the ordinary roles.
std::unique_ptr<wayland::ScenePresenter> Display::OpenLocked(std::unique_ptr<wayland::Connection> connection,
                                                             std::string* error)
{
    std::shared_ptr<wayland::SessionLock> lock = wayland::SessionLock::Request(*connection);
    if (!lock)
        return wayland::ScenePresenter::Open(std::move(connection), error);
    connection->Roundtrip();
    if (lock->Current() == wayland::SessionLock::State::Refused) {
        lockOutcome_ = SessionLockOutcome::Refused;
        lock.reset();
        return wayland::ScenePresenter::Open(std::move(connection), error);
    }
    lock_ = lock;
    lockOutcome_ = SessionLockOutcome::Held;
    return wayland::ScenePresenter::Open(std::move(connection), wayland::SessionLockRoles(std::move(lock)), error);
}

bool Display::OpenX11(const DisplayOptions& options, std::string* error)
{
    // The desktop's own screensaver and blanking stay away while the scene runs; inside a host's
    // window the host is the screensaver.
    const bool hosted = options.HostWindow.has_value();
    const bool allowBlanking = hosted || options.AllowDesktopBlanking;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, allowBlanking ? "1" : "0");
    KeepTheWindowsPixelsInMemory();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("Cannot open the display: ") + SDL_GetError();
        return false;
    }
    if (DrawsUnseen(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        *error = NoDisplayMessage();
        return false;
    }
    placement_ = SceneWindow::Open(options, error);
    if (!placement_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = placement_->Window();
    TouchCanvasAhead();
    if (!allowBlanking)
        SDL_DisableScreenSaver();
    return true;
}

Display::~Display()
{
    if (canvasTouched_.valid())
        canvasTouched_.wait();
    if (wayland_) {
        wayland_.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    if (placement_) {
        placement_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

namespace {

bool LosesThePicture(const SDL_Event& event)
{
    if (event.type == SDL_DISPLAYEVENT)
        return true;
    if (event.type != SDL_WINDOWEVENT)
        return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Display::PollEvent(SDL_Event* event)
{
    if (SDL_PollEvent(event))
        return true;
    if (!wayland_ || lost_)
        return false;
    lost_ = !wayland_->Dispatch();
    if (lost_)
        std::cerr << "Mironea: the Wayland compositor closed the connection\n";
    else if (LockEndedByCompositor()) {
        lost_ = true;
        std::cerr << "Mironea: the Wayland compositor ended the session lock; the scene is no longer shown\n";
    }
    return SDL_PollEvent(event);
}

bool Display::WaitEvent(SDL_Event* event, int timeoutMs)
{
    if (!wayland_ || lost_)
        return SDL_WaitEventTimeout(event, timeoutMs) != 0;
    if (SDL_PollEvent(event))
        return true;
    pollfd compositor{.fd = wayland_->Fd(), .events = POLLIN, .revents = 0};
    poll(&compositor, 1, timeoutMs);
    return PollEvent(event);
}

void Display::HandleEvent(const SDL_Event& event)
{
    if (LosesThePicture(event))
        fullFrameDue_ = true;
}

bool Display::TakeFullFrameRequest()
{
    const bool hostRepaint = placement_ && placement_->TakeHostRepaintRequest();
    const bool surfaceReplaced = wayland_ && wayland_->TakeFullFrameRequest();
    return std::exchange(fullFrameDue_, false) || hostRepaint || surfaceReplaced;
}

// The first touch of each page of a large window's pixels can cost more than the drawing itself;
// a thread of its own makes them black while the scene loads.
void Display::TouchCanvasAhead()
{
    SDL_Surface* canvas = SDL_GetWindowSurface(window_);
    if (!canvas)
        return;
    const auto bytes = static_cast<std::size_t>(canvas->h) * canvas->pitch;
    canvasTouched_ = std::async(std::launch::async, [pixels = canvas->pixels, bytes] { std::memset(pixels, 0, bytes); });
}

SDL_Surface* Display::Canvas()
{
    if (wayland_)
        return wayland_->Canvas();
    if (canvasTouched_.valid())
        canvasTouched_.get();
    return SDL_GetWindowSurface(window_);
}

SDL_Rect Display::SceneArea(const SDL_Surface& canvas)
{
    return FitScene(canvas.w, canvas.h);
}

void Display::Present(const std::vector<SDL_Rect>& areas)
{
    if (wayland_) {
        wayland_->Present(areas);
        return;
    }
    if (!areas.empty())
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

SDL_Point Display::ToScene(int windowX, int windowY) const
{
    int width = 0;
    int height = 0;
    if (wayland_) {
        if (const SDL_Surface* canvas = wayland_->Canvas()) {
            width = canvas->w;
            height = canvas->h;
        }
    } else {
        SDL_GetWindowSize(window_, &width, &height);
    }
    return WindowToScene(FitScene(width, height), windowX, windowY);
}

SDL_Point Display::PointerInWindow(const SDL_MouseMotionEvent& motion) const
{
    if (wayland_)
        return SDL_Point{motion.x, motion.y};
    return placement_->PointerInWindow();
}

bool Display::NextCoverPointerMove(SDL_Point* windowPoint)
{
    return placement_ && placement_->NextCoverPointerMove(windowPoint);
}

void Display::HoldInput()
{
    if (placement_)
        placement_->HoldInput();
}

bool Display::OnPrimaryMonitor() const
{
    return !placement_ || placement_->OnPrimaryMonitor();
}

void Display::FollowHost()
{
    if (placement_)
        placement_->FollowHost();
}

bool Display::ReadsKeysItself() const
{
    return placement_ && placement_->ReadsKeysItself();
}

std::vector<x11::KeyboardKey> Display::TakeKeys()
{
    return placement_ ? placement_->TakeKeys() : std::vector<x11::KeyboardKey>{};
}

// A lock the compositor ended or refused after the surfaces were made: it shows them no more.
bool Display::LockEndedByCompositor() const
{
    const auto lock = lock_.lock();
    if (!lock)
        return false;
    const wayland::SessionLock::State state = lock->Current();
    return state != wayland::SessionLock::State::Asked && state != wayland::SessionLock::State::Locked;
}

void Display::Unlock()
{
    if (auto lock = lock_.lock())
        lock->Unlock();
}

// On Wayland the surfaces go with the presenter.
void Display::Hide()
{
    if (wayland_)
        wayland_.reset();
    else
        placement_->Hide();
}

// A Wayland pointer shows no cursor over our surfaces from the moment it enters them.
void Display::ShowCursor(bool visible)
{
    if (!wayland_)
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

std::uint32_t Display::WindowId() const
{
    return window_ ? SDL_GetWindowID(window_) : 0;
}

} // namespace mironea::gfx
