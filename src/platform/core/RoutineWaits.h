#pragma once
// What a routine can wait for, as `co_await <wait>;` inside a Routine.
//
// Every wait ends at a later resume point of the scheduler, never in the frame
// in which it began: a wait of 0 seconds, or a condition that already holds, still
// gives up the rest of the frame. That is what keeps a routine from running twice
// in one frame.

#include <functional>
#include <utility>

namespace Veltra {

// Seconds of game time, so it follows the time scale: at scale 0.5 it takes twice
// the frames, at scale 0 it does not end until the scale changes.
struct WaitForSeconds {
    float seconds = 0.0f;
};

// Seconds of unscaled time, for menus and fades that must run while the game is paused.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

// The next frame's resume point.
struct NextFrame {};

// Ends at the first resume point at which the condition returns true. The condition
// runs once per frame on the main thread; what it reads must outlive the routine,
// or the routine must be stopped with what it reads (the engine stops an owner's
// routines when the owner goes away).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> until) : condition(std::move(until)) {}

    std::function<bool()> condition;
};

// Ends at the first resume point at which the condition returns false.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> whileTrue) : condition(std::move(whileTrue)) {}

    std::function<bool()> condition;
};

}  // namespace Veltra
