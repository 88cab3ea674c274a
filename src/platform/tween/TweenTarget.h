#pragma once
// The one value a tween drives: how to read its start, and how to write any
// point between that start and the end. Private to the tween module; game code
// makes tweens through TweenManager or the Tween functions.
//
// Targets on a transform remember the transform's scene object by handle and
// touch nothing once it is gone, so a tween can never write into freed memory.

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class Transform;

// Which of a transform's positions or rotations a tween moves.
enum class TweenSpace { World, Local };

class TweenTarget {
public:
    virtual ~TweenTarget() = default;

    // Targets come and go with every short tween (a hit flash, a tilt), so their memory
    // goes back to a free list of blocks of its size and the next target of that size
    // takes it from there: once the tweens of a steady game have cycled, making one
    // allocates nothing. Main thread only, as the tween manager.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    // Makes blocks ahead until count of each size a target can have exist (free or in
    // use), so that up to count targets of one size alive at once take nothing from the
    // heap either; kinds of the same size share those blocks.
    static void Reserve(std::size_t count);

    static std::unique_ptr<TweenTarget> Float(std::function<float()> getter, std::function<void(float)> setter,
                                              float end);
    // Only the alpha changes; red, green and blue are read afresh on every write.
    static std::unique_ptr<TweenTarget> Alpha(std::function<Color()> getter, std::function<void(Color)> setter,
                                              float endAlpha);
    static std::unique_ptr<TweenTarget> Scale(Transform& transform, Vector3 end);
    static std::unique_ptr<TweenTarget> Move(Transform& transform, Vector3 end, TweenSpace space);
    // To absolute Euler angles, along the shorter way round.
    static std::unique_ptr<TweenTarget> Rotate(Transform& transform, Vector3 eulerEnd, TweenSpace space);
    // jumps >= 1 arcs of the given height above the straight line to end.
    static std::unique_ptr<TweenTarget> Jump(Transform& transform, Vector3 end, float height, int jumps,
                                             TweenSpace space);

    // False once the object that owns the driven transform is gone.
    virtual bool IsAlive() const { return true; }
    virtual void CaptureStart() = 0;
    // progress: eased, 0 at the start and 1 at the end; it may overshoot.
    virtual void Apply(float progress) = 0;
    virtual void ApplyStart() = 0;
    virtual void ApplyEnd() = 0;

protected:
    TweenTarget() = default;
    TweenTarget(const TweenTarget&) = delete;
    TweenTarget& operator=(const TweenTarget&) = delete;
};

}  // namespace Veltra
