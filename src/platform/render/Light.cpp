#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace Veltra {

Vector3 Light::Direction() const { return GetTransform().Forward(); }

Light* Light::Main() {
    if (!Engine::Exists()) return nullptr;
    for (Light* found : Engine::Current().GetWorld().FindObjectsOfType<Light>())
        if (found->IsActiveAndEnabled()) return found;
    return nullptr;
}

}  // namespace Veltra
