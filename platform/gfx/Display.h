// The scene's window, its renderer and the 800 × 600 scene target that each frame is drawn into.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

    // The host passes every event; render resets, exposes, resizes and monitor changes are noticed here.
    void HandleEvent(const SDL_Event& event);
    // Whether the window lost or changed its picture since the last call: the next frame must be
    // drawn whole, even when it equals the last one.
    bool TakeFullFrameRequest();
    // False when the renderer was reset since the last frame: skip this frame.
    bool BeginFrame();
    void Clear(std::uint32_t argb);
    SDL_Renderer* Renderer() { return renderer_; }
    // Shows the scene scaled to fit the window with black bars, and presents.
    void EndFrame();

    SDL_Point ToScene(int windowX, int windowY) const;
    void ShowCursor(bool visible);
    void Hide();
    std::uint32_t WindowId() const;
    SDL_Window* Window() { return window_; }
    SceneWindow& Placement() { return *placement_; }

private:
    Display() = default;
    bool CreateSceneTarget(std::string* error);

    std::unique_ptr<SceneWindow> placement_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* scene_ = nullptr;
    bool resetPending_ = false;
    bool fullFrameDue_ = true;
};

} // namespace mironea::gfx
