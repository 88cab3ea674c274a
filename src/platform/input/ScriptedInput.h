#pragma once
// Input from a script instead of a device: for tests and headless runs.
//
// Frames are counted by polls: the first poll is frame 1, the next frame 2, and so
// on, which matches the frame count of the engine's clock as long as the engine
// polls once per frame from its first frame. SetFrame() moves the count for a host
// that starts polling later or skips frames.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace Veltra {

class ScriptedInput : public InputSource {
public:
    // For the next poll.
    void Queue(InputEvent event);
    // For the poll of the given frame. Events of one frame come out in the order
    // they were queued; an event for a frame already polled comes out at the next
    // poll rather than being lost.
    void QueueAt(std::int64_t frame, InputEvent event);

    // Shorthands that queue the matching events for the next poll.
    // A finger down and up within one frame.
    void Tap(Vector2 position, int fingerId = 0);
    void Press(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void Release(int fingerId, Vector2 position);
    void Cancel(int fingerId);
    // A key down and up within one frame.
    void KeyPress(Key key);

    // The frame that the next poll delivers.
    std::int64_t Frame() const { return frame_; }
    void SetFrame(std::int64_t frame) { frame_ = frame; }
    // Events queued but not yet delivered: 0 once a script has played out.
    std::size_t PendingCount() const { return pending_.size(); }

    // Delivers the events due by the current frame, then moves on to the next frame.
    void Poll(std::vector<InputEvent>& out) override;

private:
    // Keyed by frame; a multimap keeps events of equal frames in insertion order.
    std::multimap<std::int64_t, InputEvent> pending_;
    std::int64_t frame_ = 1;
};

}  // namespace Veltra
