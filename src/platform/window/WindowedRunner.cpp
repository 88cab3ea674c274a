/*
 * Runs the engine in a window from opening to shutdown and reports on each frame drawn. The window
 * comes first because its GL context must be current before the two renderers are created; a
 * failure at any of these steps returns early with the reason in the result. WindowedLoop then
 * steps the engine and calls back into Present, which draws, swaps and appends one sample to the
 * shared result.
 */
#include "platform/window/WindowedRunner.h"

#include <fmt/format.h>

#include <SDL.h>
#include "platform/core/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlScreenshot.h"
#include "platform/ui/gl/GlUiRenderer.h"

#include "platform/window/PerformanceOverlay.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowedLoop.h"

namespace Veltra {

namespace {

// Everything that draws a frame, built once the window's context is current.
class Presenter {
public:
    Presenter(Engine& engine, SdlWindow& window, GlRenderer& renderer, GlUiRenderer& interface,
              const WindowedRunOptions& options, WindowedRunResult& result)
        : engine_(engine),
          window_(window),
          renderer_(renderer),
          interface_(interface),
          overlay_(window.Native(), window.GlContext(), "#version 330 core"),
          options_(options),
          result_(result),
          lastPresent_(WindowedLoop::SteadySeconds()) {
        // The filter captures this, so the destructor clears it: the window outlives the presenter
        // and would otherwise call into a dead object.
        window_.SetEventFilter(
            [this](const SDL_Event& event) { return overlay_.ProcessEvent(event, engine_.GetDebugMenu()); });
    }
    ~Presenter() { window_.SetEventFilter(nullptr); }
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    void Present() {
        ++frame_;
        const int width = window_.DrawableWidth();
        const int height = window_.DrawableHeight();
        renderer_.Render(width, height);
        // The on-screen interface goes over the 3D scene, before the debug overlay.
        interface_.Draw(engine_.GetInterface().BuildDrawList(width, height), width, height);
        // Both toggles come before the overlay's draw, so it sees the new state in the same frame.
        if (engine_.GetInput().GetKeyDown(Key::F3))
            Screen::SetPerformanceOverlayVisible(!Screen::PerformanceOverlayVisible());
        DebugMenu& menu = engine_.GetDebugMenu();
        if (engine_.GetInput().GetKeyDown(Key::F1)) menu.SetOpen(!menu.Open());
        overlay_.Draw(menu);
        // Must precede the swap, after which the back buffer's contents are undefined. Counting
        // starts at 1: with frames = 300 the 300th call captures, and with 0 none does.
        if (!options_.screenshot.empty() && frame_ == options_.frames) Capture(width, height);
        window_.SwapBuffers();
        const double now = WindowedLoop::SteadySeconds();
        // Measured from the end of one swap to the end of the next, so time slept while minimised
        // lands in the following sample. The first one starts at construction.
        const auto seconds = static_cast<float>(now - lastPresent_);
        lastPresent_ = now;
        overlay_.Record(seconds, renderer_.Stats());
        result_.samples.push_back({seconds, renderer_.Stats(), interface_.DrawCalls()});
    }

private:
    void Capture(int width, int height) {
        std::string error;
        result_.screenshotWritten = GlScreenshot::SavePng(options_.screenshot, width, height, error);
        if (!result_.screenshotWritten) result_.error = "the screenshot was not written: " + error;
    }

    Engine& engine_;
    SdlWindow& window_;
    GlRenderer& renderer_;
    GlUiRenderer& interface_;
    PerformanceOverlay overlay_;
    const WindowedRunOptions& options_;
    WindowedRunResult& result_;
    double lastPresent_;
    std::int64_t frame_ = 0;
};

}  // namespace

WindowedRunResult WindowedRunner::Run(Engine& engine, const WindowedRunOptions& options) {
    WindowedRunResult result;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options.window, result.error);
    if (!window) return result;
    result.opened = true;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(GlProgram::Dialect::Desktop330, result.error);
    if (!renderer) return result;
    renderer->SetShadowsEnabled(options.shadows);
    std::unique_ptr<GlUiRenderer> interface = GlUiRenderer::Create(GlProgram::Dialect::Desktop330, result.error);
    if (!interface) return result;
    // Reserved up front so that growing the vector does not disturb the frame times.
    if (options.frames > 0) result.samples.reserve(static_cast<std::size_t>(options.frames));
    {
        // The loop is declared after the presenter its callback refers to, so it is destroyed
        // first.
        Presenter presenter(engine, *window, *renderer, *interface, options, result);
        WindowedLoop loop(engine, *window, [&presenter] { presenter.Present(); });
        result.frames = loop.Run({options.frames, options.input, options.beforeFrame});
    }
    // GL objects go while their context still exists.
    interface.reset();
    renderer.reset();
    // Screen would otherwise keep the last frame's wheel turn after the loop has gone.
    Screen::SetWheelDelta({0.0f, 0.0f});
    return result;
}

}  // namespace Veltra
