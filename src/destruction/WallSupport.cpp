/*
 * Lays a wall's cubes out on a grid and works out which of them fall once others are knocked out.
 * Build fills the grid and ends in Reset, which stands every cube up and has FindSupports mark the
 * cells that hold the rest. Remove then notes emptied cells, and the next Collect runs a Search
 * beside each of them. The searches share one stack, one visited list and a running number, so
 * they must run one after another.
 */
#include "destruction/WallSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ferrox {

namespace {

// How far off a whole unit a resting place may lie and still be on the grid.
constexpr float GridSlack = 0.05f;

bool OnGrid(float offset) { return std::fabs(offset - std::round(offset)) <= GridSlack; }

}  // namespace

// A refusal at any point leaves built_ false, which keeps the other calls away from half-filled
// arrays. Depth plays no part: two cubes that differ only in z share a cell, and the wall is
// refused.
bool WallSupport::Build(const std::vector<Veltra::Vector3>& places) {
    built_ = false;
    if (places.empty()) return false;
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    for (const Veltra::Vector3& place : places) {
        left = std::min(left, place.x);
        bottom = std::min(bottom, place.y);
        right = std::max(right, place.x);
        top = std::max(top, place.y);
    }
    columns_ = static_cast<std::size_t>(std::lround(right - left)) + 1;
    rows_ = static_cast<std::size_t>(std::lround(top - bottom)) + 1;
    const std::size_t cells = columns_ * rows_;
    cubeOf_.assign(cells, NoCube);
    cellOf_.assign(places.size(), 0);
    for (std::size_t index = 0; index < places.size(); ++index) {
        const float x = places[index].x - left;
        const float y = places[index].y - bottom;
        if (!OnGrid(x) || !OnGrid(y)) return false;
        // Cells count row by row from the bottom left: with 4 columns, an offset of x 2, y 1 is
        // cell 1 * 4 + 2 = 6. Offsets start at the smallest place and end at the largest, so the
        // index stays below cells.
        const std::size_t cell =
            static_cast<std::size_t>(std::lround(y)) * columns_ + static_cast<std::size_t>(std::lround(x));
        if (cubeOf_[cell] != NoCube) return false;
        cubeOf_[cell] = static_cast<std::int32_t>(index);
        cellOf_[index] = cell;
    }
    standing_.assign(cells, 0);
    support_.assign(cells, 0);
    visitedBy_.assign(cells, 0);
    // Searches count from 1, so a mark of 0 means never visited.
    search_ = 0;
    // A search may hold every cell at once; a hit notes a few dozen.
    stack_.reserve(cells);
    visited_.reserve(cells);
    removed_.reserve(std::min<std::size_t>(cells, 4096));
    built_ = true;
    Reset();
    return true;
}

void WallSupport::Reset() {
    if (!built_) return;
    for (std::size_t cell = 0; cell < cubeOf_.size(); ++cell) standing_[cell] = cubeOf_[cell] != NoCube ? 1 : 0;
    removed_.clear();
    FindSupports();
}

// The lowest row rests on the floor; every cube that no chain joins to it is made a
// support too, as the picture has it standing.
void WallSupport::FindSupports() {
    std::fill(support_.begin(), support_.end(), std::uint8_t{0});
    // The flood keeps its marks in support_ itself. This works because the pass after it reads a
    // cell's mark before overwriting that same cell.
    std::vector<std::uint8_t>& reached = support_;
    stack_.clear();
    for (std::size_t column = 0; column < columns_; ++column) {
        if (!Standing(column)) continue;
        reached[column] = 1;
        stack_.push_back(column);
    }
    while (!stack_.empty()) {
        const std::size_t cell = stack_.back();
        stack_.pop_back();
        const std::size_t column = cell % columns_;
        // At the wall's edges these unsigned indices wrap around or land in another row, so exists
        // has to be checked before one is used.
        const std::size_t neighbours[4] = {cell + columns_, cell - columns_, cell - 1, cell + 1};
        const bool exists[4] = {cell / columns_ + 1 < rows_, cell >= columns_, column > 0, column + 1 < columns_};
        for (int i = 0; i < 4; ++i) {
            if (!exists[i] || reached[neighbours[i]] || !Standing(neighbours[i])) continue;
            reached[neighbours[i]] = 1;
            stack_.push_back(neighbours[i]);
        }
    }
    // Reached from the floor: held by the chain, not a support of its own, except the lowest row.
    for (std::size_t cell = columns_; cell < cubeOf_.size(); ++cell)
        support_[cell] = Standing(cell) && !reached[cell] ? 1 : 0;
    for (std::size_t column = 0; column < columns_; ++column) support_[column] = Standing(column) ? 1 : 0;
}

// A cube that Collect has already dropped is not noted, so removing it afterwards starts no new
// search.
void WallSupport::Remove(std::size_t index) {
    if (!built_ || index >= cellOf_.size()) return;
    const std::size_t cell = cellOf_[index];
    if (!standing_[cell]) return;
    standing_[cell] = 0;
    removed_.push_back(cell);
}

bool WallSupport::IsStanding(std::size_t index) const {
    return built_ && index < cellOf_.size() && standing_[cellOf_[index]] != 0;
}

void WallSupport::Collect(std::vector<std::size_t>& fallen) {
    lastVisited_ = 0;
    if (!built_ || removed_.empty()) return;
    // Each noted cell starts at most four searches. If the counter might run out during this call,
    // the marks are wiped and counting restarts, as a wrapped number could match an old mark.
    if (search_ > std::numeric_limits<std::uint32_t>::max() - static_cast<std::uint32_t>(4 * removed_.size() + 1)) {
        std::fill(visitedBy_.begin(), visitedBy_.end(), 0u);
        search_ = 0;
    }
    // Cells visited by a search of this call that found a support hold on.
    const std::uint32_t first = search_ + 1;
    for (const std::size_t cell : removed_) {
        const std::size_t column = cell % columns_;
        const std::size_t neighbours[4] = {cell + columns_, cell - 1, cell + 1, cell - columns_};
        const bool exists[4] = {cell / columns_ + 1 < rows_, column > 0, column + 1 < columns_, cell >= columns_};
        for (int i = 0; i < 4; ++i) {
            // A cube marked in this call that still stands belongs to a search that found a
            // support, since a failed one clears standing_. With first at 8, a mark of 9 skips the
            // neighbour, while a 5 from an earlier Collect does not.
            if (!exists[i] || !Standing(neighbours[i]) || visitedBy_[neighbours[i]] >= first) continue;
            Search(neighbours[i], fallen);
        }
    }
    removed_.clear();
}

bool WallSupport::Search(std::size_t start, std::vector<std::size_t>& fallen) {
    const std::uint32_t search = ++search_;
    stack_.clear();
    visited_.clear();
    visitedBy_[start] = search;
    stack_.push_back(start);
    while (!stack_.empty()) {
        const std::size_t cell = stack_.back();
        stack_.pop_back();
        visited_.push_back(cell);
        ++lastVisited_;
        if (support_[cell]) return true;
        const std::size_t column = cell % columns_;
        // Pushed last, popped first: down, then sideways, then up.
        const std::size_t neighbours[4] = {cell + columns_, cell + 1, cell - 1, cell - columns_};
        const bool exists[4] = {cell / columns_ + 1 < rows_, column + 1 < columns_, column > 0, cell >= columns_};
        for (int i = 0; i < 4; ++i) {
            if (!exists[i] || visitedBy_[neighbours[i]] == search || !Standing(neighbours[i])) continue;
            // Marking on push rather than on pop lets a cell enter the stack only once per search,
            // so the capacity reserved in Build is enough.
            visitedBy_[neighbours[i]] = search;
            stack_.push_back(neighbours[i]);
        }
    }
    // These cells need no entry in removed_: the search took in every standing neighbour, so
    // nothing left standing touches the part.
    for (const std::size_t cell : visited_) {
        standing_[cell] = 0;
        fallen.push_back(static_cast<std::size_t>(cubeOf_[cell]));
    }
    return false;
}

}  // namespace Ferrox
