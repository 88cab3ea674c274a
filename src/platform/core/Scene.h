#pragma once
// A loaded scene: a named set of root scene objects.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ChildList.h"

namespace Veltra {

class SceneObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // False from the moment the scene is unloaded; its objects go at the frame's destruction point.
    bool IsLoaded() const { return loaded_; }
    std::size_t RootCount() const { return roots_.Size(); }
    SceneObject& GetRoot(std::size_t index) const { return roots_.At(index); }
    // The first root of that name, or nullptr.
    SceneObject* FindRoot(std::string_view name) const;

    SceneObject& CreateObject(std::string name);

private:
    friend class World;
    friend class SceneObject;

    World* world_;
    std::string name_;
    ChildList roots_;
    bool loaded_ = true;
};

}  // namespace Veltra
