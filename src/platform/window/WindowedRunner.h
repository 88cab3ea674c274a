#pragma once
// The windowed front in one call: opens the window, draws every frame the engine
// runs (renderer, then the performance overlay), writes a screenshot of the last
// frame when asked, and closes the window when the loop ends.
//
// For the game, `ferrox view` and the rendering benchmark alike. Load the scene
// before Run: Run only runs frames.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/gl/RenderStats.h"
#include "platform/window/SdlWindow.h"

namespace Veltra {

class Engine;
class InputSource;

struct WindowedRunOptions {
    WindowOptions window;
    // Frames to run; 0: until the window is closed or the game quits.
    std::int64_t frames = 0;
    // Written from the last frame (needs frames > 0); empty: none.
    std::filesystem::path screenshot;
    bool shadows = true;
    // Where the frames' input comes from instead of the window (a scripted run); it must
    // outlive the run. nullptr: the window's mouse, touches and keys.
    InputSource* input = nullptr;
    // Runs before each frame, after the window's events: for a scripted player to act.
    std::function<void()> beforeFrame = nullptr;
};

struct WindowedRunResult {
    // One per frame: its whole time (events, game, drawing, swap) and what it drew.
    struct Sample {
        double seconds = 0.0;
        RenderStats stats;
        // The on-screen interface's, drawn after the scene.
        int interfaceDrawCalls = 0;
    };

    bool opened = false;
    // Why the window did not open or the screenshot was not written; empty when all went well.
    std::string error;
    std::int64_t frames = 0;
    bool screenshotWritten = false;
    std::vector<Sample> samples;
};

class WindowedRunner {
public:
    WindowedRunner() = delete;

    static WindowedRunResult Run(Engine& engine, const WindowedRunOptions& options);
};

}  // namespace Veltra
