#pragma once
// A node of a scene: a name, an active switch, a physics layer, a transform,
// components, and ordered children that it owns.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ChildList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Veltra {

class Scene;
class World;

class SceneObject final : public Object {
public:
    static constexpr int LayerCount = 32;

    // Scene objects are made by the world (World::CreateObject, Scene::CreateObject,
    // templates); this constructor is for the world's use.
    SceneObject(World& world, Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return layer_; }
    // 0..31; anything else is refused with a warning.
    void SetLayer(int layer);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    World& GetWorld() const { return *world_; }

    SceneObject* Parent() const { return parent_; }
    // Moves the object under a new parent (nullptr: a root of its scene). With
    // worldPositionStays the object keeps its place in the world. Parenting an
    // object under itself or its own descendant is refused with a warning.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.Size(); }
    SceneObject& GetChild(std::size_t index) const { return children_.At(index); }
    // A descendant by path of names ("Arm/Barrel"), or nullptr.
    SceneObject* Find(std::string_view path) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsChildOf(const SceneObject& ancestor) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    friend class World;
    friend class Scene;

    Component& AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameCalls);

    World* world_;
    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    int layer_ = 0;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    ChildList children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Veltra::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), FrameCallsOf<T>());
    return added;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

namespace detail {
// Depth first, the object's own components before its children's.
template <typename T>
void CollectComponents(const SceneObject& object, bool includeInactive, std::vector<T*>& found, bool firstOnly) {
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* match = dynamic_cast<T*>(&object.GetComponentAt(i))) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectComponents(object.GetChild(i), includeInactive, found, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}
}  // namespace detail

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    detail::CollectComponents(*this, includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    detail::CollectComponents(*this, includeInactive, found, false);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* node = this; node; node = node->parent_)
        if (T* found = node->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return sceneObject_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent() const {
    return sceneObject_->GetComponentInParent<T>();
}

}  // namespace Veltra
