#pragma once
// Says which mesh its scene object shows; the object's MeshRenderer draws it.

#include <memory>
#include <utility>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace Veltra {

class MeshFilter final : public Component {
public:
    // The mesh as it is shared with other filters (the built-in cube, a template's
    // mesh), or null.
    const std::shared_ptr<Veltra::Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Veltra::Mesh> mesh) { mesh_ = std::move(mesh); }

    // The filter's own mesh, safe to change: on the first call it copies the shared
    // mesh (or starts an empty one when there is none) and shows the copy from then
    // on, so the other users of the shared mesh never see the change. Later calls
    // return the same copy, until SetSharedMesh puts another mesh in.
    std::shared_ptr<Veltra::Mesh> Mesh();

private:
    std::shared_ptr<Veltra::Mesh> mesh_;
    // Which mesh is our copy; weak, so a mesh that was replaced and freed is not
    // mistaken for a new one at the same address.
    std::weak_ptr<Veltra::Mesh> ownCopy_;
};

}  // namespace Veltra
