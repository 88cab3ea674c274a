#pragma once
// Runs the engine without a window: frames of a fixed length, back to back, as
// fast as the machine allows, so that a run with the same seed and input is the
// same run every time. Every fixed step a frame owes runs (no limit per frame,
// see Time.h): a bot may play with long frames or a high time scale.

#include <cstdint>

namespace Veltra {

class Engine;

struct HeadlessOptions {
    float frameSeconds = 1.0f / 60.0f;
    // Stop after this many frames; 0: run until the game asks to quit.
    std::int64_t maxFrames = 0;
};

class HeadlessLoop {
public:
    // Steps frames until the game asks to quit or maxFrames have run, then sends
    // application pause (true) so that whatever saves on pause saves, and shuts
    // the engine down. Returns the number of frames run.
    static std::int64_t Run(Engine& engine, const HeadlessOptions& options);
};

}  // namespace Veltra
