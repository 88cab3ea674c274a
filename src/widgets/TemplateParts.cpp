/*
 * Helpers for interface templates built in code: one makes a placed child element, the other loads
 * an image through the engine's interface.
 */
#include "widgets/TemplateParts.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/system/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Ferrox::TemplateParts {

Veltra::RectTransform& Element(Veltra::SceneObject& parent, const char* name, Veltra::Vector2 anchor,
                               Veltra::Vector2 position, Veltra::Vector2 size) {
    // Created in the parent's own world; the reference returned is to the component on this new
    // object.
    Veltra::SceneObject& object = parent.GetWorld().CreateObject(name, &parent);
    Veltra::RectTransform& rect = object.AddComponent<Veltra::RectTransform>();
    rect.Place(anchor, position, size);
    return rect;
}

Veltra::Sprite Sprite(const char* file, float border) {
    // One border serves all four sides, so the default of 0 leaves no inset.
    return Veltra::Engine::Current().GetInterface().LoadSprite(Veltra::Resources::Folder() / "ui" / file,
                                                               {border, border, border, border});
}

}  // namespace Ferrox::TemplateParts
