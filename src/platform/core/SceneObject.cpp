/*
 * Edits the tree of scene objects and tells the world about changes. An object is owned by its
 * parent's child list or, without a parent, by its scene's roots, and reparenting hands that
 * ownership from one list to the other. Active state and ancestry are not cached but found by
 * walking the parent links. The world is told only after the object's own fields are updated, so
 * it can read the new state.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/system/Log.h"

namespace Veltra {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* node = this; node; node = node->parent_)
        if (!node->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    world_->OnActiveChanged(*this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Warning("SceneObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0.." +
                     std::to_string(LayerCount - 1) + "; the layer stays " + std::to_string(layer_) + ".");
        return;
    }
    layer_ = layer;
    // Colliders copy the layer into their collision filter; an in-place rewrite
    // now lets the very next ray cast see the change.
    for (const auto& component : components_)
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->OnLayerChanged();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* node = parent_; node; node = node->parent_)
        if (node == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Without this check the object could become its own ancestor, and loops that follow parent_
    // to nullptr would never end.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Warning("SceneObject '" + name_ + "' cannot be parented under itself or its own child '" + parent->Name() +
                     "'.");
        return;
    }
    // World values must be read before relinking, because afterwards the same getters compute
    // through the new parent.
    const Vector3 position = transform_.Position();
    const Quaternion rotation = transform_.Rotation();
    const Vector3 scale = transform_.LossyScale();

    ChildList& from = parent_ ? parent_->children_ : scene_->roots_;
    std::unique_ptr<SceneObject> self = from.Take(*this);

    parent_ = parent;
    if (parent) {
        parent->children_.PushBack(std::move(self));
        if (&parent->GetScene() != scene_) {
            // Children live in their root's scene.
            std::vector<SceneObject*> stack{this};
            while (!stack.empty()) {
                SceneObject* node = stack.back();
                stack.pop_back();
                node->scene_ = parent->scene_;
                for (const auto& child : node->children_) stack.push_back(child.get());
            }
        }
    } else {
        scene_->roots_.PushBack(std::move(self));
    }

    // Needed even when the local values stay as they are, because the world pose now follows
    // another parent.
    transform_.MarkChanged();
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // Scale is undone per axis: world scale 3 under a parent scale of 2 gives local 1.5, and a
        // zero parent axis leaves the 3 undivided.
        const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    // The new ancestors may be inactive where the old ones were not, or the reverse, though
    // activeSelf_ is unchanged.
    world_->OnActiveChanged(*this);
}

// Takes the first child with each name and never backtracks: with two children called Arm,
// "Arm/Barrel" looks only in the first. An empty path gives nullptr, and one trailing slash is
// ignored.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : node->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<SceneObject*>(node);
}

std::size_t SceneObject::SiblingIndex() const {
    const ChildList& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.Size(); ++i)
        if (&siblings.At(i) == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    ChildList::Items& siblings = (parent_ ? parent_->children_ : scene_->roots_).Mutable();
    const std::size_t from = SiblingIndex();
    // An index past the end means the last place.
    const std::size_t to = std::min(index, siblings.size() - 1);
    // Rotating only the span between both places keeps the others in order: in A B C D, moving B
    // from 1 to 3 gives A C D B, and moving D from 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameCalls) {
    Component& attached = *component;
    // Must be set before the world is told, since the component's own GetComponent calls go
    // through sceneObject_.
    attached.sceneObject_ = this;
    attached.frameCalls_ = frameCalls;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(attached);
    return attached;
}

}  // namespace Veltra
