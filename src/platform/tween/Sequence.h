#pragma once
// A tween made of other tweens, intervals and callbacks laid out on one clock,
// played, looped, completed and killed as a whole.
//
//     Tween::NewSequence()
//         .Append(Tween::Scale(transform, 1.25f, 0.5f))
//         .AppendInterval(0.1f)
//         .Append(Tween::Scale(transform, 1.0f, 0.5f))
//         .SetLoops(TweenHandle::InfiniteLoops);
//
// Build it in the frame it is made: from its first update on its content is
// fixed and further adds are refused with a warning. A tween added to a sequence
// must be new too (made this frame, not yet run on its own); from then on the
// sequence plays it: Kill and Complete go to the sequence, and the tween's own
// settings can change only until the sequence first plays. Set a tween up before
// adding it, since its place is worked out from its length at that moment. A
// sequence can hold other sequences.
//
// Each tween reads its start value when its turn first comes, so a tween that
// follows another on the same value starts where that one ended. Callbacks run
// in time order with the tweens around them. A looping sequence restarts: every
// value it moved goes back to what it was when the sequence first played it
// (the start values read in the first loop are kept), so every loop plays like
// the first.

#include <functional>
#include <utility>

#include "platform/tween/TweenHandle.h"

namespace Veltra {

class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // After everything added so far (the end of the last tween, interval or callback).
    Sequence Append(const TweenHandle& tween) const;
    // Alongside the last tween added (by Append, Join or Insert), starting when it
    // starts; at 0 in a sequence with no tween yet.
    Sequence Join(const TweenHandle& tween) const;
    // At time seconds from the sequence's start, whatever else is there.
    Sequence Insert(float time, const TweenHandle& tween) const;
    // Nothing for seconds, after everything added so far.
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;

    // The TweenHandle settings, returning the sequence so that building goes on.
    Sequence SetLoops(int loops) const { return Same(TweenHandle::SetLoops(loops)); }
    Sequence SetDelay(float seconds) const { return Same(TweenHandle::SetDelay(seconds)); }
    Sequence SetLink(SceneObject& object) const { return Same(TweenHandle::SetLink(object)); }
    Sequence SetUpdate(bool unscaledTime) const { return Same(TweenHandle::SetUpdate(unscaledTime)); }
    Sequence OnUpdate(std::function<void()> callback) const { return Same(TweenHandle::OnUpdate(std::move(callback))); }
    Sequence OnComplete(std::function<void()> callback) const {
        return Same(TweenHandle::OnComplete(std::move(callback)));
    }
    // A sequence plays its time evenly; ease the tweens inside it.
    Sequence SetEase(Ease ease) const = delete;

private:
    friend class TweenManager;

    Sequence(TweenManager* manager, std::uint64_t id) : TweenHandle(manager, id) {}
    Sequence Same(const TweenHandle&) const { return *this; }

    // The sequence if content may still be added, else nullptr with a warning.
    TweenNode* Editable(const char* call) const;
    void Place(const char* call, double at, const TweenHandle& tween) const;
    void PlaceCallback(const char* call, double at, std::function<void()> callback) const;
};

}  // namespace Veltra
