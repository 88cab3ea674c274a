/*
 * Forwards each call to the tween manager of the engine that is current at that moment and returns
 * the manager's handle unchanged. Nothing is kept here between calls.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/core/Engine.h"

namespace Veltra::Tween {

namespace {

// Looked up on every call, so no reference to a manager is held after its engine is gone.
TweenManager& Tweens() { return Engine::Current().GetTweens(); }

}  // namespace

// Both functions are moved along to the manager; whatever they capture by reference must live as
// long as the tween may call them.
TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Tweens().Float(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Alpha(std::function<Color()> getColor, std::function<void(Color)> setColor, float endAlpha,
                  float duration) {
    return Tweens().Alpha(std::move(getColor), std::move(setColor), endAlpha, duration);
}

TweenHandle Scale(Transform& transform, Vector3 end, float duration) {
    return Tweens().Scale(transform, end, duration);
}

// A single number picks this overload, a Vector3 the one above.
TweenHandle Scale(Transform& transform, float uniformEnd, float duration) {
    return Tweens().Scale(transform, uniformEnd, duration);
}

TweenHandle Move(Transform& transform, Vector3 end, float duration) { return Tweens().Move(transform, end, duration); }

TweenHandle LocalMove(Transform& transform, Vector3 end, float duration) {
    return Tweens().LocalMove(transform, end, duration);
}

TweenHandle Rotate(Transform& transform, Vector3 eulerEnd, float duration) {
    return Tweens().Rotate(transform, eulerEnd, duration);
}

TweenHandle LocalRotate(Transform& transform, Vector3 eulerEnd, float duration) {
    return Tweens().LocalRotate(transform, eulerEnd, duration);
}

TweenHandle Jump(Transform& transform, Vector3 end, float height, int jumps, float duration) {
    return Tweens().Jump(transform, end, height, jumps, duration);
}

TweenHandle LocalJump(Transform& transform, Vector3 end, float height, int jumps, float duration) {
    return Tweens().LocalJump(transform, end, height, jumps, duration);
}

// Fill it with tweens made under the same engine: Sequence refuses handles that belong to another
// manager.
Sequence NewSequence() { return Tweens().NewSequence(); }

}  // namespace Veltra::Tween
