/*
 * Judges interactability from the component's own active state and its object's canvas groups.
 */
#include "platform/ui/PointerTarget.h"

#include "platform/ui/CanvasGroup.h"

namespace Veltra {

bool PointerTarget::IsInteractable() const {
    return IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetSceneObject());
}

}  // namespace Veltra
