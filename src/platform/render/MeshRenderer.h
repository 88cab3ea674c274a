#pragma once
// Draws its scene object's MeshFilter mesh: sub-mesh k with material k.
//
// Switched on and off with the component's own enable switch (SetEnabled); a
// renderer that is not active and enabled is not drawn. While it is, it is
// listed in the RenderRegistry.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace Veltra {

class MeshRenderer final : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Veltra::Material>>;

    const MaterialList& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(MaterialList materials) { materials_ = std::move(materials); }
    // The first material, or null when there is none.
    std::shared_ptr<Veltra::Material> SharedMaterial() const;
    // Puts the material in the first slot (adding a slot if there is none); the
    // others stay, so their count still matches the mesh's sub-meshes.
    void SetSharedMaterial(std::shared_ptr<Veltra::Material> material);

    // The first material as the renderer's own, safe to change: on the first call
    // it clones the shared one (or makes a default material when there is none) and
    // draws with the clone from then on, so the shared material's other users never
    // see the change. Later calls return the same clone, until the first slot is
    // set to something else.
    std::shared_ptr<Veltra::Material> Material();

    // Where the mesh is in the world: its bounds through the object's matrix (an
    // axis-aligned box around them). Without a filter or a mesh, a box of size zero
    // at the object's position.
    Veltra::Bounds Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialList materials_;
    // Which material is our clone; weak for the same reason as MeshFilter's copy.
    std::weak_ptr<Veltra::Material> ownCopy_;
    std::uint32_t registrySlot_ = 0;
};

}  // namespace Veltra
