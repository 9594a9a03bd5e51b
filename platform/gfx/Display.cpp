// The scene's window and the pixels that each frame is drawn into, sent to the X server where they changed.
#include "platform/gfx/Display.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gfx/SceneFit.h"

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
    // The desktop's own screensaver and blanking stay away while the scene runs; inside a host's
    // window the host is the screensaver.
    const bool hosted = options.HostWindow.has_value();
    const bool allowBlanking = hosted || options.AllowDesktopBlanking;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, allowBlanking ? "1" : "0");
    KeepTheWindowsPixelsInMemory();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("Cannot open the display: ") + SDL_GetError();
        return nullptr;
    }
    if (DrawsUnseen(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        *error = NoDisplayMessage();
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    display->placement_ = SceneWindow::Open(options, error);
    if (!display->placement_)
        return nullptr;
    display->window_ = display->placement_->Window();
    display->TouchCanvasAhead();
    if (!allowBlanking)
        SDL_DisableScreenSaver();
    return display;
}

Display::~Display()
{
    if (canvasTouched_.valid())
        canvasTouched_.wait();
    placement_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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

void Display::HandleEvent(const SDL_Event& event)
{
    if (LosesThePicture(event))
        fullFrameDue_ = true;
}

bool Display::TakeFullFrameRequest()
{
    const bool hostRepaint = placement_->TakeHostRepaintRequest();
    return std::exchange(fullFrameDue_, false) || hostRepaint;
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
    if (!areas.empty())
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

SDL_Point Display::ToScene(int windowX, int windowY) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return WindowToScene(FitScene(width, height), windowX, windowY);
}

void Display::Hide()
{
    SDL_HideWindow(window_);
}

void Display::ShowCursor(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

std::uint32_t Display::WindowId() const
{
    return SDL_GetWindowID(window_);
}

} // namespace mironea::gfx
