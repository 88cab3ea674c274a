#pragma once
// What a voxelizer build makes, told as text or as one JSON document: the tool side of
// `ferrox voxelize`, which runs the real voxelizer on a headless engine.
//
// JSON form, cubes in build order (column by column from the left, each from the bottom),
// colours as RRGGBBAA of the cube's material:
//   {"cubes": [{"column": 0, "row": 0, "position": [-1.5, -1, 0], "color": "FF0000FF"}, ...],
//    "materials": 3}
// and, for a merged build, "submeshes": N after "materials".

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"

namespace Ferrox {

class Voxelizer;

struct VoxelReport {
    struct Entry {
        int column = 0;
        int row = 0;
        // Local to the generator.
        Veltra::Vector3 position;
        Veltra::Color32 color;
    };

    std::vector<Entry> cubes;
    // Distinct materials the cubes are drawn with.
    std::size_t materials = 0;
    // The merged mesh's sub-meshes, when the voxelizer's singleObject is set.
    std::optional<std::size_t> subMeshes;

    // Builds every cube at once with the voxelizer's settings, reports them, and then, when
    // singleObject is set, merges them as GenerateSingleObject does and counts the result.
    static VoxelReport Build(Voxelizer& voxelizer);

    // "Cubes: 5", "Materials: 3" and, merged, "Sub-meshes: 3", a line each.
    std::string ToText() const;
    std::string ToJson() const;
};

}  // namespace Ferrox
