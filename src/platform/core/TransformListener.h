#pragma once
// Told when a transform's world pose may have changed: its own values were set,
// an ancestor's were, or it was moved to another parent. A system that mirrors
// world poses (physics) keeps a list of what changed this way instead of
// looking at every transform it mirrors each step.
//
// The call comes from inside the setter: it may note the change, nothing more
// (no transform or hierarchy changes). Listeners are chained through
// themselves, so a transform holds any number at the cost of one pointer; a
// listener is on one transform at a time and is removed before it or its
// transform goes.

namespace Veltra {

class Transform;

class TransformListener {
public:
    virtual void OnTransformChanged() = 0;

protected:
    TransformListener() = default;
    virtual ~TransformListener() = default;
    TransformListener(const TransformListener&) = delete;
    TransformListener& operator=(const TransformListener&) = delete;

private:
    friend class Transform;
    TransformListener* nextListener_ = nullptr;
};

}  // namespace Veltra
