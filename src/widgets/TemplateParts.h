#pragma once
// The two steps every interface template built in code starts from: a child element
// placed on its parent, and a sprite from the interface's image folder.

#include "platform/math/Vector2.h"
#include "platform/ui/Sprite.h"

namespace Veltra {
class RectTransform;
class SceneObject;
}  // namespace Veltra

namespace Ferrox::TemplateParts {

// A child of parent with a rect of size at position from its anchor.
Veltra::RectTransform& Element(Veltra::SceneObject& parent, const char* name, Veltra::Vector2 anchor,
                               Veltra::Vector2 position, Veltra::Vector2 size);
// An image of the ui folder; border is the nine-slice inset on every side, in pixels.
Veltra::Sprite Sprite(const char* file, float border = 0.0f);

}  // namespace Ferrox::TemplateParts
