/*
 * Keeps a renderer's material slots, its registry entry and its world bounds, cloning the first
 * material on demand.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderRegistry.h"

namespace Veltra {

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Veltra::Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

std::shared_ptr<Material> MeshRenderer::Material() {
    const std::shared_ptr<Veltra::Material> first = SharedMaterial();
    // The test on first matters: with an empty slot and an expired ownCopy_ both sides are null
    // and equal, and null would be returned instead of a new material.
    if (first && first == ownCopy_.lock()) return first;
    std::shared_ptr<Veltra::Material> copy = first ? first->Clone() : std::make_shared<Veltra::Material>();
    ownCopy_ = copy;
    SetSharedMaterial(copy);
    return copy;
}

void MeshRenderer::OnEnable() { registrySlot_ = RenderRegistry::Add(*this); }

// Passes back the slot that OnEnable stored, so it relies on a preceding Add.
void MeshRenderer::OnDisable() { RenderRegistry::Remove(*this, registrySlot_); }

Bounds MeshRenderer::Bounds() const {
    Veltra::Bounds local;
    if (const auto* filter = GetComponent<MeshFilter>(); filter && filter->SharedMesh()) {
        local = filter->SharedMesh()->Bounds();
    }
    return local.Transformed(GetTransform().LocalToWorldMatrix());
}

}  // namespace Veltra
