#include "platform/window/SdlWindow.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include <fmt/format.h>

#include "platform/system/Log.h"
#include "platform/window/DisplayLibraries.h"

namespace Veltra {

namespace {

// SDL falls back to drivers that show nothing when there is no display; a window
// nobody can see is not what the player asked for, unless they asked by name.
bool IsInvisibleDriver(const char* driver) {
    if (driver == nullptr) return true;
    const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return invisible && std::getenv("SDL_VIDEODRIVER") == nullptr;
}

std::string NoDisplayMessage(const std::string& why, const std::string& command) {
    return fmt::format(
        "no display to open a window on ({}).\n"
        "On a machine without a screen, run the command under a virtual one:\n"
        "    xvfb-run -a -s \"-screen 0 1280x720x24\" {} ...\n"
        "(or set SDL_VIDEODRIVER=offscreen to render without any X server)",
        why, command);
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// With no display named at all, SDL would probe every driver it has, and the Wayland
// client library prints its own complaint about XDG_RUNTIME_DIR while it looks; the reason
// is plainer in our words. With only an X display named, Wayland is not probed for the same
// reason. SDL_VIDEODRIVER, when set, is the player's choice and is left alone.
std::optional<std::string> ChooseVideoDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return std::nullopt;
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return "DISPLAY and WAYLAND_DISPLAY are unset";
    if (!IsSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return std::nullopt;
}

void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // One tap must not arrive twice: once as a finger and once as SDL's mouse copy.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Terminate signals are the game's own (TerminationSignals): they close the window
    // through the same save as the close button, also the ones SDL does not know.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (const std::optional<std::string> missing = ChooseVideoDriver()) {
        error = NoDisplayMessage(*missing, options.command);
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = NoDisplayMessage(SDL_GetError(), options.command);
        return nullptr;
    }
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        error = NoDisplayMessage(fmt::format("SDL found only its '{}' video driver", SDL_GetCurrentVideoDriver()),
                                 options.command);
        SDL_Quit();
        return nullptr;
    }
    SetContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (window == nullptr) {
        error = NoDisplayMessage(SDL_GetError(), options.command);
        SDL_Quit();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = fmt::format("the window has no OpenGL 3.3 core context ({}); the renderer needs one.", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // Not every display can wait for vsync (a virtual one cannot); frames then run free.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::Info(fmt::format("Window: no vsync on this display ({}).", SDL_GetError()));
    DisplayLibraries::KeepLoaded();
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) { ReadSizes(); }

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlWindow::ReadSizes() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    mapper_.SetSizes(windowWidth, windowHeight, drawableWidth_, drawableHeight_);
}

void SdlWindow::Pump(std::vector<WindowEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (filter_ && filter_(event)) continue;
        Translate(event, out);
    }
}

void SdlWindow::Wait(int milliseconds) {
    SDL_Event event;
    // Only waits: the event stays queued for the next Pump.
    if (SDL_WaitEventTimeout(&event, milliseconds) != 0) SDL_PushEvent(&event);
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<WindowEvent>& out) {
    const std::size_t first = out.size();
    mapper_.Map(event, input_, out);
    for (std::size_t i = first; i < out.size(); ++i) {
        if (out[i].kind != WindowEventKind::Resized) continue;
        ReadSizes();
        out[i].width = drawableWidth_;
        out[i].height = drawableHeight_;
    }
}

void SdlWindow::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), input_.begin(), input_.end());
    input_.clear();
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace Veltra
