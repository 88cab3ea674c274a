#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Veltra {

namespace {

void Collect(const SceneObject& object, float alpha, UiDrawList& list, const UiAtlas& atlas) {
    if (!object.ActiveSelf()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    const auto* graphic = object.GetComponent<Graphic>();
    const auto* rect = object.GetComponent<RectTransform>();
    if (graphic != nullptr && rect != nullptr && graphic->Enabled()) graphic->Populate(list, *rect, atlas, alpha);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.GetChild(i), alpha, list, atlas);
}

}  // namespace

UiSystem::UiSystem() : atlas_(std::make_unique<UiAtlas>()) {}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(registered_.begin(), registered_.end(), Handle<Canvas>(canvas)) == registered_.end()) {
        registered_.emplace_back(canvas);
    }
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(registered_, Handle<Canvas>(canvas)); }

std::span<Canvas* const> UiSystem::Canvases() {
    sorted_.clear();
    for (const Handle<Canvas>& handle : registered_) {
        if (Canvas* canvas = handle.Get(); canvas != nullptr && canvas->GetSceneObject().ActiveInHierarchy()) {
            sorted_.push_back(canvas);
        }
    }
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return sorted_;
}

void UiSystem::LayoutAll(int screenWidth, int screenHeight) {
    for (Canvas* canvas : Canvases()) canvas->Layout(screenWidth, screenHeight);
}

void UiSystem::Update(const Input& input, int screenWidth, int screenHeight) {
    LayoutAll(screenWidth, screenHeight);
    pointers_.Route(input.Touches(), sorted_);
}

const UiDrawList& UiSystem::BuildDrawList(int screenWidth, int screenHeight) {
    LayoutAll(screenWidth, screenHeight);
    drawList_.Clear();
    drawList_.SetAtlas(atlas_.get());
    for (const Canvas* canvas : sorted_) Collect(canvas->GetSceneObject(), 1.0f, drawList_, *atlas_);
    return drawList_;
}

}  // namespace Veltra
