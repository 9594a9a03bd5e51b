// The scene on a Wayland desktop: one surface per output, the first output showing the canvas the
// scene is drawn into, every other one black; outputs that come or go are followed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

#include "platform/wayland/Connection.h"
#include "platform/wayland/IdleInhibitor.h"
#include "platform/wayland/Output.h"
#include "platform/wayland/OutputSurface.h"
#include "platform/wayland/SeatInput.h"
#include "platform/wayland/ShellRoles.h"

namespace mironea::wayland {

class ScenePresenter {
public:
    // Over a connection already made, in the role the compositor's shell offers.
    static std::unique_ptr<ScenePresenter> Open(std::unique_ptr<Connection> connection, std::string* error);
    // Over a connection already made, in the given role (a session lock gives its own).
    static std::unique_ptr<ScenePresenter> Open(std::unique_ptr<Connection> connection, RoleMaker makeRole,
                                                std::string* error);
    ~ScenePresenter();
    ScenePresenter(const ScenePresenter&) = delete;
    ScenePresenter& operator=(const ScenePresenter&) = delete;

    // The first output's pixels, at its size in pixels; null until the compositor sized it.
    SDL_Surface* Canvas() { return canvas_; }
    // Whether the canvas was replaced (a new size or another first output) since the last call.
    bool TakeFullFrameRequest();
    // These areas of the canvas changed: they reach the screen with the next frame callback.
    void Present(const std::vector<SDL_Rect>& areas);
    // The desktop does not go idle while the scene is shown (where the compositor allows it).
    void KeepDesktopAwake();

    int Fd() const { return connection_->Fd(); }
    // Handles what the compositor sent, never waiting; false once the connection is lost.
    bool Dispatch();
    Connection& Wayland() { return *connection_; }

private:
    struct Screen {
        std::unique_ptr<Output> Head;
        std::unique_ptr<OutputSurface> Cover;
    };

    ScenePresenter() = default;
    bool BindGlobals(std::string* error);
    void AddOutput(const Global& global);
    void RemoveOutput(std::uint32_t globalName);
    void OutputDescribed(Output& output);
    Screen* ScreenOf(std::uint32_t globalName);
    void DropClosedCovers();
    OutputSurface* Primary();
    void FollowPrimary();
    std::optional<SDL_Point> ToCanvas(wl_surface* surface, double x, double y);
    bool WaitForFirstCanvas();

    std::unique_ptr<Connection> connection_;
    std::unique_ptr<ShellRoles> shell_;
    RoleMaker makeRole_;
    SurfaceGlobals globals_;
    zxdg_output_manager_v1* xdgOutputs_ = nullptr; // where offered: the outputs' exact places
    std::vector<Screen> screens_; // oldest output first: the first shows the scene
    std::vector<std::uint32_t> closedCovers_;
    std::unique_ptr<SeatInput> seat_;
    std::unique_ptr<IdleInhibitor> idleInhibitor_; // on the scene's surface
    OutputSurface* primary_ = nullptr;
    SDL_Surface* canvas_ = nullptr;
    bool fullFrameDue_ = true;
};

} // namespace mironea::wayland
