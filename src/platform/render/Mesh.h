#pragma once
// Triangles for the renderer: shared vertex arrays and one or more sub-meshes,
// each a list of triangle indices into those arrays, drawn with its own material.
//
// What the renderer and the combiner rely on, and the setters keep true:
//   - every index is below VertexCount(), and a sub-mesh holds whole triangles;
//   - normals, UVs and colours are each either empty (the mesh has none) or one
//     entry per vertex.
// A setter that would break this logs an error and changes nothing. SetVertices
// with a different vertex count drops whatever no longer fits, with a warning, so
// fill a mesh in the order vertices, the other arrays, then indices (or Clear first).
//
// Front faces wind clockwise when seen from outside, so Cross(b - a, c - a) of a
// triangle (a, b, c) points out of the mesh; RecalculateNormals goes by that.
//
// A mesh is a plain value: copying copies every array. Renderers and filters
// share one through std::shared_ptr<Mesh>.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"

namespace Veltra {

class Mesh {
public:
    // One empty sub-mesh, the shape of most meshes.
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::size_t VertexCount() const { return vertices_.size(); }
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    // Also recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& UVs() const { return uvs_; }
    void SetUVs(std::vector<Vector2> uvs);
    // Per-vertex tints; most meshes have none and take their colour from the material.
    const std::vector<Color32>& Colors() const { return colors_; }
    void SetColors(std::vector<Color32> colors);

    std::size_t SubMeshCount() const { return subMeshes_.size(); }
    // New sub-meshes start empty; dropped ones take their triangles with them.
    void SetSubMeshCount(std::size_t count) {
        subMeshes_.resize(count);
        MarkChanged();
    }
    // An unknown sub-mesh logs an error and reads as empty.
    const std::vector<std::uint32_t>& GetIndices(std::size_t subMesh) const;
    void SetIndices(std::size_t subMesh, std::vector<std::uint32_t> indices);
    // Indices of all sub-meshes together: three per triangle.
    std::size_t IndexCount() const;

    // In the mesh's own space; zero-sized at the origin for a mesh without vertices.
    const Veltra::Bounds& Bounds() const { return bounds_; }
    void RecalculateBounds();
    // Each vertex gets the average of the faces around it, weighted by their area:
    // vertices that faces share come out smooth, split vertices (a cube's) flat.
    // A vertex that no triangle uses gets a zero normal.
    void RecalculateNormals();

    // Drops all vertex data and triangles, back to one empty sub-mesh; keeps the name.
    void Clear();

    // Grows with every change to the vertex data or the triangles, so the renderer
    // uploads a mesh again only when it changed. Numbers come from one counter for
    // all meshes: a copy keeps its source's number until either changes.
    std::uint64_t Version() const { return version_; }

private:
    bool FitsVertexCount(std::size_t count, const char* what) const;
    void DropWhatNoLongerFits();
    void MarkChanged() { version_ = ++lastVersion_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color32> colors_;
    std::vector<std::vector<std::uint32_t>> subMeshes_ = std::vector<std::vector<std::uint32_t>>(1);
    Veltra::Bounds bounds_;
    static inline std::uint64_t lastVersion_ = 0;
    std::uint64_t version_ = ++lastVersion_;
};

}  // namespace Veltra
