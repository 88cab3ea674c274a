/*
 * Finds the cubes inside a launch's circle and books damage on them. Book first brings the index
 * up to date, then goes by columns, or walks the whole list when there are none. Both routes put
 * their cubes through Visit, which alone decides on a booking, so the index merely narrows down
 * which cubes are asked. The index holds default poses while Visit reads the current ones, and it
 * fits only the cube list that RefreshIndex last recorded.
 */
#include "combat/HitQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Ferrox::Weapons {

namespace {

// The index's bounds reach this much beyond the bounding square, per unit of coordinate: a
// cube put back at its default pose under a moved root may sit a rounding error away from
// the stored pose, and visiting a few cubes more only costs their test.
constexpr float Slack = 1e-4f;

}  // namespace

HitQuery& HitQuery::Of(DestructionController& wall) {
    if (auto* query = wall.GetComponent<HitQuery>()) return *query;
    return wall.GetSceneObject().AddComponent<HitQuery>();
}

void HitQuery::Book(const Veltra::Vector2& centre, const HitDamage& damage, CubeList& booked) {
    const auto* wall = GetComponent<DestructionController>();
    if (!wall) return;
    RefreshIndex(*wall);
    // No columns means an empty list or one whose x is out of order; the walk copes with both.
    if (columns_.empty()) {
        Walk(wall->AllCubes(), 0, centre, damage, booked);
        return;
    }
    BookByColumns(wall->AllCubes(), centre, damage, booked);
}

void HitQuery::BookByColumns(const CubeList& cubes, const Veltra::Vector2& centre, const HitDamage& damage,
                             CubeList& booked) const {
    const float r = damage.Radius();
    // For a centre at (4, 3) and radius 2 this is 0.0001 * 10 = 0.001, so the left bound becomes
    // 1.999. Visit still tests against the exact circle.
    const float slack = Slack * (1.0f + std::fabs(centre.x) + std::fabs(centre.y) + r);
    const float left = centre.x - r - slack;
    const float right = centre.x + r + slack;
    const float bottom = centre.y - r - slack;
    const float top = centre.y + r + slack;
    // The search relies on ascending x, which BuildIndex ensures. A leading column at minus
    // infinity is skipped here.
    auto column = std::lower_bound(columns_.begin(), columns_.end(), left,
                                   [](const Column& c, float x) { return c.x < x; });
    for (; column != columns_.end() && column->x <= right; ++column) {
        std::size_t i = column->begin;
        if (column->ascendingY)
            i = static_cast<std::size_t>(std::lower_bound(defaultY_.begin() + static_cast<std::ptrdiff_t>(column->begin),
                                                          defaultY_.begin() + static_cast<std::ptrdiff_t>(column->end),
                                                          bottom) -
                                         defaultY_.begin());
        for (; i < column->end; ++i) {
            // Only in an ascending column are all later cubes above the circle too; in any other,
            // a later cube may still be in reach.
            if (column->ascendingY && defaultY_[i] > top) break;
            Cube* cube = cubes[i].Get();
            // Stop ends the whole booking, not just this column, as the later cubes lie no further
            // left.
            if (cube && Visit(*cube, centre, damage, booked) == Step::Stop) return;
        }
    }
}

void HitQuery::BookByWalk(const CubeList& cubes, const Veltra::Vector2& centre, const HitDamage& damage,
                          CubeList& booked) {
    Walk(cubes, 0, centre, damage, booked);
}

void HitQuery::Walk(const CubeList& cubes, std::size_t first, const Veltra::Vector2& centre,
                    const HitDamage& damage, CubeList& booked) {
    for (std::size_t i = first; i < cubes.size(); ++i) {
        Cube* cube = cubes[i].Get();
        if (cube && Visit(*cube, centre, damage, booked) == Step::Stop) return;
    }
}

HitQuery::Step HitQuery::Visit(Cube& cube, const Veltra::Vector2& centre, const HitDamage& damage,
                               CubeList& booked) {
    // Must come before the right-edge test: a cube that cannot be hit may stand anywhere and must
    // not end the walk for those after it.
    if (!cube.CanHitting()) return Step::Next;
    const Veltra::Vector3 p = cube.CachedTransform().Position();
    const float r = damage.Radius();
    if (p.x > centre.x + r) return Step::Stop;
    const bool inSquare = centre.x - r <= p.x && centre.y - r <= p.y && p.y <= centre.y + r;
    if (!inSquare) return Step::Next;
    const Veltra::Vector3 hitPosition{centre.x, centre.y, 0.0f};
    const float distance = HitDamage::DistanceLite(p, hitPosition);
    // The square's corners lie outside the circle: with radius 2, offsets of 1.5 and 1.5 give a
    // distance of about 2.12. Staying below r also keeps the falloff above 0.
    if (!(distance < r)) return Step::Next;
    const float amount = damage.CalculateDamage(hitPosition, p, distance);
    if (amount > 0.0f) {
        cube.PreDamage(amount);
        booked.emplace_back(&cube);
    }
    return Step::Next;
}

void HitQuery::RefreshIndex(const DestructionController& wall) {
    const CubeList& cubes = wall.AllCubes();
    const Veltra::ObjectId front = cubes.empty() ? Veltra::ObjectId{} : cubes.front().Id();
    const Veltra::ObjectId back = cubes.empty() ? Veltra::ObjectId{} : cubes.back().Id();
    // Comparing the count and the two end ids keeps the check cheap for each launch. indexed_ is
    // needed because an empty list would otherwise match the initial values.
    if (indexed_ && indexedCount_ == cubes.size() && indexedFront_ == front && indexedBack_ == back) return;
    indexed_ = true;
    indexedCount_ = cubes.size();
    indexedFront_ = front;
    indexedBack_ = back;
    BuildIndex(wall);
}

void HitQuery::BuildIndex(const DestructionController& wall) {
    const CubeList& cubes = wall.AllCubes();
    columns_.clear();
    defaultY_.assign(cubes.size(), 0.0f);
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        const TransformData* pose = cubes[i] ? wall.CubesTransformData().Find(cubes[i].Get()) : nullptr;
        // A cube that is gone never comes back: it joins the column before it, where it
        // is passed over like any cube that cannot be hit.
        if (!pose) {
            // Cubes gone at the very front have no column to join. Minus infinity lies below any
            // real x, so the columns stay in order.
            if (columns_.empty()) columns_.push_back({-std::numeric_limits<float>::infinity(), i, i, true});
            columns_.back().end = i + 1;
            // Repeating the y before it keeps the column's order intact for the binary search.
            defaultY_[i] = i > columns_.back().begin ? defaultY_[i - 1] : -std::numeric_limits<float>::infinity();
            continue;
        }
        const Veltra::Vector3 p = pose->position;
        defaultY_[i] = p.y;
        // The comparison is exact: an x larger by a rounding error simply opens another column,
        // and the order still holds.
        if (!columns_.empty() && columns_.back().x == p.x) {
            Column& column = columns_.back();
            // Heights 0, 1, 1, 2 keep the flag, while 0, 2, 1 clear it, and the column is then
            // visited without the search or the early end.
            if (i > column.begin && p.y < defaultY_[i - 1]) column.ascendingY = false;
            column.end = i + 1;
            continue;
        }
        if (!columns_.empty() && p.x < columns_.back().x) {
            // For x values 1, 2, 1.5 the index is given up and Book walks instead. The list stays
            // recorded as indexed, so the build is not tried again at each launch.
            columns_.clear();
            return;
        }
        columns_.push_back({p.x, i, i + 1, true});
    }
}

}  // namespace Ferrox::Weapons
