// The scene's window, its renderer and the 800 × 600 scene target that each frame is drawn into.
#include "platform/gfx/Display.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/gfx/SceneFit.h"
#include "platform/gfx/Texture.h"

namespace mironea::gfx {

namespace {

// Without a GPU render node OpenGL would only be emulated on the CPU, and loading that emulation
// takes most of a second; SDL's own software renderer starts at once and draws this 2D scene as fast.
// Settings the user made in the environment still win.
void PreferSoftwareRenderingWithoutGpu()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD"))
            return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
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

SDL_Renderer* CreateRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    return renderer;
}

} // namespace

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string* error)
{
    // The desktop's own screensaver and blanking stay away while the scene runs; inside a host's
    // window the host is the screensaver.
    const bool hosted = options.HostWindow.has_value();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, hosted ? "1" : "0");
    PreferSoftwareRenderingWithoutGpu();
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
    display->renderer_ = CreateRenderer(display->window_);
    if (!display->renderer_) {
        *error = std::string("Cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    if (!display->CreateSceneTarget(error))
        return nullptr;
    if (!hosted)
        SDL_DisableScreenSaver();
    return display;
}

Display::~Display()
{
    // The renderer frees its textures: drop every pointer to them first.
    Texture::ReleaseAllGpu();
    if (scene_)
        SDL_DestroyTexture(scene_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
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
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        resetPending_ = true;
        fullFrameDue_ = true;
    }
    if (LosesThePicture(event))
        fullFrameDue_ = true;
}

bool Display::TakeFullFrameRequest()
{
    return std::exchange(fullFrameDue_, false);
}

bool Display::BeginFrame()
{
    if (resetPending_) {
        // The lost frame is skipped; every texture uploads again before the next one.
        Texture::ReleaseAllGpu();
        if (scene_)
            SDL_DestroyTexture(scene_);
        scene_ = nullptr;
        std::string error;
        resetPending_ = !CreateSceneTarget(&error);
        return false;
    }
    return SDL_SetRenderTarget(renderer_, scene_) == 0;
}

void Display::Clear(std::uint32_t argb)
{
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
        static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
    SDL_RenderClear(renderer_);
}

void Display::EndFrame()
{
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const SDL_Rect fit = FitScene(outputWidth, outputHeight);
    SDL_RenderCopy(renderer_, scene_, nullptr, &fit);
    SDL_RenderPresent(renderer_);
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

bool Display::CreateSceneTarget(std::string* error)
{
    scene_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, SceneWidth, SceneHeight);
    if (!scene_) {
        *error = std::string("Cannot create the scene: ") + SDL_GetError();
        return false;
    }
    // The scene is opaque where it lands; linear filtering keeps text even when scaled by a fraction.
    SDL_SetTextureBlendMode(scene_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(scene_, SDL_ScaleModeLinear);
    return true;
}

} // namespace mironea::gfx
