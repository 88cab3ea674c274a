#pragma once
// Builds one mesh out of many parts, so that a wall of cubes is drawn with a
// handful of draw calls instead of one per cube.

#include <memory>
#include <vector>

#include "platform/render/CombineInstance.h"
#include "platform/render/Mesh.h"

namespace Veltra {

class MeshCombiner {
public:
    MeshCombiner() = delete;

    // Each part's sub-mesh is put through its matrix: positions as points, normals
    // by the inverse transpose (right under non-uniform scale) and normalised. A
    // mirroring matrix turns the triangles round, so faces still point out.
    //
    // A part carries over only the vertices its sub-mesh uses, in their original
    // order: one face of a mesh does not drag the whole mesh along.
    //
    // mergeSubMeshes: all parts become one sub-mesh. Otherwise part k becomes sub-mesh
    // k (so it can keep material k).
    //
    // The result has normals, UVs or colours when any part has them; a part without
    // them gets zero normals, UV (0, 0) or white (the colour that leaves the
    // material's as it is). A part without a mesh or with an unknown sub-mesh logs a
    // warning and adds nothing: no triangles, and when not merging an empty sub-mesh
    // in its place, so the later parts keep their numbers. The sources stay unchanged.
    static std::shared_ptr<Mesh> CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes);
};

}  // namespace Veltra
