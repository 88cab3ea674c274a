/*
 * Queued events wait in a map keyed by frame; the shorthands all reach it through Queue and
 * QueueAt, and Poll hands over what is due and advances the count.
 */
#include "platform/input/ScriptedInput.h"

namespace Veltra {

void ScriptedInput::Queue(InputEvent event) { QueueAt(frame_, event); }

void ScriptedInput::QueueAt(std::int64_t frame, InputEvent event) { pending_.emplace(frame, event); }

void ScriptedInput::Tap(Vector2 position, int fingerId) {
    Press(fingerId, position);
    Release(fingerId, position);
}

void ScriptedInput::Press(int fingerId, Vector2 position) { Queue(InputEvent::FingerDown{fingerId, position}); }

void ScriptedInput::Move(int fingerId, Vector2 position) { Queue(InputEvent::FingerMove{fingerId, position}); }

void ScriptedInput::Release(int fingerId, Vector2 position) { Queue(InputEvent::FingerUp{fingerId, position}); }

void ScriptedInput::Cancel(int fingerId) { Queue(InputEvent::FingerCancel{fingerId}); }

void ScriptedInput::KeyPress(Key key) {
    Queue(InputEvent::KeyDown{key});
    Queue(InputEvent::KeyUp{key});
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    // The first entry past frame_, so overdue events go out too: at frame 5, entries for 3 and 5
    // are delivered and 6 stays.
    const auto due = pending_.upper_bound(frame_);
    for (auto it = pending_.begin(); it != due; ++it) {
        out.push_back(it->second);
    }
    pending_.erase(pending_.begin(), due);
    // Anything queued from here on waits for the next poll.
    ++frame_;
}

}  // namespace Veltra
