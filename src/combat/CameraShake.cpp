/*
 * Lays a fading offset on the camera's position late in each frame and subtracts that same offset
 * at the next Update. Hits only raise strength_; LateUpdate turns it into offset_, which has to
 * stay unchanged until TakeOffset has subtracted it, or the camera would drift.
 */
#include "combat/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "core/mediator/MC.h"
#include "platform/core/Engine.h"

namespace Ferrox::Weapons {

void CameraShake::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

void CameraShake::KickFor(float forceStrength) {
    // Squared, so that a light round barely moves the view and a heavy one jolts it.
    const float share = std::clamp(forceStrength / FullKickForce, 0.0f, 1.0f);
    // A force of 500 gives a share of 0.5 and adds 0.25; 1000 or more adds 1. A negative force
    // clamps to 0, which Kick ignores.
    Kick(share * share);
}

void CameraShake::Kick(float strength) {
    if (!on_ || strength <= 0.0f) return;
    strength_ = std::min(1.0f, strength_ + strength);
}

void CameraShake::SetOn(bool on) {
    on_ = on;
    if (on) return;
    strength_ = 0.0f;
    TakeOffset();
}

void CameraShake::Update() { TakeOffset(); }

void CameraShake::LateUpdate() {
    // Does nothing if Update already ran this frame; otherwise it keeps a second offset from
    // piling onto the first.
    TakeOffset();
    const Veltra::Time& time = Veltra::Engine::Current().GetTime();
    strength_ = std::max(0.0f, strength_ - FadePerSecond * time.DeltaTime());
    if (strength_ <= 0.0f) return;
    const auto t = static_cast<float>(time.GameTime());
    // Unrelated frequencies, so that the wobble does not repeat visibly.
    const float x = 0.6f * std::sin(t * 47.0f) + 0.4f * std::sin(t * 29.0f + 1.3f);
    const float y = 0.6f * std::sin(t * 53.0f + 0.7f) + 0.4f * std::sin(t * 31.0f + 2.1f);
    offset_ = Veltra::Vector3{x, y, 0.0f} * (strength_ * MaxOffset);
    Veltra::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + offset_);
}

void CameraShake::OnDisable() { TakeOffset(); }

void CameraShake::TakeOffset() {
    if (offset_ == Veltra::Vector3::Zero()) return;
    Veltra::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() - offset_);
    offset_ = Veltra::Vector3::Zero();
}

}  // namespace Ferrox::Weapons
