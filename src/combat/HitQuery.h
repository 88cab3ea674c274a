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
// order, but starts at the first cube whose x can reach the circle, found by binary
// search over the x of the cubes' default poses. That start is safe because every cube
// before it lies left of the circle: it can neither be booked nor end the walk. It holds
// while hittable cubes stand at their default pose, which they do: an intact cube is
// kinematic, only tilts, and a new attempt puts every cube back. A wall whose default
// poses are not in ascending x (not laid out by the voxelizer) is walked from the front.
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
    void RefreshIndex(const DestructionController& wall);
    std::size_t FirstCandidate(float left) const;

    // The list the index was built for: its size and its first and last cube.
    std::size_t indexedCount_ = 0;
    Veltra::ObjectId indexedFront_{};
    Veltra::ObjectId indexedBack_{};
    bool indexed_ = false;
    // The default x of every cube, in list order; empty when they are not ascending.
    std::vector<float> defaultX_;
};

}  // namespace Ferrox::Weapons
