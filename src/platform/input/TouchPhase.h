#pragma once

namespace Veltra {

// Where a touch is in its life during the current frame.
enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // held, and somewhere else than last frame
    Stationary,  // held, where it was last frame
    Ended,       // the finger was lifted; the touch is gone next frame
    Canceled,    // the system took the touch away; gone next frame
};

}  // namespace Veltra
