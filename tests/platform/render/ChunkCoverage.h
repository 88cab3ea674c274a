#pragma once
// What merged chunk meshes show, read back from their triangles: which cube
// faces they draw, by the cell in front of which each face stands. Tests compare
// it with the faces a set of standing cubes should show.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>

#include "platform/render/gl/CubeChunks.h"

namespace Veltra::Testing {

// A cube face: the cube's cell (x, y, z) and the axis direction it faces (0..5:
// +x, -x, +y, -y, +z, -z).
using Face = std::tuple<int, int, int, int>;

inline int DirectionOf(const Vector3& normal) {
    if (normal.x > 0.5f) return 0;
    if (normal.x < -0.5f) return 1;
    if (normal.y > 0.5f) return 2;
    if (normal.y < -0.5f) return 3;
    return normal.z > 0.5f ? 4 : 5;
}

// Every face the chunks draw, in world cells (the grid's cells are unit cubes at
// whole-number centres in these tests).
inline std::multiset<Face> FacesDrawn(const CubeChunks& chunks) {
    std::multiset<Face> faces;
    for (const CubeChunks::Chunk& chunk : chunks.Chunks()) {
        const Matrix4x4 model = chunks.Model(chunk);
        const Mesh& mesh = *chunk.mesh;
        for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& indices = mesh.GetIndices(subMesh);
        // Two triangles a face; the centre of the square they make is halfway
        // between its lowest and highest corner.
        for (std::size_t first = 0; first + 5 < indices.size(); first += 6) {
            Vector3 low = mesh.Vertices()[indices[first]];
            Vector3 high = low;
            for (std::size_t k = 1; k < 6; ++k) {
                const Vector3& p = mesh.Vertices()[indices[first + k]];
                low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
            }
            const Vector3 normal = mesh.Normals()[indices[first]];
            const Vector3 cell = model.MultiplyPoint3x4((low + high) * 0.5f - normal * 0.5f);
            faces.insert({static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y)),
                          static_cast<int>(std::lround(cell.z)), DirectionOf(normal)});
        }
        }
    }
    return faces;
}

// The faces a set of standing unit cubes should show: those with no standing
// neighbour in front.
inline std::multiset<Face> FacesToShow(const std::set<std::array<int, 3>>& standing) {
    constexpr std::array<std::array<int, 3>, 6> Steps{
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    std::multiset<Face> faces;
    for (const auto& [x, y, z] : standing)
        for (int direction = 0; direction < 6; ++direction) {
            const auto& step = Steps[static_cast<std::size_t>(direction)];
            if (!standing.count({x + step[0], y + step[1], z + step[2]})) faces.insert({x, y, z, direction});
        }
    return faces;
}

}  // namespace Veltra::Testing
