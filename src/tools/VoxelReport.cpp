/*
 * Runs a real voxelizer build and records what came out, then formats the record as text or JSON.
 * Build reads the cubes before any merge, since merging destroys them, and takes each position and
 * colour from the scene object and not from the picture. The two formatters work from the stored
 * record alone and need no voxelizer.
 */
#include "tools/VoxelReport.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tools/Voxelizer.h"

namespace Ferrox {

namespace {

// Whole numbers without a fraction ("-1", "0"), others as short as they read back.
std::string Number(float value) {
    // Negative zero also equals 0.0f, so it is written as "0" and not "-0".
    if (value == 0.0f) return "0";
    // The 1e9 limit keeps the cast well inside the range of long long; larger values go through
    // the float format.
    if (std::trunc(value) == value && std::fabs(value) < 1e9f) return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{}", value);
}

std::string Hex(const Veltra::Color32& color) {
    // Two digits per channel with leading zeros, so opaque red gives FF0000FF.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

// Where each built cube sits in the picture.
std::map<const Veltra::SceneObject*, std::pair<int, int>> PixelsOf(const Voxelizer& voxelizer) {
    std::map<const Veltra::SceneObject*, std::pair<int, int>> pixels;
    // Turns the column and row lookup round, so that a child object leads to its pixel. Handles
    // whose cube is gone give null and are left out.
    for (const auto& [column, rows] : voxelizer.CubesMatrix())
        for (const auto& [row, cube] : rows)
            if (const Veltra::SceneObject* object = cube.Get()) pixels[object] = {column, row};
    return pixels;
}

}  // namespace

VoxelReport VoxelReport::Build(Voxelizer& voxelizer) {
    voxelizer.GenerateVoxelInstant();
    const auto pixels = PixelsOf(voxelizer);
    VoxelReport report;
    std::set<const Veltra::Material*> materials;
    const Veltra::SceneObject& generator = voxelizer.GetSceneObject();
    // Walking the children, not the map, gives build order; the map is sorted by address.
    for (std::size_t i = 0; i < generator.ChildCount(); ++i) {
        const Veltra::SceneObject& cube = generator.GetChild(i);
        const auto pixel = pixels.find(&cube);
        // A child that has no place in the matrix did not come from a pixel and is not reported.
        if (pixel == pixels.end()) continue;
        Entry entry{pixel->second.first, pixel->second.second, cube.GetTransform().LocalPosition(), {}};
        if (const auto* renderer = cube.GetComponent<Veltra::MeshRenderer>(); renderer && renderer->SharedMaterial()) {
            entry.color = renderer->SharedMaterial()->Color().ToColor32();
            // Counted by object, not by colour: two cubes of equal colour with separate materials
            // count as two.
            materials.insert(renderer->SharedMaterial().get());
        }
        report.cubes.push_back(entry);
    }
    report.materials = materials.size();
    // Leaves subMeshes unset, which is how the formatters tell an unmerged build from a merged one
    // with 0 sub-meshes.
    if (!voxelizer.singleObject) return report;

    // Merges the children already built above; it builds again only if there are none.
    voxelizer.GenerateSingleObject();
    const auto* filter = voxelizer.GetComponent<Veltra::MeshFilter>();
    report.subMeshes = filter && filter->SharedMesh() ? filter->SharedMesh()->SubMeshCount() : 0;
    return report;
}

std::string VoxelReport::ToText() const {
    std::string text = fmt::format("Cubes: {}\nMaterials: {}\n", cubes.size(), materials);
    if (subMeshes) text += fmt::format("Sub-meshes: {}\n", *subMeshes);
    return text;
}

std::string VoxelReport::ToJson() const {
    std::string json = "{\"cubes\": [";
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        const Entry& cube = cubes[i];
        // Doubled braces are literal ones to the formatter. The leading placeholder is empty for
        // the first cube and a comma after that, so no comma trails. The colour is hex digits, so
        // it needs no escaping.
        json += fmt::format(R"({}{{"column": {}, "row": {}, "position": [{}, {}, {}], "color": "{}"}})",
                            i == 0 ? "" : ", ", cube.column, cube.row, Number(cube.position.x), Number(cube.position.y),
                            Number(cube.position.z), Hex(cube.color));
    }
    json += fmt::format("], \"materials\": {}", materials);
    if (subMeshes) json += fmt::format(", \"submeshes\": {}", *subMeshes);
    json += "}";
    return json;
}

}  // namespace Ferrox
