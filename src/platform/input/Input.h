#pragma once
// The frame's view of touches and keys.
//
// Once per frame, BeginFrame() drains an input source and rebuilds the state that
// game code reads for the rest of the frame. The rules:
// - A touch shows Began in the frame its finger went down, Moved in a frame in which
//   it ended up somewhere else than the frame before (deltaPosition says how far),
//   Stationary otherwise, and Ended (or Canceled) for exactly one frame after its
//   finger was lifted (or taken away); the frame after that it is gone.
// - A finger that goes down and up within one frame is never lost: Began this
//   frame, Ended the next. Keys do the same: a key pressed and released within one
//   frame is down and held this frame, and up the next.
// - Positions are where a finger was last seen in the frame; a finger that moved
//   away and back within one frame is Stationary.
// - Touches are listed in the order their fingers went down.
// - Moves, lifts and cancels of a finger that is not down are ignored (a finger
//   that went down before the game was listening). So is a key going down while it
//   is held (the system's key repeat) or up while it is not.

#include <array>
#include <optional>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace Veltra {

class Input {
public:
    // Polls the source, if any (without one the frame has no new events), and
    // rebuilds the frame's state. Call once per frame, before game code runs.
    void BeginFrame(InputSource* source);

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // `index` must be in [0, TouchCount()): anything else is a bug in the caller,
    // which asserts (and, where asserts are off, logs an error and returns a
    // Canceled touch of finger -1).
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_; }

    // Held down during this frame.
    bool GetKey(Key key) const;
    // Went down this frame.
    bool GetKeyDown(Key key) const;
    // Went up this frame.
    bool GetKeyUp(Key key) const;

private:
    struct TrackedTouch {
        Touch touch;
        Vector2 lastFramePosition{0.0f, 0.0f};
        bool beganThisFrame = true;
        // Lifted or canceled: later events for its finger id belong to a new touch.
        bool finished = false;
        // Finished in the frame it began, which has to show Began first.
        std::optional<TouchPhase> phaseNextFrame;
    };

    struct KeyState {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
        // Released in the frame it went down, which has to show the press first.
        bool releaseNextFrame = false;
    };

    void RetireFinishedTouches();
    void StartTouchFrame();
    void StartKeyFrame();
    void Apply(const InputEvent& event);
    void Handle(const InputEvent::FingerDown& event);
    void Handle(const InputEvent::FingerMove& event);
    void Handle(const InputEvent::FingerUp& event);
    void Handle(const InputEvent::FingerCancel& event);
    void Handle(const InputEvent::KeyDown& event);
    void Handle(const InputEvent::KeyUp& event);
    void Finish(TrackedTouch& tracked, TouchPhase phase);
    void FinishTouchFrame();
    TrackedTouch* FindDownFinger(int fingerId);
    // Null for a value that is no key. Events with one are bad data and logged;
    // queries with one just answer false.
    KeyState* StateOf(Key key);
    const KeyState* StateOf(Key key) const;

    std::vector<InputEvent> events_;
    std::vector<TrackedTouch> tracked_;
    std::vector<Touch> touches_;
    std::array<KeyState, KeyCount> keys_{};
};

}  // namespace Veltra
