#pragma once
// A pooled money piece that a hole drops where it swallowed a cube: it falls and tumbles
// for a little over timeToFreeze seconds, then freezes where it lies until the hole hides
// it (back to the pool).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace Ferrox {

class Money final : public Veltra::Component {
public:
    // Authored: seconds of falling before the piece is made kinematic.
    float timeToFreeze = 1.5f;

    // Drops the piece at (x, y, 0): dynamic, switched on, its freeze timer at 0. The depth
    // is always 0, the wall's plane.
    void Activate(const Veltra::Vector3& position);
    // Stops the timer and gives the piece back to the pool.
    void Hide();

    bool IsActivated() const { return isActivated_; }
    float ActivatedTime() const { return activatedTime_; }
    Veltra::Rigidbody* Body() const { return rigidbody_.Get(); }

    void Awake() override;
    void Update() override;

private:
    Veltra::Handle<Veltra::Rigidbody> rigidbody_;
    float activatedTime_ = 0.0f;
    bool isActivated_ = false;
};

}  // namespace Ferrox
