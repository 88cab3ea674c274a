#pragma once
// One tween or sequence as the tween manager keeps it: its timing, loops and
// callbacks, and for a sequence the tweens and callbacks it holds, each placed
// at a time on the sequence's own clock. Private to the tween module; game code
// holds TweenHandle and Sequence, which name nodes by id.
//
// Playback only moves forward. A node plays everything between where it was and
// where it is sent, in order of start time (order of adding among equal times),
// so a long frame that jumps over several steps still applies each end value
// and runs each callback, in turn.
//
// Loops restart: before a loop starts again, every value the loop moved is put
// back, last first, to what it was when the node first played it, so every loop
// plays exactly like the first. Start values are read once, the first time each
// tween plays, and kept for every later loop.
//
// Any user code (a callback, a getter, a setter) may kill or complete the
// outermost node, or create others; playback checks after each such call and
// stops at once. Nodes are freed only by the manager, outside playback.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"

namespace Veltra {

class SceneObject;

class TweenNode {
public:
    static constexpr int InfiniteLoops = -1;
    // Time this close to an end counts as reaching it, so frame times that add up
    // a hair short of a duration still end the tween on the frame they should.
    static constexpr double EndTolerance = 1e-6;

    // A tween of one value over duration seconds.
    TweenNode(std::uint64_t id, std::unique_ptr<TweenTarget> target, double duration);
    // An empty sequence.
    explicit TweenNode(std::uint64_t id);
    ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    std::uint64_t Id() const { return id_; }
    bool IsSequence() const { return !target_; }
    // The sequence holding this node, or nullptr for one the manager plays itself.
    TweenNode* Parent() const { return parent_; }
    TweenNode& Root();
    const TweenNode& Root() const;
    // False once it has finished or been killed (with its outermost sequence).
    bool IsAlive() const { return alive_; }
    // True from the first time the outermost node plays; its timing and content
    // are fixed from then on.
    bool IsFrozen() const { return frozen_; }

    // --- Recycling, by the manager outside playback
    // Drops everything the ended node holds (its target, its callbacks and items, its
    // link), keeping the room of its item list for a sequence that reuses it.
    void Clear();
    // Made anew under id: a tween of target over duration seconds, or with no target an
    // empty sequence.
    void Reuse(std::uint64_t id, std::unique_ptr<TweenTarget> target, double duration);
    // Room in a sequence's list for this many tweens and callbacks.
    void ReserveItems(std::size_t count) { items_.reserve(count); }

    // --- Settings
    void SetEase(Ease ease) { ease_ = ease; }
    int Loops() const { return loops_; }
    void SetLoops(int loops) { loops_ = loops; }
    void SetDelay(double seconds) { delay_ = seconds; }
    bool Unscaled() const { return unscaled_; }
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetLink(SceneObject& object);
    void SetOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    // --- Sequence content, before the node is frozen
    // One loop, without the delay.
    double Duration() const;
    // Delay plus every loop; an endless node counts one loop.
    double Span() const;
    // Where the last tween added to this sequence starts.
    double LastChildStart() const { return lastChildStart_; }
    void AddChild(double at, TweenNode& child);
    void AddCallback(double at, std::function<void()> callback);
    // Makes one loop last at least until end (an interval).
    void ExtendTo(double end);

    // --- Playback, on the outermost node
    // False when a linked object, or the object of any transform the node or its
    // children drive, is gone.
    bool TargetsAlive() const;
    // Advances by seconds of its clock.
    void Step(double seconds);
    // To the end at once: see TweenHandle::Complete.
    void Complete();
    // Ends the outermost node (and everything in it) without another call.
    void Kill() { Root().MarkDead(); }

private:
    struct Item {
        double at = 0.0;
        TweenNode* child = nullptr;      // a tween or sequence ...
        std::function<void()> callback;  // ... or a callback
        bool fired = false;
    };

    double ComputeDuration() const;
    void Freeze();
    void MarkDead();
    bool Halted() const;
    void AdvanceTo(double position);
    // Plays up to local time (after the delay); true when the last loop has ended.
    bool PlayLoops(double local);
    void PlayLoopTo(double time);
    void PlayTargetTo(double time);
    void Finish();
    // Before a loop of a sequence starts again: its content back to the start.
    void RestartLoop();
    // Undoes and forgets this node's playback, for its sequence's next loop.
    void Rewind();
    static void Invoke(std::function<void()>& callback);

    std::uint64_t id_;
    std::unique_ptr<TweenTarget> target_;
    TweenNode* parent_ = nullptr;
    // Ordered by start time; the manager owns the children.
    std::vector<Item> items_;
    // A tween's own; a sequence's is worked out when it is frozen.
    double duration_ = 0.0;
    double end_ = 0.0;
    double lastChildStart_ = 0.0;
    double delay_ = 0.0;
    // Seconds played since the node began, delay included.
    double position_ = 0.0;
    int loops_ = 1;
    int loopIndex_ = 0;
    Ease ease_ = DefaultEase;
    Handle<SceneObject> link_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    bool unscaled_ = false;
    bool alive_ = true;
    bool frozen_ = false;
    bool played_ = false;
    bool captured_ = false;
    bool finished_ = false;
    bool advancing_ = false;
    bool completeRequested_ = false;
    bool completing_ = false;
};

}  // namespace Veltra
