/*
 * Implements the kinds of value a tween can drive, and recycles their memory. The factories at the
 * bottom hand out each kind behind the TweenTarget interface. CaptureStart has to run before Apply
 * or ApplyStart, because the start is read there and not at construction. ApplyEnd writes the
 * stored end itself, so no rounding from the interpolation is left in the final value. Kinds on a
 * transform share a base that looks the object up through a handle. Storage comes from
 * process-wide free lists, one per block size.
 */
#include "platform/tween/TweenTarget.h"

#include <array>
#include <cmath>
#include <new>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace Veltra {

namespace {

// ---- Recycled memory

// A freed block, linked through its own first bytes.
struct FreeBlock {
    // nullptr in the last block of a list. The link needs no room of its own, because it lies in
    // memory that the next target simply overwrites.
    FreeBlock* next;
};

// Blocks are multiples of this, so even the smallest has room for a FreeBlock, and 256 / 16 gives
// 16 lists.
constexpr std::size_t BlockStep = 16;
// Larger targets (there are none today) go straight to the heap.
constexpr std::size_t LargestPooled = 256;

// Rounds up to a multiple of BlockStep: 40 gives 55 / 16 = 3 steps, so 48, while 48 gives 63 / 16
// = 3 and stays 48.
std::size_t BlockSize(std::size_t size) { return (size + BlockStep - 1) / BlockStep * BlockStep; }

// The free list of the blocks of one size; a block is never split or merged, so it
// returns to the list of the size it was made at.
FreeBlock*& FreeBlocks(std::size_t blockSize) {
    // Starts out all nullptr, so every list is empty. Blocks of 16 bytes use index 0 and those of
    // 256 index 15; a size above LargestPooled would index past the end, so callers check that
    // limit first.
    static std::array<FreeBlock*, LargestPooled / BlockStep> lists{};
    return lists[blockSize / BlockStep - 1];
}

// How many blocks of one size were ever made, free or in use.
std::size_t& BlocksMade(std::size_t blockSize) {
    static std::array<std::size_t, LargestPooled / BlockStep> made{};
    return made[blockSize / BlockStep - 1];
}

// The count rises here and never falls, since pooled blocks are not given back to the heap.
void* NewBlock(std::size_t blockSize) {
    ++BlocksMade(blockSize);
    return ::operator new(blockSize);
}

void PushFree(void* memory, std::size_t blockSize) {
    FreeBlock*& free = FreeBlocks(blockSize);
    // The old head is read into the new link before the head is replaced, so the block goes in
    // front of the rest. Placement new is needed because the memory holds no live object at this
    // point.
    free = ::new (memory) FreeBlock{free};
}

void ReserveBlocks(std::size_t blockSize, std::size_t count) {
    // Sizes beyond the pool have neither a list nor a counter.
    if (blockSize > LargestPooled) return;
    while (BlocksMade(blockSize) < count) PushFree(NewBlock(blockSize), blockSize);
}

// Reaches its value only through the two functions, so whatever they capture by reference must
// outlive the last use of the target; IsAlive stays true here.
class FloatTarget final : public TweenTarget {
public:
    FloatTarget(std::function<float()> getter, std::function<void(float)> setter, float end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void CaptureStart() override { start_ = getter_(); }
    // Unclamped, so an overshooting ease really passes the end: from 2 to 10, progress 1.1 writes
    // 10.8.
    void Apply(float progress) override { setter_(Mathf::LerpUnclamped(start_, end_, progress)); }
    void ApplyStart() override { setter_(start_); }
    void ApplyEnd() override { setter_(end_); }

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float start_ = 0.0f;
    float end_;
};

class AlphaTarget final : public TweenTarget {
public:
    AlphaTarget(std::function<Color()> getter, std::function<void(Color)> setter, float end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Only the alpha is remembered, so ApplyStart puts the old alpha back without undoing a tint
    // made since.
    void CaptureStart() override { start_ = getter_().a; }
    void Apply(float progress) override { Write(Mathf::LerpUnclamped(start_, end_, progress)); }
    void ApplyStart() override { Write(start_); }
    void ApplyEnd() override { Write(end_); }

private:
    // Someone else may tint the colour while it fades; their red, green and blue stay.
    void Write(float alpha) { setter_(getter_().WithAlpha(alpha)); }

    std::function<Color()> getter_;
    std::function<void(Color)> setter_;
    float start_ = 0.0f;
    float end_;
};

// A target on a transform, reached through its object's handle on every use.
class TransformTarget : public TweenTarget {
public:
    bool IsAlive() const override { return owner_.IsAlive(); }

protected:
    explicit TransformTarget(Transform& transform) : owner_(transform.GetSceneObject()) {}

    // nullptr once the object is gone.
    Transform* Resolve() const {
        // The result is for immediate use and must not be stored, as the object may be gone by the
        // next call.
        SceneObject* owner = owner_.Get();
        return owner ? &owner->GetTransform() : nullptr;
    }

private:
    Handle<SceneObject> owner_;
};

// Reads and writes of one target must use the same space: a world start written back as a local
// position would make the object leap when its parent is not at the origin.
Vector3 ReadPosition(const Transform& transform, TweenSpace space) {
    return space == TweenSpace::Local ? transform.LocalPosition() : transform.Position();
}

void WritePosition(Transform& transform, TweenSpace space, Vector3 position) {
    if (space == TweenSpace::Local) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

class ScaleTarget final : public TransformTarget {
public:
    ScaleTarget(Transform& transform, Vector3 end) : TransformTarget(transform), end_(end) {}

    void CaptureStart() override {
        // With the object gone, start_ keeps the value it had, and Write skips its work for the
        // same reason.
        if (Transform* transform = Resolve()) start_ = transform->LocalScale();
    }
    void Apply(float progress) override { Write(Vector3::LerpUnclamped(start_, end_, progress)); }
    void ApplyStart() override { Write(start_); }
    void ApplyEnd() override { Write(end_); }

private:
    void Write(Vector3 scale) const {
        if (Transform* transform = Resolve()) transform->SetLocalScale(scale);
    }

    Vector3 start_;
    Vector3 end_;
};

class MoveTarget final : public TransformTarget {
public:
    MoveTarget(Transform& transform, Vector3 end, TweenSpace space)
        : TransformTarget(transform), end_(end), space_(space) {}

    void CaptureStart() override {
        if (Transform* transform = Resolve()) start_ = ReadPosition(*transform, space_);
    }
    void Apply(float progress) override { Write(Vector3::LerpUnclamped(start_, end_, progress)); }
    void ApplyStart() override { Write(start_); }
    void ApplyEnd() override { Write(end_); }

private:
    void Write(Vector3 position) const {
        if (Transform* transform = Resolve()) WritePosition(*transform, space_, position);
    }

    Vector3 start_;
    Vector3 end_;
    TweenSpace space_;
};

class RotateTarget final : public TransformTarget {
public:
    // The angles become a quaternion once, here, so whole turns are lost: 370 degrees ends in the
    // same orientation as 10.
    RotateTarget(Transform& transform, Vector3 eulerEnd, TweenSpace space)
        : TransformTarget(transform), end_(Quaternion::Euler(eulerEnd)), space_(space) {}

    void CaptureStart() override {
        if (Transform* transform = Resolve())
            start_ = space_ == TweenSpace::Local ? transform->LocalRotation() : transform->Rotation();
    }
    // Slerp takes the shorter arc, so 350 to 10 degrees passes through 0, not 180.
    void Apply(float progress) override { Write(Quaternion::SlerpUnclamped(start_, end_, progress)); }
    void ApplyStart() override { Write(start_); }
    void ApplyEnd() override { Write(end_); }

private:
    void Write(Quaternion rotation) const {
        Transform* transform = Resolve();
        if (!transform) return;
        if (space_ == TweenSpace::Local) {
            transform->SetLocalRotation(rotation);
        } else {
            transform->SetRotation(rotation);
        }
    }

    Quaternion start_;
    Quaternion end_;
    TweenSpace space_;
};

class JumpTarget final : public TransformTarget {
public:
    JumpTarget(Transform& transform, Vector3 end, float height, int jumps, TweenSpace space)
        : TransformTarget(transform), end_(end), height_(height), jumps_(jumps), space_(space) {}

    void CaptureStart() override {
        if (Transform* transform = Resolve()) start_ = ReadPosition(*transform, space_);
    }
    // Along the straight line, lifted by one half sine wave per jump: each arc
    // leaves the line, peaks at the height halfway and comes back down onto it.
    void Apply(float progress) override {
        Vector3 position = Vector3::LerpUnclamped(start_, end_, progress);
        // With 2 jumps and height 3, progress 0.25 gives sin(pi / 2) = 1 and a lift of 3, 0.5 is
        // back on the line, and 0.75 gives -1, which fabs turns into a second lift of 3 instead of
        // a dip. The lift is added to y in the chosen space, so under Local it follows the
        // parent's axes.
        position.y += height_ * std::fabs(std::sin(Mathf::Pi * static_cast<float>(jumps_) * progress));
        Write(position);
    }
    void ApplyStart() override { Write(start_); }
    // Not Apply(1): the sine is a hair off zero there, and a landing must be exact.
    void ApplyEnd() override { Write(end_); }

private:
    void Write(Vector3 position) const {
        if (Transform* transform = Resolve()) WritePosition(*transform, space_, position);
    }

    Vector3 start_;
    Vector3 end_;
    float height_;
    int jumps_;
    TweenSpace space_;
};

}  // namespace

// Inherited by each target kind, so the plain new inside std::make_unique lands here with the size
// of the concrete class.
void* TweenTarget::operator new(std::size_t size) {
    const std::size_t blockSize = BlockSize(size);
    // This test and the one in operator delete both use the rounded size, so a block goes back the
    // way it came.
    if (blockSize > LargestPooled) return ::operator new(size);
    FreeBlock*& free = FreeBlocks(blockSize);
    if (!free) return NewBlock(blockSize);
    // Takes the block freed last; its link must be read before the target is constructed over it.
    FreeBlock* block = free;
    free = block->next;
    return block;
}

// The size is that of the concrete class even when deleting through a TweenTarget pointer, because
// the destructor is virtual; otherwise a block could land in the wrong list. That destructor has
// already run, so members such as the std::functions are released before the memory is reused.
void TweenTarget::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t blockSize = BlockSize(size);
    if (blockSize > LargestPooled) {
        ::operator delete(memory);
        return;
    }
    PushFree(memory, blockSize);
}

// Tops up and does not add: with 5 blocks of a size made, Reserve(8) makes 3 more, and a second
// Reserve(8) none. A new target kind must join this list to be covered.
void TweenTarget::Reserve(std::size_t count) {
    for (const std::size_t size : {sizeof(FloatTarget), sizeof(AlphaTarget), sizeof(ScaleTarget), sizeof(MoveTarget),
                                   sizeof(RotateTarget), sizeof(JumpTarget)})
        ReserveBlocks(BlockSize(size), count);
}

std::unique_ptr<TweenTarget> TweenTarget::Float(std::function<float()> getter, std::function<void(float)> setter,
                                                float end) {
    // The getter is not called yet; that waits for CaptureStart.
    return std::make_unique<FloatTarget>(std::move(getter), std::move(setter), end);
}

std::unique_ptr<TweenTarget> TweenTarget::Alpha(std::function<Color()> getter, std::function<void(Color)> setter,
                                                float endAlpha) {
    return std::make_unique<AlphaTarget>(std::move(getter), std::move(setter), endAlpha);
}

// The transform serves only to find its scene object, and the reference itself is not kept.
std::unique_ptr<TweenTarget> TweenTarget::Scale(Transform& transform, Vector3 end) {
    return std::make_unique<ScaleTarget>(transform, end);
}

std::unique_ptr<TweenTarget> TweenTarget::Move(Transform& transform, Vector3 end, TweenSpace space) {
    return std::make_unique<MoveTarget>(transform, end, space);
}

std::unique_ptr<TweenTarget> TweenTarget::Rotate(Transform& transform, Vector3 eulerEnd, TweenSpace space) {
    return std::make_unique<RotateTarget>(transform, eulerEnd, space);
}

std::unique_ptr<TweenTarget> TweenTarget::Jump(Transform& transform, Vector3 end, float height, int jumps,
                                               TweenSpace space) {
    return std::make_unique<JumpTarget>(transform, end, height, jumps, space);
}

}  // namespace Veltra
