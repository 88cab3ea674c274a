#include "platform/core/HeadlessLoop.h"

#include <limits>

#include "platform/core/Engine.h"

namespace Veltra {

std::int64_t HeadlessLoop::Run(Engine& engine, const HeadlessOptions& options) {
    // A frame here lasts what it says however long the machine takes, so a
    // slow frame cannot make the next one owe more: every fixed step owed
    // runs, and physics keeps to game time at any frame length or time scale.
    engine.GetTime().SetMaximumFixedStepsPerFrame(std::numeric_limits<int>::max());
    std::int64_t frames = 0;
    while (!engine.QuitRequested() && (options.maxFrames <= 0 || frames < options.maxFrames)) {
        engine.StepFrame(options.frameSeconds);
        ++frames;
    }
    engine.SendApplicationPause(true);
    engine.Shutdown();
    return frames;
}

}  // namespace Veltra
