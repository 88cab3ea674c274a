/*
 * Sets up a pool with an empty queue and finds a queued object by its id.
 */
#include "framework/pool/Pool.h"

#include <algorithm>
#include <utility>

namespace ObjectPool {

// A negative startNumber would become a huge size_t, hence the clamp to 0.
Pool::Pool(ObjectInfo info, Veltra::SceneObject& container)
    : info_(std::move(info)),
      container_(container),
      objects_(static_cast<std::size_t>(std::max(info_.startNumber, 0))) {}

bool Pool::Contains(const Veltra::SceneObject& object) const {
    const Veltra::ObjectId id = object.Id();
    return objects_.AnyOf([id](const Veltra::Handle<Veltra::SceneObject>& queued) { return queued.Id() == id; });
}

}  // namespace ObjectPool
