#pragma once
// A short shake of the camera when a shot lands, heavier for a heavier round: an offset
// laid on top of wherever the camera's controller put the camera this frame, and taken
// off again before the next frame's game logic, so that aiming, the framing and anything
// else that reads the camera see it unshaken. It sits on the camera's object after the
// controller (its late call runs after the controller's).
//
// Each hit adds to a shake strength (at most 1) that dies away over about a third of a
// second; the offset is that strength times MaxOffset, along a wobble made of a few sines
// of game time. No random numbers are drawn: the shake changes nothing the game draws,
// so a seeded run plays the same with it on or off. Off (SetOn(false)), hits add nothing.
//
// On creation it registers itself in the component registry (forced), where projectiles
// find it.

#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Ferrox::Weapons {

class CameraShake final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // The largest offset, in world units, at full strength.
    static constexpr float MaxOffset = 0.5f;
    // Strength lost per second.
    static constexpr float FadePerSecond = 3.0f;
    // The push of a round (its force strength) that adds full strength: a heavy rocket's.
    static constexpr float FullKickForce = 1000.0f;

    // A hit by a round of that force strength: a minigun round adds about a twentieth of
    // what a rocket adds, a cannon shell a third to a half.
    void KickFor(float forceStrength);
    void Kick(float strength);
    void SetOn(bool on);
    bool IsOn() const { return on_; }
    float Strength() const { return strength_; }
    const Veltra::Vector3& Offset() const { return offset_; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void TakeOffset();

    bool on_ = true;
    float strength_ = 0.0f;
    Veltra::Vector3 offset_;
};

}  // namespace Ferrox::Weapons
