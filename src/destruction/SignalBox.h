#pragma once
// The hit flash: a pooled, see-through box laid over a cube that was hit. It fades in,
// holds, fades out and goes back to the object pool, following its cube the whole time
// (a loose cube flies off with its flash on it).

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/tween/Sequence.h"

namespace Ferrox {

class SignalBox final : public Veltra::Component {
public:
    // Authored settings: the look (copied on creation, so each box fades on its own), the
    // strongest alpha of the flash, and its fade and hold times in seconds.
    std::shared_ptr<Veltra::Material> materialReference;
    float maxOpacity = 0.6f;
    float fadeTime = 0.08f;
    float idleTime = 0.05f;

    // Starts the flash over target: alpha from 0 up to maxOpacity, a hold, down to 0, then
    // back to the pool. On every update the box takes target's world position and rotation.
    void Play(Veltra::Transform& target);
    void SelfSendToPool();

    const std::shared_ptr<Veltra::Material>& CurrentMaterial() const { return currentMaterial_; }
    bool IsSignalling() const { return signallingSequence_.IsActive(); }

    void Awake() override;
    // A box switched off mid-flash (its pool taken away, the game ending) finishes the
    // flash at once rather than leave it for a later frame.
    void OnDisable() override;

private:
    Veltra::Color CurrentColor() const;
    void SetCurrentColor(const Veltra::Color& color);
    void FollowTarget();

    std::shared_ptr<Veltra::Material> currentMaterial_;
    Veltra::Sequence signallingSequence_;
    Veltra::Handle<Veltra::SceneObject> target_;
};

}  // namespace Ferrox
