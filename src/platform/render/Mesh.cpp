/*
 * Holds the mesh's arrays and checks new data against what is already stored. The array setters
 * compare with the current vertex count, and SetIndices with the sub-mesh count as well, so both
 * have to be set before the data that depends on them. Replacing the vertices checks the stored
 * arrays and indices again. Accepted changes take a new version number; bounds follow SetVertices,
 * while normals are rebuilt only on request.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/system/Log.h"

namespace Veltra {

namespace {

std::string Describe(const std::string& name) { return name.empty() ? std::string("Mesh") : "Mesh '" + name + "'"; }

// Returns true only when something was thrown away; an empty array means the mesh has none, which
// fits any vertex count.
template <typename T>
bool DropIfMismatched(std::vector<T>& values, std::size_t vertexCount) {
    if (values.empty() || values.size() == vertexCount) return false;
    values.clear();
    return true;
}

}  // namespace

// ---- Vertex arrays -------------------------------------------------------------------

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // The new vertices go in first because both the fit check and the bounds read them. With an
    // unchanged count the old normals stay, so moved vertices need RecalculateNormals afterwards.
    vertices_ = std::move(vertices);
    MarkChanged();
    DropWhatNoLongerFits();
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!FitsVertexCount(normals.size(), "normals")) return;
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    if (!FitsVertexCount(uvs.size(), "UVs")) return;
    uvs_ = std::move(uvs);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color32> colors) {
    if (!FitsVertexCount(colors.size(), "colours")) return;
    colors_ = std::move(colors);
    MarkChanged();
}

bool Mesh::FitsVertexCount(std::size_t count, const char* what) const {
    // An empty array passes, which is how a caller removes normals, UVs or colours.
    if (count == 0 || count == vertices_.size()) return true;
    Log::Error(fmt::format("{}: {} {} for {} vertices; the {} are unchanged. Set the vertices first.", Describe(name_),
                           count, what, vertices_.size(), what));
    return false;
}

void Mesh::DropWhatNoLongerFits() {
    const std::size_t count = vertices_.size();
    bool dropped = DropIfMismatched(normals_, count);
    // The call stands left of the || so that it runs even when an earlier array was already
    // dropped.
    dropped = DropIfMismatched(uvs_, count) || dropped;
    dropped = DropIfMismatched(colors_, count) || dropped;
    for (auto& indices : subMeshes_) {
        // One bad index empties the whole sub-mesh: going from 8 vertices to 4, a list that uses
        // vertex 5 is cleared. The sub-mesh itself stays, so the numbers of the others do not
        // shift.
        const bool outOfRange =
            std::any_of(indices.begin(), indices.end(), [count](std::uint32_t index) { return index >= count; });
        if (outOfRange) {
            indices.clear();
            dropped = true;
        }
    }
    if (dropped) {
        Log::Warning(
            fmt::format("{}: the vertex count changed to {}; normals, UVs, colours or triangles that no "
                        "longer fit were dropped. Clear the mesh before refilling it.",
                        Describe(name_), count));
    }
}

// ---- Sub-meshes ----------------------------------------------------------------------

const std::vector<std::uint32_t>& Mesh::GetIndices(std::size_t subMesh) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::vector<std::uint32_t> none;
    if (subMesh < subMeshes_.size()) return subMeshes_[subMesh];
    Log::Error(fmt::format("{}: there is no sub-mesh {} (it has {}).", Describe(name_), subMesh, subMeshes_.size()));
    return none;
}

void Mesh::SetIndices(std::size_t subMesh, std::vector<std::uint32_t> indices) {
    if (subMesh >= subMeshes_.size()) {
        Log::Error(fmt::format("{}: there is no sub-mesh {} (it has {}); set SubMeshCount first.", Describe(name_),
                               subMesh, subMeshes_.size()));
        return;
    }
    if (indices.size() % 3 != 0) {
        Log::Error(fmt::format("{}: {} indices for sub-mesh {} are not whole triangles; it is unchanged.",
                               Describe(name_), indices.size(), subMesh));
        return;
    }
    // If the largest index is in range, so are the rest. For an empty list this is end(), and the
    // list is accepted and empties the sub-mesh.
    const auto largest = std::max_element(indices.begin(), indices.end());
    if (largest != indices.end() && *largest >= vertices_.size()) {
        Log::Error(fmt::format("{}: sub-mesh {} uses vertex {} but the mesh has {} vertices; it is unchanged.",
                               Describe(name_), subMesh, *largest, vertices_.size()));
        return;
    }
    subMeshes_[subMesh] = std::move(indices);
    MarkChanged();
}

std::size_t Mesh::IndexCount() const {
    std::size_t count = 0;
    for (const auto& indices : subMeshes_) count += indices.size();
    return count;
}

// ---- Derived data --------------------------------------------------------------------

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts at a real vertex, since a box begun at the origin would always include it: x values
    // of 2 and 6 give 2 to 6, not 0 to 6.
    bounds_ = {vertices_.front(), Vector3::Zero()};
    for (const Vector3& vertex : vertices_) bounds_.Encapsulate(vertex);
}

void Mesh::RecalculateNormals() {
    // The unnormalised cross product is twice the triangle's area, so summing it
    // weights big faces more than slivers.
    std::vector<Vector3> normals(vertices_.size(), Vector3::Zero());
    // Sums across all sub-meshes before normalising, so a vertex shared by two of them is smooth
    // over the border between materials.
    for (const auto& indices : subMeshes_) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3& a = vertices_[indices[i]];
            // For a = (0, 0, 0), b = (0, 1, 0), c = (1, 0, 0) this is (0, 0, -1), towards a viewer
            // on the -Z side.
            const Vector3 face = Vector3::Cross(vertices_[indices[i + 1]] - a, vertices_[indices[i + 2]] - a);
            for (std::size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += face;
        }
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    // A mesh that had several sub-meshes needs SetSubMeshCount again before its second one can be
    // filled.
    subMeshes_.assign(1, {});
    bounds_ = {};
    MarkChanged();
}

}  // namespace Veltra
