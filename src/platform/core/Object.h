#pragma once
// The base of everything the engine can destroy: scene objects and components.

#include "platform/core/ObjectTable.h"

namespace Veltra {

class Object {
public:
    Object() : id_(ObjectTable::Acquire(this)) {}
    virtual ~Object() { ObjectTable::Release(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // False from the moment the engine has destroyed the object; handles see it at once.
    bool IsAlive() const { return ObjectTable::IsAlive(id_); }

    // Destroys the object at the end of the current frame (components get their
    // disable and destroy calls then). Destroying twice is harmless.
    static void Destroy(Object& object);
    // Destroys the object now. For authoring tools and tests, never from inside
    // the object's own calls.
    static void DestroyImmediate(Object& object);

private:
    friend class World;
    // Marks the object dead before its memory goes, so that handles read "gone"
    // while the rest of its hierarchy is torn down.
    void ReleaseId() { ObjectTable::Release(id_); }

    ObjectId id_;
    bool destroyQueued_ = false;
};

}  // namespace Veltra
