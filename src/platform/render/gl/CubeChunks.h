#pragma once
// Standing cubes merged into chunk meshes of only the faces that can be seen;
// plain data, no OpenGL, so what the merged meshes cover is tested headless.
//
// A wall of cubes drawn one instance per cube costs a software rasteriser
// about the same per instance whatever the cube's size on screen, and draws
// every face, also the five sixths that touch a neighbour. Here every cube that
// stands still, unrotated, on a grid of its own size gets a cell; cells are
// grouped into chunks of ChunkSize³, and each chunk is one mesh of the faces
// whose neighbouring cell is empty, coloured per vertex with the cube's colour.
//
// A grid is one cell size, one offset of the cells' centres within a cell, and
// one shader: cubes that agree on all three share cells, and can hide each
// other's faces. Adding or removing a cell marks its chunk for a rebuild, and
// the chunk next door too when the cell lies on their border (a face there
// appears or goes); Rebuild then remakes only the marked chunks. A chunk's
// vertices are in its own units (cell centres on whole numbers, so the seam
// shader finds each cube's edges with fract) and its Model() places them.
// Sub-mesh k holds the faces of side k (SideNormal(k)): a renderer can leave
// out, whole, the sides that face away from the eye or the light.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace Veltra {

class CubeChunks {
public:
    static constexpr int ChunkSize = 32;

    struct Cell {
        std::uint32_t grid = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        bool operator==(const Cell&) const = default;
    };

    struct Chunk {
        std::uint32_t grid = 0;
        // The chunk's first cell, in cells.
        std::array<std::int32_t, 3> origin{};
        std::shared_ptr<Mesh> mesh;
        std::vector<Cell> cells;
        bool dirty = false;
    };

    // box is the mesh every cell shows (the built-in cube): a box filling its
    // bounds, with one flat quad per side.
    explicit CubeChunks(const Mesh& box);

    // Whether the matrix only scales uniformly and moves: what a cell can show.
    static bool Aligned(const Matrix4x4& model);
    // The cell of a box drawn with this world matrix and shader, if the matrix
    // is Aligned; adds a grid on first use when addGrid.
    std::optional<Cell> CellOf(const Matrix4x4& model, const std::string& shader, bool addGrid = true);
    bool Occupied(const Cell& cell) const { return cells_.count(cell) != 0; }
    // False (and nothing changes) when the cell is taken already.
    bool Add(const Cell& cell, Color32 color);
    void Remove(const Cell& cell);
    // Remakes the meshes of the chunks whose cells changed; how many it remade.
    std::size_t Rebuild();

    // Chunks with at least one cell; a chunk that empties goes.
    const std::vector<Chunk>& Chunks() const { return chunks_; }
    // Where a chunk's mesh stands in the world.
    Matrix4x4 Model(const Chunk& chunk) const;
    const std::string& ShaderOf(const Chunk& chunk) const { return grids_[chunk.grid].shader; }
    const std::string& ShaderOf(const Cell& cell) const { return grids_[cell.grid].shader; }
    // Which way the faces of a chunk mesh's sub-mesh k look (in the chunk's units).
    Vector3 SideNormal(std::size_t side) const { return side < sides_.size() ? sides_[side].normal : Vector3::Zero(); }
    std::size_t CellCount() const { return cells_.size(); }
    // The world centre of a cell.
    Vector3 CentreOf(const Cell& cell) const;

private:
    struct Grid {
        float size = 1.0f;
        Vector3 offset;
        std::string shader;
        // A grid whose last cell left is free for another.
        bool used = false;
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const;
    };
    struct Occupant {
        Color32 color;
        std::uint32_t chunk = 0;
        // Where the cell is in its chunk's list.
        std::uint32_t index = 0;
    };
    // One side of the box: its corners, normal, and triangles (indices 0..3).
    struct Side {
        std::array<Vector3, 4> corners;
        Vector3 normal;
        std::array<std::int32_t, 3> step{};
        std::array<std::uint32_t, 6> triangles{};
    };

    static Cell ChunkKeyOf(const Cell& cell);
    static Cell KeyOf(const Chunk& chunk);
    std::uint32_t ChunkFor(const Cell& cell);
    void MarkAround(const Cell& cell);
    void RebuildChunk(Chunk& chunk);
    void DropChunk(std::uint32_t index);

    std::vector<Side> sides_;
    std::vector<Grid> grids_;
    std::unordered_map<Cell, Occupant, CellHash> cells_;
    std::unordered_map<Cell, std::uint32_t, CellHash> chunkIndex_;
    std::vector<Chunk> chunks_;
    // A rebuild's scratch: the chunk and a cell round it, colour by cell (alpha 0
    // where empty: a cube with alpha below 1 is never merged); shared corners.
    std::vector<Color32> occupancy_;
    std::vector<std::uint64_t> cornerKeys_;
    std::vector<std::uint32_t> cornerIndices_;
};

}  // namespace Veltra
