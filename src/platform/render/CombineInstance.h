#pragma once
// One part for MeshCombiner: a sub-mesh of a mesh, placed by a matrix.

#include <memory>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Mesh.h"

namespace Veltra {

struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    // Into the combined mesh's space; an affine matrix (position, rotation, scale).
    Matrix4x4 transform = Matrix4x4::Identity();
};

}  // namespace Veltra
