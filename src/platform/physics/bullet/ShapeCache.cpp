/*
 * Hands out one live box shape per size through weak references, so a shape dies with its last
 * user and a later request refills its entry.
 */
#include "platform/physics/bullet/ShapeCache.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <bit>

#include "platform/math/Vector3.h"

namespace Veltra {

std::shared_ptr<btCollisionShape> ShapeCache::Box(const Vector3& halfExtents) {
    // By their bits: equal sizes share, and no size (not even NaN) upsets the order.
    const Key key{std::bit_cast<std::uint32_t>(halfExtents.x), std::bit_cast<std::uint32_t>(halfExtents.y),
                  std::bit_cast<std::uint32_t>(halfExtents.z)};
    std::weak_ptr<btBoxShape>& entry = boxes_[key];
    if (std::shared_ptr<btBoxShape> shared = entry.lock()) return shared;
    auto shape = std::make_shared<btBoxShape>(btVector3(halfExtents.x, halfExtents.y, halfExtents.z));
    entry = shape;
    if (boxes_.size() >= tidyAt_) ForgetUnused();
    return shape;
}

void ShapeCache::ForgetUnused() {
    std::erase_if(boxes_, [](const auto& entry) { return entry.second.expired(); });
    // Doubling spaces out the sweeps: 100 sizes left put the next at 200, while 10 left give the
    // floor of 64.
    tidyAt_ = std::max<std::size_t>(64, boxes_.size() * 2);
}

}  // namespace Veltra
