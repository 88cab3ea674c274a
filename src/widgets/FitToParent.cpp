/*
 * Each frame shrinks an element that is larger than its parent, less a margin on every side, and
 * never enlarges it.
 */
#include "widgets/FitToParent.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Ferrox {

void FitToParent::LateUpdate() {
    auto* rect = GetComponent<Veltra::RectTransform>();
    Veltra::SceneObject* parent = GetSceneObject().Parent();
    auto* room = parent ? parent->GetComponent<Veltra::RectTransform>() : nullptr;
    if (!rect || !room) return;
    const Veltra::Vector2 size = rect->SizeDelta();
    const Veltra::Vector2 free = room->Size();
    if (size.x <= 0.0f || size.y <= 0.0f || free.x <= 0.0f || free.y <= 0.0f) return;
    // A 400 by 200 element in a 300 by 300 room with margin 10 gets min(1, 0.7, 1.4) = 0.7; a
    // margin that eats the whole room ends at 0.1.
    const float scale = std::min({1.0f, (free.x - 2.0f * margin) / size.x, (free.y - 2.0f * margin) / size.y});
    rect->SetScale(std::max(scale, 0.1f));
}

}  // namespace Ferrox
