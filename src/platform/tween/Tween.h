#pragma once
// Short ways to make tweens on the running engine's tween manager, for game code:
//
//     Tween::Move(transform, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Land(); });
//     Tween::Alpha([&] { return label.GetColor(); }, [&](Color c) { label.SetColor(c); }, 1.0f, 0.5f)
//         .SetLink(label.GetSceneObject());
//     pulse_ = Tween::NewSequence()
//                  .Append(Tween::Scale(transform, 1.25f, 0.5f))
//                  .AppendInterval(0.1f)
//                  .Append(Tween::Scale(transform, 1.0f, 0.5f))
//                  .SetLoops(TweenHandle::InfiniteLoops);
//
// Each is the TweenManager maker of the same name (see there for what it does),
// on Engine::Current().GetTweens(); an engine must exist.

#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace Veltra {

class Transform;

namespace Tween {

TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle Alpha(std::function<Color()> getColor, std::function<void(Color)> setColor, float endAlpha, float duration);
TweenHandle Scale(Transform& transform, Vector3 end, float duration);
TweenHandle Scale(Transform& transform, float uniformEnd, float duration);
TweenHandle Move(Transform& transform, Vector3 end, float duration);
TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
TweenHandle Rotate(Transform& transform, Vector3 eulerEnd, float duration);
TweenHandle LocalRotate(Transform& transform, Vector3 eulerEnd, float duration);
TweenHandle Jump(Transform& transform, Vector3 end, float height, int jumps, float duration);
TweenHandle LocalJump(Transform& transform, Vector3 end, float height, int jumps, float duration);
Sequence NewSequence();

}  // namespace Tween

}  // namespace Veltra
