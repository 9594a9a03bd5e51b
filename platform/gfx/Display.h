// The scene's window and the pixels that each frame is drawn into, sent to the display server where
// they changed: X11 through SDL, or Wayland surfaces of our own.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/gfx/DisplayOptions.h"
#include "platform/gfx/SceneWindow.h"
#include "platform/gfx/SessionLockOutcome.h"

namespace mironea::wayland {
class Connection;
class ScenePresenter;
class SessionLock;
} // namespace mironea::wayland

namespace mironea::gfx {

class Display {
public:
    // Full screen on the desktop without a mode switch (on every Wayland output when the desktop
    // is Wayland), inside a host's window, or an 800 × 600 window when MIRONEA_WINDOW=1.
    static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string* error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The next input or window event, handled by the display server first; false when none waits.
    bool PollEvent(SDL_Event* event);
    // The same, waiting up to timeoutMs for one.
    bool WaitEvent(SDL_Event* event, int timeoutMs);
    // The host passes every event; exposes, resizes and monitor changes are noticed here.
    void HandleEvent(const SDL_Event& event);
    // The display server went away, or the compositor ended the session lock: nothing can be
    // shown any more.
    bool Lost() const { return lost_; }
    // Whether the window lost or changed its picture since the last call: the next frame must be
    // drawn whole, even when it equals the last one.
    bool TakeFullFrameRequest();
    // The window's pixels at its present size; null when it has none to give.
    SDL_Surface* Canvas();
    // Where the 800 × 600 scene lands in the canvas: scaled to fit, aspect kept, centred.
    static SDL_Rect SceneArea(const SDL_Surface& canvas);
    // Sends these areas of the canvas to the screen.
    void Present(const std::vector<SDL_Rect>& areas);

    SDL_Point ToScene(int windowX, int windowY) const;
    // Where the pointer of this motion is in the window's pixels. On X11 the server is asked: a
    // window manager still moving the window does not move it, only the mouse does.
    SDL_Point PointerInWindow(const SDL_MouseMotionEvent& motion) const;
    // A pointer move seen over an X11 cover, in the window's coordinates; false when none waits
    // (on Wayland every output's moves arrive as motion events).
    bool NextCoverPointerMove(SDL_Point* windowPoint);
    // Keyboard and pointer go to this window only (X11; a Wayland overlay holds the keyboard itself).
    void HoldInput();
    // Whether, once input is held, the keys come through TakeKeys only (full screen on X11): a key
    // another program sends to the window then arrives as the toolkit's event and must not count.
    bool ReadsKeysItself() const;
    // The keys pressed on the keyboard itself since the last call, while input is held.
    std::vector<x11::KeyboardKey> TakeKeys();
    // Inside a host: takes the host window's size when it changed.
    void FollowHost();
    // Whether the scene is on the primary monitor (always on Wayland: the first output shows it).
    bool OnPrimaryMonitor() const;
    void ShowCursor(bool visible);
    // What became of the session lock options.LockSession asked for.
    SessionLockOutcome LockOutcome() const { return lockOutcome_; }
    // Gives a held session lock back: only once the password was typed. Before Hide.
    void Unlock();
    // A held session lock stays held: only Unlock gives it back.
    void Hide();
    std::uint32_t WindowId() const;
    SDL_Window* Window() { return window_; }

private:
    Display() = default;
    bool OpenX11(const DisplayOptions& options, std::string* error);
    bool OpenWayland(const DisplayOptions& options, std::string* error);
    std::unique_ptr<wayland::ScenePresenter> OpenLocked(std::unique_ptr<wayland::Connection> connection,
                                                        std::string* error);
    void TouchCanvasAhead();
    bool LockEndedByCompositor() const;

    std::unique_ptr<SceneWindow> placement_;
    std::unique_ptr<wayland::ScenePresenter> wayland_;
    // Owned by the presenter's lock surfaces, which must not outlive their connection.
    std::weak_ptr<wayland::SessionLock> lock_;
    SessionLockOutcome lockOutcome_ = SessionLockOutcome::NotOffered;
    bool lost_ = false;
    SDL_Window* window_ = nullptr;
    bool fullFrameDue_ = true;
    std::future<void> canvasTouched_;
};

} // namespace mironea::gfx
