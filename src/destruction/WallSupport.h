#pragma once
// Which standing cubes of a wall still hold on to the floor, and which parts shooting has
// cut off from it.
//
// The wall is a grid of cells one unit apart, the cubes' resting places. A standing cube
// holds on when a chain of standing cubes, edge to edge (a corner is no contact), leads
// from it to a support: a cube of the wall's lowest row, which rests on the floor. A part
// the picture itself leaves floating (no chain to the lowest row when the attempt begins)
// is its own support, so that a level plays as drawn until shooting cuts into it.
//
// Knocking a cube out (Remove) only notes its cell. Collect then searches from each
// standing neighbour of the noted cells, depth first and downwards first, so that in a
// wall standing whole below the hit the search runs straight to the floor and stops
// there; a search that runs out of cubes without finding a support has walked exactly the
// part that is cut off, which falls. The cost of a hit is thus the height above the floor
// plus what falls, never the whole wall. A neighbour that an earlier search of the same
// Collect reached holds on already and is not searched again.
//
// Pure bookkeeping on indices into the wall's cube list; no engine calls, no allocation
// after Build.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace Ferrox {

class WallSupport {
public:
    // The cubes' resting places, in the wall's list order. False, and every later call
    // a no-op, when two of them share a cell or they do not lie one unit apart: such a
    // wall has no grid to search.
    bool Build(const std::vector<Veltra::Vector3>& places);
    bool IsBuilt() const { return built_; }

    // A new attempt: every cube stands, and the supports are found again.
    void Reset();
    // The cube at index has left the wall (knocked out or fallen); a no-op for one gone already.
    void Remove(std::size_t index);
    // The cubes of every part that the removals since the last call cut off, appended to
    // fallen; they no longer stand.
    void Collect(std::vector<std::size_t>& fallen);

    bool IsStanding(std::size_t index) const;
    std::size_t Columns() const { return columns_; }
    std::size_t Rows() const { return rows_; }
    // The cells the searches of the last Collect visited: what a hit cost.
    std::size_t LastVisited() const { return lastVisited_; }

private:
    static constexpr std::int32_t NoCube = -1;

    // Depth first from start; true when a support was reached. A part found cut off is
    // moved to fallen.
    bool Search(std::size_t start, std::vector<std::size_t>& fallen);
    void FindSupports();
    bool Standing(std::size_t cell) const { return cubeOf_[cell] != NoCube && standing_[cell] != 0; }

    bool built_ = false;
    std::size_t columns_ = 0;
    std::size_t rows_ = 0;
    // Per cell, the cube's index or NoCube; whether it stands; whether it is a support.
    std::vector<std::int32_t> cubeOf_;
    std::vector<std::uint8_t> standing_;
    std::vector<std::uint8_t> support_;
    // Per cube, its cell.
    std::vector<std::size_t> cellOf_;
    // Per cell, the number of the last search that visited it: no clearing between searches.
    std::vector<std::uint32_t> visitedBy_;
    std::uint32_t search_ = 0;
    // Cells knocked out since the last Collect; the search's stack; the cells it visited.
    std::vector<std::size_t> removed_;
    std::vector<std::size_t> stack_;
    std::vector<std::size_t> visited_;
    std::size_t lastVisited_ = 0;
};

}  // namespace Ferrox
