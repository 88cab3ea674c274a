/*
 * Answers what the groups on an object and its ancestors add up to, by walking the parents afresh
 * on each call, so a changed switch counts at once and an object under no group gets full alpha
 * and input.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/math/Mathf.h"

namespace Veltra {

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* node = &object; node != nullptr; node = node->Parent()) {
        // Clamped per group, so an alpha of 2 cannot make up for a 0.5 elsewhere.
        if (const auto* group = node->GetComponent<CanvasGroup>()) alpha *= Mathf::Clamp01(group->alpha);
    }
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    for (const SceneObject* node = &object; node != nullptr; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group != nullptr && !group->interactable) return false;
    }
    return true;
}

bool CanvasGroup::BlocksPointerAt(const SceneObject& object) {
    for (const SceneObject* node = &object; node != nullptr; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group != nullptr && !group->blocksPointer) return false;
    }
    return true;
}

}  // namespace Veltra
