/*
 * Adds tweens, intervals and callbacks to a sequence's clock. Each public call asks Editable
 * whether content may still be added, works out a time in seconds, and leaves the item to Place or
 * PlaceCallback, which check it before the node takes it. A refused call logs a warning, adds
 * nothing and still returns the sequence, so a chain of calls goes on.
 */
#include "platform/tween/Sequence.h"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/system/Log.h"
#include "platform/tween/TweenNode.h"

namespace Veltra {

namespace {

// Negative and non-finite times are bad data: they go to 0 rather than break the layout.
double CheckedTime(const char* call, float time) {
    // NaN and negative times fail the comparison; positive infinity passes it, so isfinite is
    // needed as well.
    if (time >= 0.0f && std::isfinite(time)) return time;
    Log::Warning(fmt::format("Sequence: {} at {} seconds is not a time in a sequence; 0 is used.", call, time));
    return 0.0;
}

// Climbs from inner through its parents, and a node counts as holding itself. With A inside B,
// Holds(A, B) is true and Holds(B, A) is false.
bool Holds(const TweenNode& inner, const TweenNode& outer) {
    for (const TweenNode* node = &inner; node; node = node->Parent())
        if (node == &outer) return true;
    return false;
}

}  // namespace

Sequence Sequence::Append(const TweenHandle& tween) const {
    if (TweenNode* node = Editable("Append")) Place("Append", node->Duration(), tween);
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    // Uses the start of the last tween, not the end: after two appended tweens of 0.5 seconds
    // each, Join places at 0.5 where Append would place at 1.0.
    if (TweenNode* node = Editable("Join")) Place("Join", node->LastChildStart(), tween);
    return *this;
}

Sequence Sequence::Insert(float time, const TweenHandle& tween) const {
    // Editable comes first, so a refused call does not also warn about its time.
    if (Editable("Insert")) Place("Insert", CheckedTime("Insert", time), tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    TweenNode* node = Editable("AppendInterval");
    if (!node) return *this;
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Log::Warning(
            fmt::format("Sequence: an interval of {} seconds is not one a sequence can wait; ignored.", seconds));
        return *this;
    }
    // Only the length grows, no child is added: at length 0.5, an interval of 0.25 makes it 0.75,
    // and the next Append starts there.
    node->ExtendTo(node->Duration() + seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenNode* node = Editable("AppendCallback"))
        PlaceCallback("AppendCallback", node->Duration(), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (Editable("InsertCallback"))
        PlaceCallback("InsertCallback", CheckedTime("InsertCallback", time), std::move(callback));
    return *this;
}

TweenNode* Sequence::Editable(const char* call) const {
    TweenNode* node = Resolve();
    if (!node) {
        Log::Warning(fmt::format("Sequence: {} on a sequence that has ended or was killed; nothing is added.", call));
        return nullptr;
    }
    // The root is asked because a nested sequence is closed as soon as the outermost one has
    // started.
    if (node->Root().IsFrozen()) {
        Log::Warning(
            fmt::format("Sequence: {} on a sequence that is already playing; nothing is added. Build a "
                        "sequence in the frame it is made.",
                        call));
        return nullptr;
    }
    return node;
}

void Sequence::Place(const char* call, double at, const TweenHandle& tween) const {
    TweenNode* sequence = Resolve();
    // An id means something only to the manager that gave it out, so a handle from another manager
    // is never looked up.
    TweenNode* child = tween.manager_ == manager_ ? tween.Resolve() : nullptr;
    if (!child) {
        Log::Warning(
            fmt::format("Sequence: {} of a tween that has ended, was killed or belongs to another engine; "
                        "nothing is added.",
                        call));
        return;
    }
    // Catches the sequence itself and any sequence around it. The parent test below would miss an
    // outermost one, and the resulting ring of parents would make the climb in Holds endless.
    if (Holds(*sequence, *child)) {
        Log::Warning(fmt::format("Sequence: {} of a sequence into itself; nothing is added.", call));
        return;
    }
    if (child->Parent()) {
        Log::Warning(fmt::format("Sequence: {} of a tween that is already in a sequence; nothing is added.", call));
        return;
    }
    if (child->IsFrozen()) {
        Log::Warning(
            fmt::format("Sequence: {} of a tween that is already playing on its own; nothing is added. Add "
                        "tweens in the frame they are made.",
                        call));
        return;
    }
    if (child->Loops() == InfiniteLoops) {
        Log::Warning(
            fmt::format("Sequence: {} of a tween that loops for ever; the sequence would never end, so it "
                        "plays once.",
                        call));
        // Must happen before AddChild, since the child's place is worked out from its length at
        // that moment.
        child->SetLoops(1);
    }
    sequence->AddChild(at, *child);
}

void Sequence::PlaceCallback(const char* call, double at, std::function<void()> callback) const {
    if (!callback) {
        Log::Warning(fmt::format("Sequence: {} without a function; nothing is added.", call));
        return;
    }
    // The node is not tested here: callers must have passed Editable first, as both do.
    Resolve()->AddCallback(at, std::move(callback));
}

}  // namespace Veltra
