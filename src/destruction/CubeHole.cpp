#include "destruction/CubeHole.h"

#include <algorithm>

#include "core/extensions/Int32Extensions.h"
#include "core/mediator/MC.h"
#include "destruction/Cube.h"
#include "destruction/IncomeView.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/system/Log.h"
#include "platform/tween/Tween.h"

namespace Ferrox {

namespace {

// The pop-ups stand this far in front of the wall's plane, towards the camera.
constexpr float PopupDepth = -5.0f;

ObjectPool::ObjectPooler& Pooler() { return ObjectPool::ObjectPooler::Instance(); }

}  // namespace

CubeHole::CubeHole() { popupsSequences_.reserve(PopupsCapacity); }

void CubeHole::Setup(int cubeCost) {
    General::Mediator::MC::Instance().GetSingleComponent(this, playerDb_);
    defaultCubeCost_ = cubeCost;
    currentCubeCost_ = cubeCost;
    paidCubes_ = 0;
    moneyValueData_ = playerDb_ ? &playerDb_->moneyAmount : nullptr;
}

void CubeHole::Reset() {
    for (const Veltra::Handle<Money>& money : moneyObjects_)
        if (Money* alive = money.Get()) alive->Hide();
    // Completing runs each pop-up's end step: its scale back and into the pool.
    for (const Veltra::Sequence& sequence : popupsSequences_) {
        sequence.Complete();
        sequence.Kill();
    }
    moneyObjects_.clear();
    popupsSequences_.clear();
    paidCubes_ = 0;
}

void CubeHole::OnTriggerEnter(Veltra::Collider& other) {
    Cube* cube = other.GetComponent<Cube>();
    if (!cube) return;
    Veltra::SceneObject& object = cube->GetSceneObject();
    // Swallowed already, in this physics step, by this hole or another.
    if (!object.ActiveSelf()) return;
    object.SetActive(false);
    if (!isActive_) return;
    const Veltra::Vector3 position = cube->CachedTransform().Position();
    DropMoney(position);
    ShowMoneyIncomePopup(position);
    HideSurplusMoney();
    Pay();
}

// A hole that goes (its level unloaded) leaves no piece lying about and no label
// enlarged in mid-air: both go back to the pool now, as on a restart.
void CubeHole::OnDestroy() { Reset(); }

void CubeHole::DropMoney(const Veltra::Vector3& position) {
    Veltra::SceneObject* object = Pooler().GetObject(settings_.moneyObjectType);
    if (!object) return;  // the pooler has said why
    Money* money = object->GetComponent<Money>();
    if (!money) {
        Veltra::Log::Warning("CubeHole: the pooled " + ObjectPool::NameOf(settings_.moneyObjectType) +
                             " has no Money; it is given back.");
        Pooler().TrySendToPool(*object);
        return;
    }
    money->Activate(position);
    moneyObjects_.emplace_back(money);
}

void CubeHole::ShowMoneyIncomePopup(const Veltra::Vector3& worldMoneyPosition) {
    Veltra::SceneObject* object = Pooler().GetObject(settings_.moneyPopupType);
    if (!object) return;
    if (auto* view = object->GetComponent<IncomeView>(); view && view->IncomeValue() != currentCubeCost_)
        view->ChangeValue(currentCubeCost_);

    Veltra::Random& random = Veltra::Engine::Current().GetRandom();
    const float ox = random.Range(-settings_.randomPopupOffset, settings_.randomPopupOffset);
    const float oy = random.Range(-settings_.randomPopupOffset, settings_.randomPopupOffset);
    Veltra::Transform& transform = object->GetTransform();
    const Veltra::Vector3 scale = transform.LocalScale();
    const float s = random.Range(-settings_.randomScale, settings_.randomScale);
    transform.SetLocalScale(scale + Veltra::Vector3{s, s, s});
    const Veltra::Vector3 start{worldMoneyPosition.x + ox, worldMoneyPosition.y + oy, PopupDepth};
    transform.SetPosition(start);

    const Veltra::Handle<Veltra::SceneObject> label(*object);
    popupsSequences_.push_back(
        Veltra::Tween::NewSequence()
            .Append(Veltra::Tween::Move(transform, start + Veltra::Vector3{0.0f, settings_.popScale, 0.0f},
                                        settings_.popupDuration))
            .OnComplete([label, scale] {
                Veltra::SceneObject* alive = label.Get();
                if (!alive) return;
                alive->GetTransform().SetLocalScale(scale);
                Pooler().TrySendToPool(*alive);
            }));
}

void CubeHole::HideSurplusMoney() {
    const auto count = static_cast<int>(moneyObjects_.size());
    if (count <= settings_.maxMoneyObjects) return;
    // The third newest, so the pieces just dropped stay in view; with room for fewer than
    // two there is no third newest, and the oldest goes.
    const auto index = static_cast<std::size_t>(std::max(0, count - 3));
    if (Money* money = moneyObjects_[index].Get()) money->Hide();
    moneyObjects_.erase(moneyObjects_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CubeHole::Pay() {
    ++paidCubes_;
    if (!moneyValueData_ || !playerDb_) return;
    using General::Extensions::Int32Extensions;
    moneyValueData_->SetValue(Int32Extensions::SaturatingAdd(moneyValueData_->Value(), currentCubeCost_));
    playerDb_->currentLevelEarnings = Int32Extensions::SaturatingAdd(playerDb_->currentLevelEarnings, currentCubeCost_);
}

}  // namespace Ferrox
