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
    const float free = room->Size().x - 2.0f * margin;
    rect->SetSizeDelta({std::max(minWidth, std::min(width, free)), rect->SizeDelta().y});
}

}  // namespace Ferrox
