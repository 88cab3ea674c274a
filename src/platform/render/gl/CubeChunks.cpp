/*
 * Gives each unrotated cube a whole-number cell and turns groups of cells into meshes of their
 * exposed faces. The constructor learns the six sides from the box; CellOf then maps a world
 * matrix to a cell, Add fills that cell and Remove empties it. Add and Remove only mark chunks as
 * dirty, so Rebuild has to run before the meshes show the change. The map of cells, the chunks'
 * cell lists and the chunk index refer to each other by position, so an edit to one must keep the
 * others in step.
 */
#include "platform/render/gl/CubeChunks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/system/Log.h"

namespace Veltra {

namespace {

// Loose cubes come to rest anywhere; each new offset would be a grid of its own.
constexpr std::size_t MaxGrids = 16;
// How far (in cells) a cube may be off its grid, and a matrix off pure scale, and still
// count as standing on it: well below a pixel, well above float noise.
constexpr float CellTolerance = 1e-4f;
constexpr float AxisTolerance = 1e-5f;

// The bound is inclusive, and a NaN difference compares false, so it counts as not near.
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

std::int32_t Index(float value) { return static_cast<std::int32_t>(std::lround(value)); }

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 AlongAxis(int axis, float value) {
    return {axis == 0 ? value : 0.0f, axis == 1 ? value : 0.0f, axis == 2 ? value : 0.0f};
}

}  // namespace

// The casts to 32 bits keep a negative coordinate from spreading its sign over the upper half of
// the key: -1 enters as 0xFFFFFFFF. The final shift folds high bits into the low ones, which a
// hash table may use alone.
std::size_t CubeChunks::CellHash::operator()(const Cell& cell) const {
    std::uint64_t key = cell.grid;
    key = key * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(cell.x);
    key = key * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(cell.y);
    key = key * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(cell.z);
    return static_cast<std::size_t>(key ^ (key >> 29));
}

// Each failed check returns before sides_ is filled. CellOf takes an empty sides_ as a refusal for
// every matrix, so a box of the wrong shape turns merging off instead of giving broken meshes.
CubeChunks::CubeChunks(const Mesh& box) {
    const Bounds& bounds = box.Bounds();
    const Vector3 size = bounds.Extents() * 2.0f;
    if (!Near(size.x, 1.0f, AxisTolerance) || !Near(size.y, 1.0f, AxisTolerance) ||
        !Near(size.z, 1.0f, AxisTolerance) || bounds.center.Magnitude() > AxisTolerance) {
        Log::Error("Renderer: the chunks' box is not a unit cube round its origin; no cubes are merged.");
        return;
    }
    // One side per direction the box's triangles face, with the box's own winding.
    std::array<std::vector<std::uint32_t>, 6> corners;
    std::array<Side, 6> sides;
    std::array<std::size_t, 6> triangleCount{};
    for (std::size_t subMesh = 0; subMesh < box.SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& indices = box.GetIndices(subMesh);
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vector3& a = box.Vertices()[indices[t]];
            // The cross product of two edges gives the way the triangle faces, and its largest
            // component picks the axis. Sides are numbered +x 0, -x 1, +y 2, -y 3, +z 4, -z 5, so
            // a triangle facing -y gets 1 * 2 + 1 = 3.
            const Vector3 out = Vector3::Cross(box.Vertices()[indices[t + 1]] - a, box.Vertices()[indices[t + 2]] - a);
            int axis = 0;
            for (int i = 1; i < 3; ++i)
                if (std::fabs(Axis(out, i)) > std::fabs(Axis(out, axis))) axis = i;
            const bool negative = Axis(out, axis) < 0.0f;
            const int side = axis * 2 + (negative ? 1 : 0);
            // Tested before anything is written, because a side has room for just six triangle
            // indices.
            if (triangleCount[side] == 2) {
                Log::Error("Renderer: the chunks' box has more than two triangles a side; no cubes are merged.");
                return;
            }
            for (int k = 0; k < 3; ++k) {
                // Corners are told apart by vertex index, not by position, so the two triangles of
                // a side must share two indices to end up with four corners. The place in this
                // list becomes the local number 0 to 3 that the side's triangles use.
                std::vector<std::uint32_t>& list = corners[side];
                std::uint32_t local = 0;
                while (local < list.size() && list[local] != indices[t + k]) ++local;
                if (local == list.size()) {
                    if (list.size() == 4) {
                        Log::Error("Renderer: a side of the chunks' box has more than four corners; no cubes are merged.");
                        return;
                    }
                    list.push_back(indices[t + k]);
                    sides[side].corners[local] = box.Vertices()[indices[t + k]] - bounds.center;
                }
                sides[side].triangles[triangleCount[side] * 3 + k] = local;
            }
            sides[side].step[axis] = negative ? -1 : 1;
            sides[side].normal = AlongAxis(axis, negative ? -1.0f : 1.0f);
            ++triangleCount[side];
        }
    }
    for (std::size_t side = 0; side < 6; ++side) {
        if (triangleCount[side] != 2 || corners[side].size() != 4) {
            Log::Error("Renderer: the chunks' box is not one quad a side; no cubes are merged.");
            return;
        }
    }
    // Filled only once all six sides have passed.
    sides_.assign(sides.begin(), sides.end());
}

bool CubeChunks::Aligned(const Matrix4x4& model) {
    // The first diagonal entry stands for the scale, and the rest of the matrix is held against
    // it. Being required to be positive, it rules out mirrored cubes and half turns about y or z
    // as well as zero scale.
    const float size = model(0, 0);
    if (size <= 1e-6f) return false;
    // Scaled with the cube, so that a large cube's rounding error is judged in proportion: at size
    // 2 an entry may be off by 2e-5.
    const float tolerance = AxisTolerance * size;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (!Near(model(row, col), row == col ? size : 0.0f, tolerance)) return false;
    return Near(model(3, 0), 0.0f, AxisTolerance) && Near(model(3, 1), 0.0f, AxisTolerance) &&
           Near(model(3, 2), 0.0f, AxisTolerance) && Near(model(3, 3), 1.0f, AxisTolerance);
}

// Looks for a grid in use that fits before it takes a new one. The cell names its grid by slot
// number, so it means something only while that grid stays in use.
std::optional<CubeChunks::Cell> CubeChunks::CellOf(const Matrix4x4& model, const std::string& shader, bool addGrid) {
    if (sides_.empty() || !Aligned(model)) return std::nullopt;
    const float size = model(0, 0);
    const float tolerance = AxisTolerance * size;
    // In units of the cube's own size, cubes that touch are exactly 1 apart. At size 2, x
    // positions 3 and 5 become 1.5 and 2.5.
    const Vector3 place = Vector3{model(0, 3), model(1, 3), model(2, 3)} / size;
    std::optional<std::uint32_t> unused;
    for (std::uint32_t g = 0; g < grids_.size(); ++g) {
        const Grid& grid = grids_[g];
        if (!grid.used) {
            if (!unused) unused = g;
            continue;
        }
        if (!Near(grid.size, size, tolerance) || grid.shader != shader) continue;
        const Vector3 cell = place - grid.offset;
        const Vector3 whole{std::round(cell.x), std::round(cell.y), std::round(cell.z)};
        if (Near(cell.x, whole.x, CellTolerance) && Near(cell.y, whole.y, CellTolerance) &&
            Near(cell.z, whole.z, CellTolerance))
            return Cell{g, Index(whole.x), Index(whole.y), Index(whole.z)};
    }
    // A freed slot is taken before the list grows, so MaxGrids limits the grids in use at once,
    // not those ever seen.
    if (!addGrid || (!unused && grids_.size() == MaxGrids)) return std::nullopt;
    const Vector3 whole{std::round(place.x), std::round(place.y), std::round(place.z)};
    // The offset is what rounding leaves over. A first cube at 1.5 rounds to 2 and gives offset
    // -0.5; its neighbour at 2.5 then lands on 2.5 + 0.5 = cell 3. The grid counts as used from
    // here on, before Add has put a cell in it.
    const Grid added{size, place - whole, shader, true};
    const std::uint32_t g = unused ? *unused : static_cast<std::uint32_t>(grids_.size());
    if (unused)
        grids_[g] = added;
    else
        grids_.push_back(added);
    return Cell{g, Index(whole.x), Index(whole.y), Index(whole.z)};
}

CubeChunks::Cell CubeChunks::ChunkKeyOf(const Cell& cell) {
    static_assert(ChunkSize == 32, "the chunk of a cell is found by shifting");
    // An arithmetic shift: floor division, negative cells included.
    return {cell.grid, cell.x >> 5, cell.y >> 5, cell.z >> 5};
}

CubeChunks::Cell CubeChunks::KeyOf(const Chunk& chunk) {
    return ChunkKeyOf({chunk.grid, chunk.origin[0], chunk.origin[1], chunk.origin[2]});
}

std::uint32_t CubeChunks::ChunkFor(const Cell& cell) {
    const Cell key = ChunkKeyOf(cell);
    const auto found = chunkIndex_.find(key);
    if (found != chunkIndex_.end()) return found->second;
    // A new chunk has an empty mesh and is not dirty yet; Add marks it once the cell is in.
    Chunk chunk;
    chunk.grid = cell.grid;
    chunk.origin = {key.x * ChunkSize, key.y * ChunkSize, key.z * ChunkSize};
    chunk.mesh = std::make_shared<Mesh>("Chunk");
    chunks_.push_back(std::move(chunk));
    const auto index = static_cast<std::uint32_t>(chunks_.size() - 1);
    chunkIndex_.emplace(key, index);
    return index;
}

// The colour's alpha must not be 0, since RebuildChunk reads alpha 0 as an empty cell.
bool CubeChunks::Add(const Cell& cell, Color32 color) {
    if (cell.grid >= grids_.size() || Occupied(cell)) return false;
    const std::uint32_t chunk = ChunkFor(cell);
    // Taken after ChunkFor, which may grow chunks_ and move the chunks.
    std::vector<Cell>& cells = chunks_[chunk].cells;
    cells_.emplace(cell, Occupant{color, chunk, static_cast<std::uint32_t>(cells.size())});
    cells.push_back(cell);
    MarkAround(cell);
    return true;
}

// A cell that is not held is ignored. The argument must not refer to an element of a chunk's own
// list, as that list is reordered here while the argument is still needed.
void CubeChunks::Remove(const Cell& cell) {
    const auto found = cells_.find(cell);
    if (found == cells_.end()) return;
    const Occupant occupant = found->second;
    cells_.erase(found);
    std::vector<Cell>& cells = chunks_[occupant.chunk].cells;
    // The last cell fills the gap, so removal needs no shifting. Removing A from A, B, C leaves C,
    // B, and C's stored index goes from 2 to 0.
    if (occupant.index + 1 != cells.size()) {
        cells[occupant.index] = cells.back();
        cells_.at(cells[occupant.index]).index = occupant.index;
    }
    cells.pop_back();
    MarkAround(cell);
    if (cells.empty()) DropChunk(occupant.chunk);
    // Grids keep no count of their cells; as empty chunks are dropped, a grid without a chunk has
    // no cells left and its slot can be given away.
    const bool gridInUse = std::any_of(chunks_.begin(), chunks_.end(),
                                       [&](const Chunk& chunk) { return chunk.grid == cell.grid; });
    if (!gridInUse) grids_[cell.grid].used = false;
}

// A cell's faces and those of its neighbours across a chunk border change with it.
void CubeChunks::MarkAround(const Cell& cell) {
    const Cell own = ChunkKeyOf(cell);
    if (const auto found = chunkIndex_.find(own); found != chunkIndex_.end()) chunks_[found->second].dirty = true;
    for (const Side& side : sides_) {
        const Cell next = ChunkKeyOf({cell.grid, cell.x + side.step[0], cell.y + side.step[1], cell.z + side.step[2]});
        // An inner cell has all six neighbours in its own chunk. Cell (31, 0, 5) touches two
        // others, across +x and across -y, and a cell in a chunk's corner touches three.
        if (next == own) continue;
        if (const auto found = chunkIndex_.find(next); found != chunkIndex_.end()) chunks_[found->second].dirty = true;
    }
}

// The last chunk moves into the gap, so a chunk's index does not outlast a removal. The key is
// erased first, while the slot still holds the origin it is worked out from.
void CubeChunks::DropChunk(std::uint32_t index) {
    chunkIndex_.erase(KeyOf(chunks_[index]));
    const auto last = static_cast<std::uint32_t>(chunks_.size() - 1);
    if (index != last) {
        chunks_[index] = std::move(chunks_[last]);
        chunkIndex_[KeyOf(chunks_[index])] = index;
        // Each cell of the moved chunk stores the chunk's number, which would otherwise point past
        // the end or at a later chunk.
        for (const Cell& moved : chunks_[index].cells) cells_.at(moved).chunk = index;
    }
    chunks_.pop_back();
}

std::size_t CubeChunks::Rebuild() {
    std::size_t rebuilt = 0;
    for (Chunk& chunk : chunks_) {
        if (!chunk.dirty) continue;
        RebuildChunk(chunk);
        chunk.dirty = false;
        ++rebuilt;
    }
    return rebuilt;
}

// Faces of one colour side by side on a plane share their corners: the same
// triangles, but a software rasteriser shades each shared corner once. A
// rebuild looks its neighbours up in a dense copy of the chunk (the hash map
// only for cells across the border) and finds shared corners in a flat table,
// both kept from rebuild to rebuild.
void CubeChunks::RebuildChunk(Chunk& chunk) {
    // One empty layer on each side gives 34 slots an axis, so local coordinates from -1 to 32 have
    // a slot. The layer is never filled: a neighbour outside the chunk is asked of the map
    // instead.
    constexpr int Span = ChunkSize + 2;
    occupancy_.assign(static_cast<std::size_t>(Span) * Span * Span, Color32{});
    const auto slot = [&](int x, int y, int z) {
        return static_cast<std::size_t>((x + 1) + Span * ((y + 1) + Span * (z + 1)));
    };
    for (const Cell& cell : chunk.cells)
        occupancy_[slot(cell.x - chunk.origin[0], cell.y - chunk.origin[1], cell.z - chunk.origin[2])] =
            cells_.at(cell).color;
    const auto inside = [](int local) { return local >= 0 && local < ChunkSize; };
    const auto shows = [&](const Cell& cell, const Side& side, int x, int y, int z) {
        const int nx = x + side.step[0], ny = y + side.step[1], nz = z + side.step[2];
        if (inside(nx) && inside(ny) && inside(nz)) return occupancy_[slot(nx, ny, nz)].a == 0;
        return !Occupied({cell.grid, cell.x + side.step[0], cell.y + side.step[1], cell.z + side.step[2]});
    };
    std::size_t faces = 0;
    // Counted first, so that the table of shared corners is sized once.
    for (const Cell& cell : chunk.cells)
        for (const Side& side : sides_)
            if (shows(cell, side, cell.x - chunk.origin[0], cell.y - chunk.origin[1], cell.z - chunk.origin[2]))
                ++faces;
    // A power of two, so that a mask can wrap the probe. A face adds at most four corners, so the
    // table is at most half full and a probe always meets an empty slot. A lone cube has 6 faces:
    // 48 grows to 64 slots for 24 corners.
    std::size_t tableSize = 16;
    while (tableSize < faces * 8) tableSize *= 2;
    // Key 0 marks an empty slot. The indices need no clearing, as one is read only after its key
    // was set.
    cornerKeys_.assign(tableSize, 0);
    cornerIndices_.resize(tableSize);

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color32> colors;
    std::vector<std::vector<std::uint32_t>> indices(sides_.size());
    // Side by side: each side's sub-mesh then uses one run of vertices.
    for (std::size_t s = 0; s < sides_.size(); ++s) {
        const Side& side = sides_[s];
        for (const Cell& cell : chunk.cells) {
            const int x = cell.x - chunk.origin[0], y = cell.y - chunk.origin[1], z = cell.z - chunk.origin[2];
            const Color32 color = occupancy_[slot(x, y, z)];
            const Vector3 centre{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
            if (!shows(cell, side, x, y, z)) continue;
            std::array<std::uint32_t, 4> index{};
            for (std::size_t k = 0; k < 4; ++k) {
                const Vector3 corner = centre + side.corners[k];
                // Corners lie on half cells inside the chunk: twice their place is a small whole number.
                const auto twice = [](float value) { return static_cast<std::uint64_t>(std::lround(value * 2.0f) + 2); };
                // A corner runs from -0.5 to 31.5, so each coordinate becomes 1 to 65: it fits its
                // byte, and no key is 0. The side keeps corners with different normals apart, and
                // the colour keeps one cube's colour from blending into the next.
                const std::uint64_t key = twice(corner.x) | twice(corner.y) << 8 | twice(corner.z) << 16 |
                                          std::uint64_t{s} << 24 | std::uint64_t{color.r} << 32 |
                                          std::uint64_t{color.g} << 40 | std::uint64_t{color.b} << 48 |
                                          std::uint64_t{color.a} << 56;
                std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & (tableSize - 1);
                while (cornerKeys_[at] != 0 && cornerKeys_[at] != key) at = (at + 1) & (tableSize - 1);
                if (cornerKeys_[at] == 0) {
                    cornerKeys_[at] = key;
                    cornerIndices_[at] = static_cast<std::uint32_t>(vertices.size());
                    vertices.push_back(corner);
                    normals.push_back(side.normal);
                    colors.push_back(color);
                }
                // Two cubes of one colour side by side need 6 vertices for their top faces, not 8,
                // as the shared edge finds its corners here.
                index[k] = cornerIndices_[at];
            }
            for (std::uint32_t corner : side.triangles) indices[s].push_back(index[corner]);
        }
    }
    // The same Mesh object is refilled, so those who hold the chunk's pointer see the new faces. A
    // side with no visible face still gets its sub-mesh, empty, which keeps sub-mesh numbers equal
    // to side numbers.
    Mesh& mesh = *chunk.mesh;
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetColors(std::move(colors));
    mesh.SetSubMeshCount(sides_.size());
    for (std::size_t s = 0; s < sides_.size(); ++s) mesh.SetIndices(s, std::move(indices[s]));
}

// Reverses CellOf for the whole chunk. With size 2 and offset -0.5, local cell 2 of the chunk at
// origin 0 stands at (2 + 0 - 0.5) * 2 = 3.
Matrix4x4 CubeChunks::Model(const Chunk& chunk) const {
    const Grid& grid = grids_[chunk.grid];
    const Vector3 origin{static_cast<float>(chunk.origin[0]), static_cast<float>(chunk.origin[1]),
                         static_cast<float>(chunk.origin[2])};
    return Matrix4x4::TRS((origin + grid.offset) * grid.size, Quaternion::Identity(), Vector3::One() * grid.size);
}

// This is the grid's place for the cell, which may differ from the cube's own by the tolerance
// CellOf allows.
Vector3 CubeChunks::CentreOf(const Cell& cell) const {
    const Grid& grid = grids_[cell.grid];
    const Vector3 place{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
    return (place + grid.offset) * grid.size;
}

}  // namespace Veltra
