#pragma once
// Object templates: named recipes that build a scene object hierarchy.
//
// Instantiating a template creates a root object named after the template,
// lets the recipe fill it, and only then wakes the new components, so each
// Awake sees the whole hierarchy it came with.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class SceneObject;
class World;

class TemplateLibrary {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    explicit TemplateLibrary(World& world) : world_(world) {}

    // Registering a name again replaces its recipe.
    void Register(std::string name, Recipe recipe);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // A new copy under parent (a root of the active scene without one), or
    // nullptr when no template has that name, with an error line the first time for each
    // name: a template left out by a broken file is asked for on every retry.
    SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr);
    // The same, placed at a world position and rotation.
    SceneObject* Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr);

private:
    World& world_;
    std::map<std::string, Recipe, std::less<>> recipes_;
    std::set<std::string, std::less<>> missingReported_;
};

}  // namespace Veltra
