/*
 * Finds a scene's root objects by a linear scan over their names, and hands object creation to the
 * world, passing itself as the scene.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Veltra {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_)
        if (root->Name() == name) return root.get();
    return nullptr;
}

SceneObject& Scene::CreateObject(std::string name) { return world_->CreateObject(std::move(name), nullptr, this); }

}  // namespace Veltra
