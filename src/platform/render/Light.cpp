/*
 * Takes the light's direction from its transform and keeps the light in RenderRegistry between
 * OnEnable and OnDisable, which is the list Main picks from.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace Veltra {

Vector3 Light::Direction() const { return GetTransform().Forward(); }

Light* Light::Main() {
    if (!Engine::Exists()) return nullptr;
    const std::vector<Light*>& lights = RenderRegistry::Lights();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() { RenderRegistry::Add(*this); }

void Light::OnDisable() { RenderRegistry::Remove(*this); }

}  // namespace Veltra
