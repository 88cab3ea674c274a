/*
 * Plays a short flash by tweening the alpha of a material that belongs to this box alone. Awake
 * prepares the material and its renderer, and Play then builds one sequence that fades, follows
 * the target and finally sends the box to the pool. The sequence works through the colour
 * accessors, so its state lives in the material.
 */
#include "destruction/SignalBox.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace Ferrox {

void SignalBox::Awake() {
    currentMaterial_ =
        materialReference ? materialReference->Clone() : std::make_shared<Veltra::Material>("DamageSignal");
    Veltra::MeshRenderer* renderer = GetComponent<Veltra::MeshRenderer>();
    if (!renderer) renderer = &GetSceneObject().AddComponent<Veltra::MeshRenderer>();
    renderer->SetSharedMaterial(currentMaterial_);
}

void SignalBox::Play(Veltra::Transform& target) {
    // A box is handed out idle; one played again mid-flash starts over rather than run two fades.
    signallingSequence_.Kill();
    target_ = target.GetSceneObject();
    // A flash cut short leaves its alpha behind, so the fade in has to be put back to 0 first.
    SetCurrentColor(CurrentColor().WithAlpha(0.0f));
    auto get = [this] { return CurrentColor(); };
    auto set = [this](Veltra::Color color) { SetCurrentColor(color); };
    // With the default times the flash lasts 0.08 + 0.05 + 0.08 = 0.21 seconds. The lambdas hold a
    // bare this, which is why the sequence is linked to the box's own object.
    signallingSequence_ = Veltra::Tween::NewSequence()
                              .Append(Veltra::Tween::Alpha(get, set, maxOpacity, fadeTime))
                              .AppendInterval(idleTime)
                              .Append(Veltra::Tween::Alpha(get, set, 0.0f, fadeTime))
                              .AppendCallback([this] { SelfSendToPool(); })
                              .OnUpdate([this] { FollowTarget(); })
                              .SetLink(GetSceneObject());
}

void SignalBox::SelfSendToPool() { ObjectPool::ObjectPooler::Instance().TrySendToPool(GetSceneObject()); }

void SignalBox::OnDisable() {
    if (!signallingSequence_.IsActive()) return;
    signallingSequence_.Complete();
    signallingSequence_.Kill();
}

// Before Awake there is no material: reading gives the clear colour and setting does nothing.
Veltra::Color SignalBox::CurrentColor() const {
    return currentMaterial_ ? currentMaterial_->Color() : Veltra::Color::Clear();
}

void SignalBox::SetCurrentColor(const Veltra::Color& color) {
    if (currentMaterial_) currentMaterial_->SetColor(color);
}

void SignalBox::FollowTarget() {
    const Veltra::SceneObject* target = target_.Get();
    // When the target is gone the box stays at its last place and the flash runs on to its end.
    if (!target) return;
    const Veltra::Transform& from = target->GetTransform();
    GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
}

}  // namespace Ferrox
