#pragma once
// The mark every pooled object carries: which pool it belongs to.
//
// It has no callbacks on purpose: a pooled object learns that it was spawned only by being
// activated (OnEnable) and that it was given back only by being deactivated (OnDisable).
// A template may carry a component derived from it; the pooler adds a plain one to copies
// of templates that have none.

#include "framework/pool/PooledObjectType.h"
#include "platform/core/Component.h"

namespace ObjectPool {

class IPooledObject : public Veltra::Component {
public:
    PooledObjectType Type() const { return type_; }
    void SetType(PooledObjectType type) { type_ = type; }

private:
    PooledObjectType type_ = PooledObjectType::CannonBullet01;
};

}  // namespace ObjectPool
