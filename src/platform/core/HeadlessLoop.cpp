#include "platform/core/HeadlessLoop.h"

#include "platform/core/Engine.h"

namespace Veltra {

std::int64_t HeadlessLoop::Run(Engine& engine, const HeadlessOptions& options) {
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
