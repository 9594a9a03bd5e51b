// The scene's window and the pixels that each frame is drawn into, sent to the X server where they changed.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/gfx/DisplayOptions.h"
#include "platform/gfx/SceneWindow.h"

namespace mironea::gfx {

class Display {
public:
    // Full screen on the desktop without a mode switch, inside a host's window, or an 800 × 600
    // window when MIRONEA_WINDOW=1.
    static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string* error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The host passes every event; exposes, resizes and monitor changes are noticed here.
    void HandleEvent(const SDL_Event& event);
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
    void ShowCursor(bool visible);
    void Hide();
    std::uint32_t WindowId() const;
    SDL_Window* Window() { return window_; }
    SceneWindow& Placement() { return *placement_; }

private:
    Display() = default;
    void TouchCanvasAhead();

    std::unique_ptr<SceneWindow> placement_;
    SDL_Window* window_ = nullptr;
    bool fullFrameDue_ = true;
    std::future<void> canvasTouched_;
};

} // namespace mironea::gfx
