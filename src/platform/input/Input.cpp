/*
 * Turns the events polled for a frame into touch and key states that the getters read until the
 * next BeginFrame. Touches are kept in tracked_ and copied to touches_ once all events are
 * applied; keys are changed in place. A press and release within one frame are spread over two, so
 * that a caller looking once a frame sees both.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cassert>
#include <variant>

#include <fmt/format.h>

#include "platform/system/Log.h"

namespace Veltra {

namespace {

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// An enum can carry a value outside its names, so this check guards the indexing of keys_.
bool IsKey(Key key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < KeyCount;
}

}  // namespace

void Input::BeginFrame(InputSource* source) {
    events_.clear();
    // Without a source the frame still advances: one-frame flags are cleared and held keys stay
    // held.
    if (source != nullptr) {
        source->Poll(events_);
    }
    // Must come before StartTouchFrame, which overwrites phases. The other way round, an Ended
    // held over from last frame would be removed before anyone saw it.
    RetireFinishedTouches();
    StartTouchFrame();
    StartKeyFrame();
    for (const InputEvent& event : events_) {
        Apply(event);
    }
    FinishTouchFrame();
}

// With two touches, indexes 0 and 1 are valid. Any other is logged and, where asserts are off,
// gets a static Canceled touch with finger -1.
const Touch& Input::GetTouch(int index) const {
    static const Touch noTouch{-1, TouchPhase::Canceled, Vector2{0.0f, 0.0f}, Vector2{0.0f, 0.0f}};
    if (index < 0 || index >= TouchCount()) {
        Log::Error(fmt::format("Input: GetTouch({}) with {} touches this frame; check TouchCount() first.", index,
                               TouchCount()));
        assert(false && "Input::GetTouch: index out of range; check TouchCount() first");
        return noTouch;
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetKey(Key key) const {
    const KeyState* state = StateOf(key);
    return state != nullptr && state->held;
}

bool Input::GetKeyDown(Key key) const {
    const KeyState* state = StateOf(key);
    return state != nullptr && state->wentDown;
}

bool Input::GetKeyUp(Key key) const {
    const KeyState* state = StateOf(key);
    return state != nullptr && state->wentUp;
}

void Input::RetireFinishedTouches() {
    std::erase_if(tracked_, [](const TrackedTouch& tracked) { return IsFinished(tracked.touch.phase); });
}

void Input::StartTouchFrame() {
    for (TrackedTouch& tracked : tracked_) {
        tracked.lastFramePosition = tracked.touch.position;
        tracked.beganThisFrame = false;
        tracked.touch.phase = tracked.phaseNextFrame.value_or(TouchPhase::Stationary);
        tracked.phaseNextFrame.reset();
    }
}

// Runs before the events, so a key whose delayed release lands here can be pressed anew in the
// same frame and report both up and down.
void Input::StartKeyFrame() {
    for (KeyState& state : keys_) {
        state.wentDown = false;
        state.wentUp = false;
        if (state.releaseNextFrame) {
            state.releaseNextFrame = false;
            state.held = false;
            state.wentUp = true;
        }
    }
}

void Input::Apply(const InputEvent& event) {
    // The overload of Handle is chosen by the event's type; a new kind without one does not
    // compile.
    std::visit([this](const auto& kind) { Handle(kind); }, event.data);
}

void Input::Handle(const InputEvent::FingerDown& event) {
    if (FindDownFinger(event.fingerId) != nullptr) {
        // A lost lift from the device; keeping the touch it has is the smaller surprise.
        Log::Warning(
            fmt::format("Input: finger {} went down while already down; the second down is ignored.", event.fingerId));
        return;
    }
    TrackedTouch tracked;
    tracked.touch = Touch{event.fingerId, TouchPhase::Began, event.position, Vector2{0.0f, 0.0f}};
    tracked.lastFramePosition = event.position;
    tracked_.push_back(tracked);
}

void Input::Handle(const InputEvent::FingerMove& event) {
    if (TrackedTouch* tracked = FindDownFinger(event.fingerId)) {
        // Several moves in a frame leave just the last position; FinishTouchFrame works out the
        // delta from it.
        tracked->touch.position = event.position;
    }
}

void Input::Handle(const InputEvent::FingerUp& event) {
    if (TrackedTouch* tracked = FindDownFinger(event.fingerId)) {
        tracked->touch.position = event.position;
        Finish(*tracked, TouchPhase::Ended);
    }
}

void Input::Handle(const InputEvent::FingerCancel& event) {
    if (TrackedTouch* tracked = FindDownFinger(event.fingerId)) {
        Finish(*tracked, TouchPhase::Canceled);
    }
}

void Input::Handle(const InputEvent::KeyDown& event) {
    KeyState* state = StateOf(event.key);
    if (state == nullptr) {
        return;
    }
    // A repeated down on a held key sets no new wentDown.
    if (state->held) {
        // Pressed again within the frame it was released in: one press, still held.
        state->releaseNextFrame = false;
        return;
    }
    state->held = true;
    state->wentDown = true;
}

void Input::Handle(const InputEvent::KeyUp& event) {
    KeyState* state = StateOf(event.key);
    if (state == nullptr || !state->held) {
        return;
    }
    // Down and up in frame 1 give wentDown with held set; StartKeyFrame then clears held and sets
    // wentUp in frame 2.
    if (state->wentDown) {
        state->releaseNextFrame = true;
        return;
    }
    state->held = false;
    state->wentUp = true;
}

// A touch lifted in its first frame still shows Began, and takes the final phase next frame.
// Setting finished at once frees the finger id for a new touch.
void Input::Finish(TrackedTouch& tracked, TouchPhase phase) {
    tracked.finished = true;
    if (tracked.beganThisFrame) {
        tracked.phaseNextFrame = phase;
    } else {
        tracked.touch.phase = phase;
    }
}

void Input::FinishTouchFrame() {
    touches_.clear();
    for (TrackedTouch& tracked : tracked_) {
        Touch& touch = tracked.touch;
        // A touch last at (10, 10) and lifted at (16, 10) reports Ended with a delta of (6, 0);
        // only Stationary is turned into Moved.
        touch.deltaPosition = tracked.beganThisFrame ? Vector2{0.0f, 0.0f} : touch.position - tracked.lastFramePosition;
        if (touch.phase == TouchPhase::Stationary && !(touch.deltaPosition == Vector2{0.0f, 0.0f})) {
            touch.phase = TouchPhase::Moved;
        }
        touches_.push_back(touch);
    }
}

// Finished touches are passed over, so a finger that lifts and lands again within a frame gets a
// second entry.
Input::TrackedTouch* Input::FindDownFinger(int fingerId) {
    const auto found = std::find_if(tracked_.begin(), tracked_.end(), [fingerId](const TrackedTouch& tracked) {
        return !tracked.finished && tracked.touch.fingerId == fingerId;
    });
    return found == tracked_.end() ? nullptr : &*found;
}

Input::KeyState* Input::StateOf(Key key) {
    if (!IsKey(key)) {
        Log::Warning(fmt::format("Input: key value {} is no key; its event is ignored.", static_cast<int>(key)));
        return nullptr;
    }
    return &keys_[static_cast<std::size_t>(key)];
}

// The getters are const and use this overload, so asking for an invalid key reads as not pressed,
// without a warning.
const Input::KeyState* Input::StateOf(Key key) const {
    return IsKey(key) ? &keys_[static_cast<std::size_t>(key)] : nullptr;
}

}  // namespace Veltra
