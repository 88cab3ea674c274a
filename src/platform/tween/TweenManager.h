#pragma once
// Makes tweens and sequences and runs every one of them once per frame, at the
// frame's tween point, on game time (or unscaled time, for tweens that ask).
//
// Game code reaches the engine's manager through Engine::Current().GetTweens(),
// or more briefly through the functions in Tween.h. Durations are in seconds;
// each maker returns a handle to the new tween, which starts in the next Update
// with the default ease. A bad argument (no getter, a negative duration) is
// logged and replaced by something that plays; a maker that cannot make
// anything returns an empty handle, on which every call is a no-op.
//
// Main thread only. From inside any tween callback it is safe to make, kill and
// complete tweens, this one included, and to kill them all; tweens made during
// an Update first move in the next one. Running a tween allocates nothing: all
// memory is taken when it is made, and an ended tween's memory is kept for the
// next one made, so that a game making the same kinds of tweens over and over
// (a flash on every hit) stops allocating once it has made as many as it runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace Veltra {

class Transform;
class TweenNode;
class TweenTarget;

class TweenManager {
public:
    TweenManager();
    // Drops every tween without another call.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- Makers. Start values are read when each tween first runs, not now.
    TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    // The alpha of a colour; red, green and blue are left as the getter gives them.
    TweenHandle Alpha(std::function<Color()> getColor, std::function<void(Color)> setColor, float endAlpha,
                      float duration);
    // The transform's local scale.
    TweenHandle Scale(Transform& transform, Vector3 end, float duration);
    TweenHandle Scale(Transform& transform, float uniformEnd, float duration);
    // The transform's world position; LocalMove: its local position.
    TweenHandle Move(Transform& transform, Vector3 end, float duration);
    TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
    // The world rotation (LocalRotate: the local one), to the absolute Euler angles
    // eulerEnd in degrees, along the shorter way round from wherever it is.
    TweenHandle Rotate(Transform& transform, Vector3 eulerEnd, float duration);
    TweenHandle LocalRotate(Transform& transform, Vector3 eulerEnd, float duration);
    // The world position (LocalJump: the local one) to end, x and z along the
    // straight line while y rises and falls jumps times, each arc peaking height
    // above the line; it lands exactly on end. The ease shapes the whole path.
    TweenHandle Jump(Transform& transform, Vector3 end, float height, int jumps, float duration);
    TweenHandle LocalJump(Transform& transform, Vector3 end, float height, int jumps, float duration);
    // An empty sequence, to fill with Append and its kin in this frame.
    Sequence NewSequence();

    // Advances every tween by the frame's game time (or unscaled time, for
    // tweens that ask for it).
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween and sequence: no callbacks, values stay where they are.
    void KillAll();
    // Tweens and sequences that are active, counting a sequence (with all it holds) as one.
    std::size_t Count() const;
    // Room for this many tweens and sequences alive at once, made now: the tables, the
    // nodes, the tweens' targets and, in each sequence, a list of SequenceItemsReserved
    // items. A game that knows its peak (a shower of confetti, the hit flashes of the
    // fastest weapon) reserves it once, so that reaching the peak allocates nothing;
    // going past it grows as before.
    void Reserve(std::size_t tweens, std::size_t sequences = 0);
    static constexpr std::size_t SequenceItemsReserved = 8;

private:
    friend class TweenHandle;

    // Whether this manager still exists; handles may outlive theirs.
    static bool IsLive(const TweenManager* manager);

    TweenHandle Add(std::unique_ptr<TweenTarget> target, float duration);
    // Ended nodes of one kind, cleared, for the next made. The list always has room for
    // every node of its kind ever made, so that giving one back never allocates.
    struct FreeNodes {
        std::vector<std::unique_ptr<TweenNode>> nodes;
        std::size_t made = 0;
    };

    // A node from free (or a new one) made anew as TweenNode::Reuse says.
    static std::unique_ptr<TweenNode> Take(FreeNodes& free, std::uint64_t id, std::unique_ptr<TweenTarget> target,
                                           double duration);
    // Makes cleared nodes into free until count of its kind exist.
    static void MakeAhead(FreeNodes& free, std::size_t count, bool sequences);
    TweenNode* Find(std::uint64_t id) const;
    void Complete(TweenNode& node);
    void Sweep();

    // Every node, nested ones included, ordered by id: ids only grow and sweeping
    // keeps the order. Boxed, so a node stays put while callbacks add others.
    std::vector<std::unique_ptr<TweenNode>> nodes_;
    // Tweens and sequences apart, so that a sequence keeps the room of its item list
    // for the next sequence. A handle never reaches a reused node: it names its node
    // by id, and a reused node takes a new one.
    FreeNodes freeTweens_;
    FreeNodes freeSequences_;
    // Above zero while tween code is on the stack; nodes are freed only at zero.
    int busy_ = 0;
};

}  // namespace Veltra
