/*
 * Joins mesh parts into one mesh in two passes. The first checks each part and notes which
 * optional attributes the usable ones have; the second appends their vertices and triangles to one
 * Accumulator, whose arrays then move into a new mesh. The attribute flags must be settled before
 * the first append, because each optional array has to end up either empty or with one entry per
 * combined vertex.
 */
#include "platform/render/MeshCombiner.h"

#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/system/Log.h"

namespace Veltra {

namespace {

bool IsUsable(const CombineInstance& part, std::size_t number) {
    // Tested first, because the sub-mesh check below reads the mesh.
    if (!part.mesh) {
        Log::Warning(fmt::format("MeshCombiner: part {} has no mesh; it is left out.", number));
        return false;
    }
    if (part.subMeshIndex < 0 || static_cast<std::size_t>(part.subMeshIndex) >= part.mesh->SubMeshCount()) {
        Log::Warning(
            fmt::format("MeshCombiner: part {} asks for sub-mesh {} of mesh '{}', which has {}; it is left "
                        "out.",
                        number, part.subMeshIndex, part.mesh->Name(), part.mesh->SubMeshCount()));
        return false;
    }
    return true;
}

// Normals go through the inverse transpose, so they stay perpendicular to faces
// that a non-uniform scale has tilted. A flattening matrix has no inverse; its own
// directions are then the best there is.
Matrix4x4 NormalMatrix(const Matrix4x4& transform) {
    const Matrix4x4 inverse = transform.Inverse();
    // A zero matrix from Inverse() is taken to mean that there is no inverse.
    return inverse == Matrix4x4::Zero() ? transform : inverse.Transpose();
}

// The combined arrays, filled part after part.
class Accumulator {
public:
    Accumulator(bool normals, bool uvs, bool colors) : withNormals_(normals), withUVs_(uvs), withColors_(colors) {}

    // Appends the vertices that the part's sub-mesh uses and returns its triangles,
    // numbered in the combined arrays.
    std::vector<std::uint32_t> Append(const CombineInstance& part);

    std::shared_ptr<Mesh> Build(std::vector<std::vector<std::uint32_t>> subMeshes);

private:
    void AppendVertex(const Mesh& mesh, std::size_t vertex, const Matrix4x4& transform, const Matrix4x4& normalMatrix);

    bool withNormals_;
    bool withUVs_;
    bool withColors_;
    std::vector<Vector3> vertices_;
    // This array and the two below either stay empty or grow in step with vertices_, so one index
    // fits them all.
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color32> colors_;
};

constexpr std::uint32_t Unused = UINT32_MAX;
constexpr Color32 White{255, 255, 255, 255};

std::vector<std::uint32_t> Accumulator::Append(const CombineInstance& part) {
    const Mesh& mesh = *part.mesh;
    const std::vector<std::uint32_t>& source = mesh.GetIndices(static_cast<std::size_t>(part.subMeshIndex));

    // Walking the vertices in their own order (not the order the triangles name
    // them) keeps the layout of the source, which is what its author tuned.
    std::vector<std::uint32_t> remap(mesh.VertexCount(), Unused);
    // The 0 only marks a vertex as used; the next loop replaces it with the real number.
    for (std::uint32_t index : source) remap[index] = 0;
    const Matrix4x4 normalMatrix = NormalMatrix(part.transform);
    for (std::size_t vertex = 0; vertex < remap.size(); ++vertex) {
        if (remap[vertex] == Unused) continue;
        // The size before the push is the new vertex's number. With 10 vertices already combined,
        // a triangle 5, 2, 7 gives 2 -> 10, 5 -> 11 and 7 -> 12, so it comes out as 11, 10, 12.
        remap[vertex] = static_cast<std::uint32_t>(vertices_.size());
        AppendVertex(mesh, vertex, part.transform, normalMatrix);
    }

    // A negative determinant means the matrix mirrors, which reverses the winding. Swapping the
    // last two corners undoes that: 11, 10, 12 is stored as 11, 12, 10.
    const bool mirrored = part.transform.Determinant() < 0.0f;
    std::vector<std::uint32_t> triangles;
    triangles.reserve(source.size());
    // Leftover indices that make no full triangle are dropped: 7 indices give two triangles.
    // Writing i + 2 on the left also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
        triangles.push_back(remap[source[i]]);
        triangles.push_back(remap[source[mirrored ? i + 2 : i + 1]]);
        triangles.push_back(remap[source[mirrored ? i + 1 : i + 2]]);
    }
    return triangles;
}

void Accumulator::AppendVertex(const Mesh& mesh, std::size_t vertex, const Matrix4x4& transform,
                               const Matrix4x4& normalMatrix) {
    vertices_.push_back(transform.MultiplyPoint3x4(mesh.Vertices()[vertex]));
    if (withNormals_) {
        // A mesh without normals still adds an entry; skipping it would shift the normals of later
        // parts onto the wrong vertices.
        const bool has = !mesh.Normals().empty();
        normals_.push_back(has ? normalMatrix.MultiplyVector(mesh.Normals()[vertex]).Normalized() : Vector3::Zero());
    }
    if (withUVs_) uvs_.push_back(mesh.UVs().empty() ? Vector2::Zero() : mesh.UVs()[vertex]);
    if (withColors_) colors_.push_back(mesh.Colors().empty() ? White : mesh.Colors()[vertex]);
}

// Moves the collected arrays out, so it is called once, after the last Append.
std::shared_ptr<Mesh> Accumulator::Build(std::vector<std::vector<std::uint32_t>> subMeshes) {
    auto mesh = std::make_shared<Mesh>("Combined Mesh");
    mesh->SetVertices(std::move(vertices_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetUVs(std::move(uvs_));
    mesh->SetColors(std::move(colors_));
    mesh->SetSubMeshCount(subMeshes.size());
    for (std::size_t k = 0; k < subMeshes.size(); ++k) mesh->SetIndices(k, std::move(subMeshes[k]));
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MeshCombiner::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes) {
    // Remembers each verdict, so the second pass need not check again and log the same warning
    // twice.
    std::vector<bool> usable(parts.size());
    bool normals = false;
    bool uvs = false;
    bool colors = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        usable[i] = IsUsable(parts[i], i);
        if (!usable[i]) continue;
        normals = normals || !parts[i].mesh->Normals().empty();
        uvs = uvs || !parts[i].mesh->UVs().empty();
        colors = colors || !parts[i].mesh->Colors().empty();
    }

    Accumulator accumulator(normals, uvs, colors);
    // Merging yields one sub-mesh even when no part is usable; it is then empty.
    std::vector<std::vector<std::uint32_t>> subMeshes(mergeSubMeshes ? 1 : parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!usable[i]) continue;
        std::vector<std::uint32_t> triangles = accumulator.Append(parts[i]);
        std::vector<std::uint32_t>& target = subMeshes[mergeSubMeshes ? 0 : i];
        // The triangles already carry combined vertex numbers, so merged lists can be joined
        // without an offset.
        target.insert(target.end(), triangles.begin(), triangles.end());
    }
    return accumulator.Build(std::move(subMeshes));
}

}  // namespace Veltra
