/*
 * Looks up recipes by name and runs them on a freshly created root object. The root is created and
 * placed first, then the recipe fills it, all inside one build scope of the world that ends when
 * Instantiate returns.
 */
#include "platform/core/TemplateLibrary.h"

#include "platform/core/World.h"
#include "platform/system/Log.h"

namespace Veltra {

void TemplateLibrary::Register(std::string name, Recipe recipe) { recipes_[std::move(name)] = std::move(recipe); }

bool TemplateLibrary::Has(std::string_view name) const { return recipes_.find(name) != recipes_.end(); }

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes_) names.push_back(name);
    return names;
}

SceneObject* TemplateLibrary::Instantiate(std::string_view name, SceneObject* parent) {
    // These are world values, so the copy starts at the world origin, not at its parent's
    // position.
    return Instantiate(name, Vector3::Zero(), Quaternion::Identity(), parent);
}

SceneObject* TemplateLibrary::Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                                          SceneObject* parent) {
    const auto found = recipes_.find(name);
    if (found == recipes_.end()) {
        // The insertion succeeds only for a name not yet in the set, which limits the error to
        // once per name.
        if (missingReported_.emplace(name).second)
            Log::Error("Object template '" + std::string(name) + "' does not exist.");
        return nullptr;
    }
    // A copy of the recipe: a recipe that registers templates must not pull it away mid-call.
    const Recipe recipe = found->second;
    World::BuildScope scope(world_);
    SceneObject& root = world_.CreateObject(std::string(name), parent);
    root.GetTransform().SetPositionAndRotation(position, rotation);
    recipe(root);
    return &root;
}

}  // namespace Veltra
