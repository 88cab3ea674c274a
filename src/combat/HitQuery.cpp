#include "combat/HitQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Ferrox::Weapons {

namespace {

// The binary search starts this far further left than the circle reaches, in world units
// per unit of coordinate: a cube put back at its default pose under a moved root may sit a
// rounding error away from the stored x, and starting early only costs a few skipped cubes.
constexpr float StartSlack = 1e-4f;

}  // namespace

HitQuery& HitQuery::Of(DestructionController& wall) {
    if (auto* query = wall.GetComponent<HitQuery>()) return *query;
    return wall.GetSceneObject().AddComponent<HitQuery>();
}

void HitQuery::Book(const Veltra::Vector2& centre, const HitDamage& damage, CubeList& booked) {
    const auto* wall = GetComponent<DestructionController>();
    if (!wall) return;
    RefreshIndex(*wall);
    const float left = centre.x - damage.Radius();
    Walk(wall->AllCubes(), FirstCandidate(left - StartSlack * (1.0f + std::fabs(left))), centre, damage, booked);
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
    if (!cube.CanHitting()) return Step::Next;
    const Veltra::Vector3 p = cube.CachedTransform().Position();
    const float r = damage.Radius();
    if (p.x > centre.x + r) return Step::Stop;
    const bool inSquare = centre.x - r <= p.x && centre.y - r <= p.y && p.y <= centre.y + r;
    if (!inSquare) return Step::Next;
    const Veltra::Vector3 hitPosition{centre.x, centre.y, 0.0f};
    const float distance = HitDamage::DistanceLite(p, hitPosition);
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
    if (indexed_ && indexedCount_ == cubes.size() && indexedFront_ == front && indexedBack_ == back) return;
    indexed_ = true;
    indexedCount_ = cubes.size();
    indexedFront_ = front;
    indexedBack_ = back;

    defaultX_.clear();
    defaultX_.reserve(cubes.size());
    float previous = -std::numeric_limits<float>::infinity();
    for (const auto& handle : cubes) {
        const TransformData* pose = handle ? wall.CubesTransformData().Find(handle.Get()) : nullptr;
        // A cube that is gone never comes back, so its place in the order does not matter.
        const float x = pose ? pose->position.x : previous;
        if (x < previous) {
            defaultX_.clear();
            return;
        }
        defaultX_.push_back(x);
        previous = x;
    }
}

std::size_t HitQuery::FirstCandidate(float left) const {
    if (defaultX_.empty()) return 0;
    return static_cast<std::size_t>(std::lower_bound(defaultX_.begin(), defaultX_.end(), left) - defaultX_.begin());
}

}  // namespace Ferrox::Weapons
