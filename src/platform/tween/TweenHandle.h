#pragma once
// Names one running tween or sequence, for steering it after it is made.
//
// A handle is a reference, not an owner: copies name the same tween, dropping
// every copy leaves it running, and a handle stays safe to keep after its tween
// has ended (or its manager is gone), when it names nothing and every call is a
// harmless no-op. Ids are never reused. A default handle names nothing.
//
// The setters return the handle, so a tween is set up in one expression:
//     Tween::Move(transform, target, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f).OnComplete(Land);
// Setting up is meant for the frame the tween is made in. A tween runs for the
// first time in the manager's next update; from then on its delay, and the loops
// and content of a tween inside a sequence, are fixed.

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace Veltra {

class SceneObject;
class TweenManager;
class TweenNode;

class TweenHandle {
public:
    static constexpr int InfiniteLoops = -1;

    TweenHandle() = default;

    // True until the tween finishes, is killed, or (for one inside a sequence)
    // its sequence ends.
    bool IsActive() const;

    // Stops now: no more updates, no completion callbacks, values stay where they
    // are. Killing an ended tween does nothing.
    void Kill() const;
    // Jumps to the end at once: every remaining step applies its end value and
    // every remaining callback runs in order, remaining loops included, then
    // OnComplete, and the tween ends. A tween that loops for ever finishes the
    // loop it is in. Called from inside the tween's own callback, it takes effect
    // as soon as that callback returns. A tween whose objects are gone is killed
    // instead. Kill and Complete are for whole tweens: one inside a sequence is
    // steered through its sequence.
    void Complete() const;

    // The curve of the progress (default: DefaultEase). Sequences play their own
    // time evenly; ease the tweens inside instead.
    TweenHandle SetEase(Ease ease) const;
    // n >= 1: plays n times; InfiniteLoops (-1): until killed or completed. Each
    // loop restarts: the values go back to where they were when the tween first
    // played, and it plays again. Inside a sequence a tween cannot loop for ever.
    TweenHandle SetLoops(int loops) const;
    // Waits this long before the first loop (only the first). The start value is
    // read when the delay is over.
    TweenHandle SetDelay(float seconds) const;
    // Ends the tween (as Kill) once this object is destroyed. Tweens of a
    // transform are linked to the transform's object without being asked.
    TweenHandle SetLink(SceneObject& object) const;
    // true: runs on unscaled time, so it plays on while the game is paused or
    // slowed. Only the outermost sequence's choice counts.
    TweenHandle SetUpdate(bool unscaledTime) const;
    // Runs after every frame in which the tween moved (not while waiting out its
    // delay), and on the jump of Complete.
    TweenHandle OnUpdate(std::function<void()> callback) const;
    // Runs once, when the last loop has ended (or on Complete); never on Kill.
    // For a tween inside a looping sequence: once in each loop of the sequence.
    TweenHandle OnComplete(std::function<void()> callback) const;

    std::uint64_t Id() const { return id_; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

protected:
    TweenHandle(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}

private:
    friend class TweenManager;
    friend class Sequence;

    // The node while it is active, else nullptr.
    TweenNode* Resolve() const;
    // The active node that a whole-tween call may steer, else nullptr (with a
    // warning for one inside a sequence).
    TweenNode* ResolveWhole(const char* call) const;

    TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace Veltra
