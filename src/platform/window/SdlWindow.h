#pragma once
// The game's window: SDL video, an OpenGL 3.3 core context with vsync, resizable
// and high-DPI aware; its events reach the engine through WindowEvents.
//
// Made only by Open, which says why when there is no window to be had (no
// display, no OpenGL 3.3). SDL is started by the first window and stopped by
// its destructor; one window at a time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/SdlEventMapper.h"
#include "platform/window/WindowEvents.h"

namespace Veltra {

struct WindowOptions {
    std::string title = "Ferrox";
    // In window units; the drawable may be larger on a high-DPI screen.
    int width = 1280;
    int height = 720;
    // Off for benchmarks, which measure frames rather than the display's rate.
    bool vsync = true;
    bool resizable = true;
    // The command the player ran, for the hint on running it under a virtual display.
    std::string command = "ferrox view";
};

class SdlWindow final : public WindowEvents {
public:
    // Null with the reason in error (ready to print: it says what to do).
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Pump(std::vector<WindowEvent>& out) override;
    // Sees each event first; an event it returns true for is not turned into game input
    // (the debug menu's own clicks and typing).
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }
    void Wait(int milliseconds) override;
    int DrawableWidth() const override { return drawableWidth_; }
    int DrawableHeight() const override { return drawableHeight_; }
    Vector2 TakeWheelDelta() override { return mapper_.TakeWheelDelta(); }
    void Poll(std::vector<InputEvent>& out) override;

    // Shows the frame drawn since the last swap.
    void SwapBuffers();
    SDL_Window* Native() const { return window_; }
    void* GlContext() const { return context_; }

private:
    SdlWindow(SDL_Window* window, void* context);
    void ReadSizes();
    void Translate(const SDL_Event& event, std::vector<WindowEvent>& out);

    SDL_Window* window_;
    void* context_;
    SdlEventMapper mapper_;
    std::vector<InputEvent> input_;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    std::function<bool(const SDL_Event&)> filter_;
};

}  // namespace Veltra
