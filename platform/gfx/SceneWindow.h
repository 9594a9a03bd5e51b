// The window the scene is shown in: full screen on the primary monitor with every other monitor
// covered black, inside a screensaver host's window, or an 800 × 600 window on the desk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/gfx/DisplayOptions.h"
#include "platform/x11/KeyboardKey.h"

// Xlib's macros stay out of the headers that include this one.
namespace mironea::x11 {
class CoverWindows;
class HostedWindow;
class ScreenGuard;
} // namespace mironea::x11

namespace mironea::gfx {

class SceneWindow {
public:
    // SDL's video subsystem must be up.
    static std::unique_ptr<SceneWindow> Open(const DisplayOptions& options, std::string* error);
    ~SceneWindow();
    SceneWindow(const SceneWindow&) = delete;
    SceneWindow& operator=(const SceneWindow&) = delete;

    SDL_Window* Window() { return window_; }
    bool Hosted() const { return hosted_ != nullptr; }
    // Full screen the scene is on the primary monitor; inside a host, where the host's window was.
    bool OnPrimaryMonitor() const;
    // Where the pointer is, asked of the X server, in the coordinates of the place this window was
    // given: a window manager still moving the window does not move it, only the mouse does.
    SDL_Point PointerInWindow() const;
    // A pointer move seen over a cover, in this window's coordinates; false when none is waiting.
    bool NextCoverPointerMove(SDL_Point* windowPoint);
    // Full screen: keyboard and pointer go to this window only, until it closes; its keys come
    // through TakeKeys from then on, never as the toolkit's events.
    void HoldInput();
    // Whether the keys come through TakeKeys once input is held (full screen on X11).
    bool ReadsKeysItself() const { return guard_ != nullptr; }
    // The keys pressed on the keyboard itself since the last call, while input is held.
    std::vector<x11::KeyboardKey> TakeKeys();
    // Takes the scene and the covers off the screen; nothing keeps them on top any more.
    void Hide();
    // Inside a host: takes the host window's size when it changed.
    void FollowHost();
    // Inside a host: whether the window lost part of its picture since the last call.
    bool TakeHostRepaintRequest();

private:
    SceneWindow() = default;
    bool OpenFullScreen(const DisplayOptions& options, std::string* error);
    bool OpenHosted(const DisplayOptions& options, std::string* error);
    bool OpenOnDesk(std::string* error);

    SDL_Window* window_ = nullptr;
    SDL_Rect bounds_{}; // in root coordinates, for full screen
    std::unique_ptr<x11::CoverWindows> covers_;
    std::unique_ptr<x11::HostedWindow> hosted_;
    std::unique_ptr<x11::ScreenGuard> guard_;
};

} // namespace mironea::gfx
