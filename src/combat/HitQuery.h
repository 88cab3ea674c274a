#pragma once
// Which cubes of a wall one launch books, and with what damage.
//
// The booking rule is a walk over the wall's cube list from the front: a cube that cannot
// be hit is passed over; the first hittable cube right of the circle (x > c.x + r) ends
// the walk, as the list stands in ascending x; a cube inside the bounding square (edges
// included) and strictly inside the circle is booked, in list order, when its damage is
// above 0 (PreDamage, then appended to the booked list).
//
// BookByWalk is that walk, kept as the reference. Book gives the same cubes, damages and
// order while visiting only the cubes of the circle's bounding square. It indexes the
// list by the cubes' default poses: runs of cubes with the same x are columns, the
// columns stand in ascending x, and within a column the cubes usually stand in
// ascending y. A binary search finds the first column that can reach the circle; in each
// column up to the circle's right edge another finds the first cube that can reach it in
// y, and the walk there ends above the circle. Every cube passed over lies outside the
// bounding square, so the walk would neither book it nor end at it (it lies left of the
// right edge), and the cubes visited are visited in list order. This holds while
// hittable cubes stand at their default pose, which they do: an intact cube is
// kinematic, only tilts, and a new attempt puts every cube back. A wall whose columns are
// not in ascending x is walked from the front; a column not in ascending y is walked whole.
//
// One HitQuery sits on the wall's root (Of adds it on first use). It rebuilds its index
// when the wall's cube list is another than the one it was built for.

#include <cstddef>
#include <vector>

#include "combat/HitDamage.h"
#include "destruction/Cube.h"
#include "destruction/DestructionController.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace Ferrox::Weapons {

class HitQuery final : public Veltra::Component {
public:
    using CubeList = std::vector<Veltra::Handle<Cube>>;

    // The wall's query, added to the wall's root if it has none.
    static HitQuery& Of(DestructionController& wall);

    // Books the cubes around centre on the wall this query sits on, appending them to booked.
    void Book(const Veltra::Vector2& centre, const HitDamage& damage, CubeList& booked);
    // The same booking by walking cubes from the front.
    static void BookByWalk(const CubeList& cubes, const Veltra::Vector2& centre, const HitDamage& damage,
                           CubeList& booked);

private:
    enum class Step { Next, Stop };

    static Step Visit(Cube& cube, const Veltra::Vector2& centre, const HitDamage& damage, CubeList& booked);
    static void Walk(const CubeList& cubes, std::size_t first, const Veltra::Vector2& centre,
                     const HitDamage& damage, CubeList& booked);
    void BookByColumns(const CubeList& cubes, const Veltra::Vector2& centre, const HitDamage& damage,
                       CubeList& booked) const;
    void RefreshIndex(const DestructionController& wall);
    void BuildIndex(const DestructionController& wall);

    // The list the index was built for: its size and its first and last cube.
    std::size_t indexedCount_ = 0;
    Veltra::ObjectId indexedFront_{};
    Veltra::ObjectId indexedBack_{};
    bool indexed_ = false;
    // A run of the list with one default x: cubes [begin, end).
    struct Column {
        float x;
        std::size_t begin;
        std::size_t end;
        bool ascendingY;
    };
    // In list order, so in ascending x; empty when the list's x is not ascending.
    std::vector<Column> columns_;
    // The default y of every cube, in list order.
    std::vector<float> defaultY_;
};

}  // namespace Ferrox::Weapons
