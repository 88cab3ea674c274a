#pragma once
// The pool of one type: the entry it was built from, the container scene object that every
// object of the pool is a child of, and the queue of idle objects, oldest first.
//
// Queued objects are held by handle, so one destroyed while idle reads as gone rather than
// dangling; the pooler replaces it when it comes out.

#include <cstddef>

#include "framework/pool/ObjectInfo.h"
#include "framework/pool/RingQueue.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace ObjectPool {

class Pool {
public:
    using Queue = RingQueue<Veltra::Handle<Veltra::SceneObject>>;

    // The queue starts with room for the entry's startNumber.
    Pool(ObjectInfo info, Veltra::SceneObject& container);

    const ObjectInfo& Info() const { return info_; }
    // nullptr once the container has been destroyed.
    Veltra::SceneObject* Container() const { return container_.Get(); }
    const Queue& Objects() const { return objects_; }

    bool HasIdle() const { return !objects_.Empty(); }
    void Enqueue(Veltra::SceneObject& object) { objects_.Push(Veltra::Handle<Veltra::SceneObject>(object)); }
    // The oldest idle object; it may have been destroyed meanwhile. Only when HasIdle().
    Veltra::Handle<Veltra::SceneObject> Dequeue() { return objects_.Pop(); }
    // A scan of the queue: the queue is short and this runs once per return.
    bool Contains(const Veltra::SceneObject& object) const;

private:
    ObjectInfo info_;
    Veltra::Handle<Veltra::SceneObject> container_;
    Queue objects_;
};

}  // namespace ObjectPool
