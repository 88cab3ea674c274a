#pragma once
// Merges a generator's cubes into one mesh, one sub-mesh per material, for walls that
// are only scenery (one draw call per colour, no cube objects).
//
// Saving the result as an object template is an authoring-tool job that this build does
// not have: SaveAsTemplate and CreateTemplatesMultipleObjects exist so the voxelizer's
// operations are all there, and do nothing at all (no log line either).

#include "platform/core/Component.h"

namespace Ferrox {

class SaveTemplates final : public Veltra::Component {
public:
    // Every mesh filter of this object and its active children, grouped by material (the
    // same material object): each material's parts become one mesh, and those meshes become
    // the sub-meshes of one new mesh on this object's filter, drawn by its renderer with
    // the materials in the order they were first met. A filter without a renderer, or whose
    // mesh has a sub-mesh count other than its renderer's material count, is skipped with
    // an error line.
    void Combine();

    // Authoring-tool functions: no run-time behaviour.
    void SaveAsTemplate(Veltra::SceneObject& object);
    void CreateTemplatesMultipleObjects(Veltra::SceneObject& object);
};

}  // namespace Ferrox
