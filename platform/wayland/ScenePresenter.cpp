/*
 * Presents the scene over a Wayland connection. Open binds the globals and binds each output as it
 * is offered or later announced, then roundtrips until a canvas exists. An output gets its
 * OutputSurface only after it has described itself. Every surface resize, output removal or
 * dropped cover runs FollowPrimary, which picks the oldest configured surface, remakes the XRGB
 * canvas at its pixel size and blanks the other surfaces. Present damages and commits only the
 * primary. Dispatch then drops covers whose roles closed during the dispatch and retries commits
 * on every surface, while ToCanvas maps pointer positions from any surface into the primary's
 * pixels.
 */
#include "platform/wayland/ScenePresenter.h"

#include <algorithm>
#include <utility>

#include <SDL2/SDL_events.h>
#include <poll.h>
#include <wayland-client.h>

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace mironea::wayland {

namespace {

// Roundtrips allowed for the first output's first configure before giving up.
constexpr int ConfigureRoundtrips = 50;

// Binds the first global offered for the interface at the given version, or gives null when none
// is offered; further globals of the same interface are ignored.
template <typename Proxy>
Proxy* BindFirst(Connection& connection, const wl_interface& interface, std::uint32_t version)
{
    auto offered = connection.Globals(interface.name);
    return offered.empty() ? nullptr : connection.Bind<Proxy>(offered.front(), interface, version);
}

} // namespace

std::unique_ptr<ScenePresenter> ScenePresenter::Open(std::unique_ptr<Connection> connection, std::string* error)
{
    auto shell = ShellRoles::Bind(*connection, error);
    if (!shell)
        return nullptr;
    RoleMaker makeRole = shell->Maker();
    auto presenter = Open(std::move(connection), std::move(makeRole), error);
    // The shell object lives as long as the presenter; when Open fails it is destroyed here
    // together with the local.
    if (presenter)
        presenter->shell_ = std::move(shell);
    return presenter;
}

std::unique_ptr<ScenePresenter> ScenePresenter::Open(std::unique_ptr<Connection> connection, RoleMaker makeRole,
                                                     std::string* error)
{
    std::unique_ptr<ScenePresenter> presenter(new ScenePresenter());
    presenter->connection_ = std::move(connection);
    presenter->makeRole_ = std::move(makeRole);
    // On failure the message comes from BindGlobals, and the unique_ptr runs the destructor over
    // whatever had been bound.
    if (!presenter->BindGlobals(error))
        return nullptr;
    // Surfaces are made only after outputs describe themselves and get configured, so the canvas
    // appears only after some roundtrips; with none after ConfigureRoundtrips (50) tries, Open
    // fails.
    if (!presenter->WaitForFirstCanvas()) {
        *error = "the Wayland compositor gave the scene no output to show on";
        return nullptr;
    }
    return presenter;
}

bool ScenePresenter::BindGlobals(std::string* error)
{
    Connection& connection = *connection_;
    // Compositor and shm are required; viewporter, fractional scale, xdg-output and seat are
    // optional and stay null when not offered.
    globals_.Compositor = BindFirst<wl_compositor>(connection, wl_compositor_interface, 4);
    globals_.Shm = BindFirst<wl_shm>(connection, wl_shm_interface, 1);
    if (!globals_.Compositor || !globals_.Shm) {
        *error = "the Wayland compositor offers no shared-memory surfaces";
        return false;
    }
    globals_.Viewporter = BindFirst<wp_viewporter>(connection, wp_viewporter_interface, 1);
    globals_.FractionalScale =
        BindFirst<wp_fractional_scale_manager_v1>(connection, wp_fractional_scale_manager_v1_interface, 1);
    xdgOutputs_ = BindFirst<zxdg_output_manager_v1>(connection, zxdg_output_manager_v1_interface, 3);
    // The seat maps pointer positions through ToCanvas, which reads primary_ and screens_ at the
    // time of each event.
    if (auto* seat = BindFirst<wl_seat>(connection, wl_seat_interface, 5))
        seat_ = std::make_unique<SeatInput>(seat, [this](wl_surface* s, double x, double y) { return ToCanvas(s, x, y); });
    // Outputs offered already are added now and later ones through OnGlobalAdded. Removal matches
    // by global name only, so a removed global that is not an output finds no screen and only
    // reruns FollowPrimary.
    for (const Global& output : connection.Globals(wl_output_interface.name))
        AddOutput(output);
    connection.OnGlobalAdded([this](const Global& global) {
        if (global.Interface == wl_output_interface.name)
            AddOutput(global);
    });
    connection.OnGlobalRemoved([this](const Global& global) { RemoveOutput(global.Name); });
    return true;
}

// Order matters: the inhibitor and seat go first, then the surfaces in screens_ before the globals
// they were made with, and the shell last; the final roundtrip sends the queued destroy requests.
ScenePresenter::~ScenePresenter()
{
    idleInhibitor_.reset();
    seat_.reset();
    primary_ = nullptr;
    screens_.clear();
    if (canvas_)
        SDL_FreeSurface(canvas_);
    if (xdgOutputs_)
        zxdg_output_manager_v1_destroy(xdgOutputs_);
    if (globals_.FractionalScale)
        wp_fractional_scale_manager_v1_destroy(globals_.FractionalScale);
    if (globals_.Viewporter)
        wp_viewporter_destroy(globals_.Viewporter);
    if (globals_.Shm)
        wl_shm_destroy(globals_.Shm);
    if (globals_.Compositor)
        wl_compositor_destroy(globals_.Compositor);
    shell_.reset();
    if (connection_)
        connection_->Roundtrip();
}

bool ScenePresenter::WaitForFirstCanvas()
{
    // Each roundtrip dispatches events that may describe outputs, make their surfaces and
    // configure them; a configure reaches FollowPrimary through the resize callback, and that
    // creates canvas_.
    for (int i = 0; i < ConfigureRoundtrips && !canvas_; ++i) {
        if (!connection_->Roundtrip())
            return false;
    }
    return canvas_ != nullptr;
}

void ScenePresenter::AddOutput(const Global& global)
{
    auto* output = connection_->Bind<wl_output>(global, wl_output_interface, 3);
    if (!output)
        return;
    // The Output calls OutputDescribed once it has described itself; with xdg-output it also
    // follows the desktop place used by ToCanvas.
    auto head = std::make_unique<Output>(output, global.Name, [this](Output& o) { OutputDescribed(o); });
    if (xdgOutputs_)
        head->FollowXdgOutput(xdgOutputs_);
    screens_.push_back(Screen{std::move(head), nullptr});
}

// The surface is made once the output has described itself, so its scale is known from the start.
void ScenePresenter::OutputDescribed(Output& output)
{
    Screen* screen = ScreenOf(output.GlobalName());
    if (!screen)
        return;
    // A later description, such as a new scale, only updates the existing surface, so each output
    // gets one surface.
    if (screen->Cover) {
        screen->Cover->FollowOutput();
        return;
    }
    SurfaceRole::Events events;
    const std::uint32_t name = output.GlobalName();
    // Dropped after the dispatch: the role is still inside its own event.
    events.Closed = [this, name] { closedCovers_.push_back(name); };
    // A close request from the compositor quits the whole program through SDL's event queue.
    events.CloseRequested = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    // The resize callback reruns FollowPrimary, so a surface can become primary only after its
    // first configure gives it a size.
    screen->Cover = std::make_unique<OutputSurface>(globals_, output, makeRole_, std::move(events),
                                                    [this] { FollowPrimary(); });
}

ScenePresenter::Screen* ScenePresenter::ScreenOf(std::uint32_t globalName)
{
    auto found = std::find_if(screens_.begin(), screens_.end(),
                              [&](const Screen& s) { return s.Head->GlobalName() == globalName; });
    return found == screens_.end() ? nullptr : &*found;
}

void ScenePresenter::RemoveOutput(std::uint32_t globalName)
{
    // primary_ is cleared before the erase so that FollowPrimary never compares against a freed
    // surface; with it null, sameCanvas is false and the canvas is rebuilt for the next primary.
    if (Screen* screen = ScreenOf(globalName); screen && screen->Cover.get() == primary_)
        primary_ = nullptr;
    std::erase_if(screens_, [&](const Screen& s) { return s.Head->GlobalName() == globalName; });
    FollowPrimary();
}

void ScenePresenter::DropClosedCovers()
{
    // exchange empties the list before the loop, so it works on a snapshot; a name whose screen
    // was already removed is skipped.
    for (std::uint32_t name : std::exchange(closedCovers_, {})) {
        Screen* screen = ScreenOf(name);
        if (!screen)
            continue;
        if (screen->Cover.get() == primary_)
            primary_ = nullptr;
        screen->Cover.reset();
    }
    FollowPrimary();
}

// The oldest output with a sized surface shows the scene.
OutputSurface* ScenePresenter::Primary()
{
    for (Screen& screen : screens_) {
        if (screen.Cover && screen.Cover->Configured())
            return screen.Cover.get();
    }
    return nullptr;
}

// After any output or size change: the canvas takes the first output's size in pixels (black
// until the scene is drawn into it whole) and every other output shows black.
void ScenePresenter::FollowPrimary()
{
    // Example: primary unchanged with a 1920x1080 canvas returns at once. If the scale becomes 2
    // and the surface reports 3840x2160, sameCanvas is false: the canvas is freed, remade at
    // 3840x2160, filled black, fully damaged, and fullFrameDue_ asks the caller for a whole frame.
    OutputSurface* primary = Primary();
    const bool sameCanvas = primary == primary_ && canvas_ && primary &&
                            canvas_->w == primary->PixelWidth() && canvas_->h == primary->PixelHeight();
    if (sameCanvas)
        return;
    for (Screen& screen : screens_) {
        if (screen.Cover && screen.Cover.get() != primary) {
            screen.Cover->ShowCanvas(nullptr);
            // Only the surface that showed the old canvas needs repainting black; the others show
            // black already.
            if (screen.Cover.get() == primary_)
                screen.Cover->Damage({SDL_Rect{0, 0, screen.Cover->PixelWidth(), screen.Cover->PixelHeight()}});
        }
    }
    primary_ = primary;
    if (idleInhibitor_)
        idleInhibitor_->Follow(primary ? primary->Surface() : nullptr);
    if (canvas_)
        SDL_FreeSurface(canvas_);
    canvas_ = nullptr;
    if (!primary)
        return;
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, primary->PixelWidth(), primary->PixelHeight(), 32,
                                             SDL_PIXELFORMAT_XRGB8888);
    // If allocation fails the canvas stays null and the primary shows nothing new until the next
    // change reruns this.
    if (!canvas_)
        return;
    SDL_FillRect(canvas_, nullptr, 0);
    primary->ShowCanvas(canvas_);
    primary->Damage({SDL_Rect{0, 0, canvas_->w, canvas_->h}});
    fullFrameDue_ = true;
}

void ScenePresenter::KeepDesktopAwake()
{
    idleInhibitor_ = IdleInhibitor::Bind(*connection_);
    if (idleInhibitor_ && primary_)
        idleInhibitor_->Follow(primary_->Surface());
}

bool ScenePresenter::TakeFullFrameRequest()
{
    // True once per canvas replacement; the field starts true, so the first call asks for a whole
    // frame.
    return std::exchange(fullFrameDue_, false);
}

void ScenePresenter::Present(const std::vector<SDL_Rect>& areas)
{
    if (!primary_)
        return;
    primary_->Damage(areas);
    primary_->CommitIfDue();
    Dispatch();
}

bool ScenePresenter::Dispatch()
{
    if (!connection_->Dispatch())
        return false;
    // Closed covers are dropped only here, after the connection's dispatch has returned, so a role
    // is never destroyed inside its own callback.
    if (!closedCovers_.empty())
        DropClosedCovers();
    // A buffer released since the last commit lets a waiting frame go out.
    for (Screen& screen : screens_) {
        if (screen.Cover)
            screen.Cover->CommitIfDue();
    }
    return true;
}

// Points on another output are placed by the outputs' positions in the desktop, so that a mouse
// crossing to a black output keeps moving in one plane.
std::optional<SDL_Point> ScenePresenter::ToCanvas(wl_surface* surface, double x, double y)
{
    if (!primary_)
        return std::nullopt;
    Output& primaryOutput = primary_->OnOutput();
    for (Screen& screen : screens_) {
        if (!screen.Cover || screen.Cover->Surface() != surface)
            continue;
        // Example: primary at desktop (0,0), another output at (1920,0); a point (10,20) on the
        // other gives (1930,20) in the primary's surface coordinates, past its right edge, before
        // ToPixels converts it.
        const double desktopX = screen.Head->X() + x - primaryOutput.X();
        const double desktopY = screen.Head->Y() + y - primaryOutput.Y();
        return primary_->ToPixels(desktopX, desktopY);
    }
    // A surface that belongs to no screen gives no point, and the seat then pushes nothing.
    return std::nullopt;
}

} // namespace mironea::wayland
