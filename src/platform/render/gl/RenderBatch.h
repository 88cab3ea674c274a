#pragma once
// One draw call's worth of work: a sub-mesh drawn with one shader for a run of
// instances, each with its own model matrix and colour (its material's colour).

#include <cstddef>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace Veltra {

// Uploaded to the GPU as it is: 16 floats of matrix (column-major), 4 of colour.
struct InstanceData {
    Matrix4x4 model;
    Color color;
};

struct RenderBatch {
    std::shared_ptr<const Mesh> mesh;
    std::size_t subMesh = 0;
    std::string shader;
    bool transparent = false;
    // A range of the builder's instance array.
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
    // A merged chunk of standing cubes: its vertices are in cells (cube centres
    // on whole numbers), which is how the seams find each cube's edges.
    bool cells = false;
    // For a chunk: the way all of the sub-mesh's faces look, in world space, so a
    // pass can leave out a side that faces away from it. Zero for other batches.
    Vector3 facing;
};

}  // namespace Veltra
