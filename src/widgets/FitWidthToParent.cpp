/*
 * Recomputes width and height position each frame from the parent's current width, so nothing
 * accumulates from one frame to the next.
 */
#include "widgets/FitWidthToParent.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Ferrox {

void FitWidthToParent::LateUpdate() {
    auto* rect = GetComponent<Veltra::RectTransform>();
    Veltra::SceneObject* parent = GetSceneObject().Parent();
    auto* room = parent ? parent->GetComponent<Veltra::RectTransform>() : nullptr;
    if (!rect || !room || room->Size().x <= 0.0f) return;
    // Read once, before the first drop moves the rect: read again later, it would already include
    // dropBy and the element would sink further every frame.
    if (!placed_) {
        placed_ = true;
        authoredY_ = rect->AnchoredPosition().y;
    }
    const float between = room->Size().x - 2.0f * margin;
    const bool drop = between < dropWidth;
    const float free = drop ? room->Size().x - 2.0f * dropMargin : between;
    rect->SetSizeDelta({std::max(0.0f, std::min(width, free)), rect->SizeDelta().y});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, authoredY_ - (drop ? dropBy : 0.0f)});
}

}  // namespace Ferrox
