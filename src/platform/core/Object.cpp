/*
 * Passes destruction requests on to the world an object belongs to, found from the object's
 * dynamic type.
 */
#include "platform/core/Object.h"

#include "platform/core/World.h"

namespace Veltra {

namespace {
World* WorldOf(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) return &sceneObject->GetWorld();
    if (auto* component = dynamic_cast<Component*>(&object)) return &component->GetSceneObject().GetWorld();
    // An object of neither kind has no world, so both destroy calls do nothing for it.
    return nullptr;
}
}  // namespace

void Object::Destroy(Object& object) {
    if (World* world = WorldOf(object)) world->Destroy(object);
}

void Object::DestroyImmediate(Object& object) {
    if (World* world = WorldOf(object)) world->DestroyImmediate(object);
}

}  // namespace Veltra
