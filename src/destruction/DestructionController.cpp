#include "destruction/DestructionController.h"

#include <algorithm>
#include <limits>

#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Log.h"

namespace Ferrox {

void DestructionController::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

void DestructionController::FixedUpdate() {
    if (collapse_) CollapseCutOffParts();
    settling_.Step(Veltra::Engine::Current().GetTime().FixedDeltaTime());
}

// ---------------------------------------------------------------- authoring time

void DestructionController::SetupCubes() {
    if (!allCubes_.empty() && allCubes_.front().IsAlive()) {
        Veltra::Log::Warning("Already setup!");
        return;
    }
    allCubes_ = {};
    const Veltra::SceneObject& root = GetSceneObject();
    allCubes_.reserve(root.ChildCount());
    float lowest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Veltra::SceneObject& child = root.GetChild(i);
        Cube* cube = child.GetComponent<Cube>();
        if (!cube) cube = &child.AddComponent<Cube>();
        cube->Setup(static_cast<float>(defaultCubeHealth), cubeConfig);
        allCubes_.emplace_back(cube);
        const Veltra::Transform& transform = child.GetTransform();
        // Set, not Add: a key may be a stale pointer of a cube gone since an earlier setup.
        cubesTransformData_.Set(cube, TransformData(transform.Position(), transform.Rotation()));
        lowest = std::min(lowest, transform.Position().y);
    }
    // The wall stands on the floor: its lowest row is where a cube lies flat on it.
    if (!allCubes_.empty()) settling_.SetFloorCentreHeight(lowest);
    settling_.Reserve(allCubes_.size());
}

void DestructionController::ResetAllData() {
    for (const Veltra::Handle<Cube>& cube : allCubes_)
        if (Cube* alive = cube.Get()) alive->GetSceneObject().SetActive(true);
    allCubes_ = {};
    cubesTransformData_ = {};
}

// ---------------------------------------------------------------- play

void DestructionController::Setup(int targetDestructionPercent,
                                  SerializedObservableData<float>& currentLevelDestructionProgress) {
    currentLevelDestructionProgress_ = &currentLevelDestructionProgress;
    targetDestructionPercent_ = static_cast<float>(targetDestructionPercent) / 100.0f;
    targetDestructionAmount_ = targetDestructionPercent * static_cast<int>(allCubes_.size()) / 100;
    // Room for every cube, so that no knock in the middle of an attempt rehashes.
    hitedCubes_.reserve(allCubes_.size());
    hitedCubeFlags_.assign(allCubes_.size(), false);
    // A stream of hits keeps a few dozen flashes (a sequence of two fades each) and tilts
    // going at once, with the game's other tweens beside them; made ahead, so that the
    // fight does not grow the tween tables hit by hit.
    constexpr std::size_t FightTweens = 192;
    constexpr std::size_t FightSequences = 64;
    Veltra::Engine::Current().GetTweens().Reserve(FightTweens, FightSequences);
    for (std::size_t index = 0; index < allCubes_.size(); ++index) {
        const Veltra::Handle<Cube>& handle = allCubes_[index];
        Cube* cube = handle.Get();
        if (!cube) continue;
        cubeSubscriptions_.push_back(
            cube->HitCubeCallback().SubscribeScoped([this, index](Cube&) { ValidateCubeHitting(index); }));
        cubeSubscriptions_.push_back(cube->HitCallback().SubscribeScoped([this, handle] {
            if (Cube* hit = handle.Get()) cubeDestroyed_.Raise(*hit);
        }));
    }
}

void DestructionController::ResetCubesTransformToRandomDefault() {
    currentDestructionAmount_ = 0;
    SetProgress(0.0f);
    hitedCubes_.clear();
    hitedCubeFlags_.assign(hitedCubeFlags_.size(), false);
    settling_.Clear();
    support_.Reset();
    for (const Veltra::Handle<Cube>& handle : allCubes_) {
        Cube* cube = handle.Get();
        if (!cube) continue;
        if (const TransformData* pose = cubesTransformData_.Find(cube)) {
            Veltra::Transform& transform = cube->CachedTransform();
            transform.SetRotation(pose->rotation);
            transform.SetPosition(pose->position);
        }
        cube->ResetData();
        cube->GetSceneObject().SetActive(true);
    }
}

void DestructionController::SetCollapse(bool on) {
    collapse_ = on;
    for (const Veltra::Handle<Cube>& handle : allCubes_)
        if (Cube* cube = handle.Get()) cube->SetLeavesWall(on);
    if (!on || support_.IsBuilt()) return;
    std::vector<Veltra::Vector3> places;
    places.reserve(allCubes_.size());
    for (const Veltra::Handle<Cube>& handle : allCubes_) {
        const TransformData* pose = handle.Get() ? cubesTransformData_.Find(handle.Get()) : nullptr;
        places.push_back(pose ? pose->position : Veltra::Vector3::Zero());
    }
    if (!support_.Build(places)) {
        Veltra::Log::Warning("DestructionController: the cubes of '" + Name() +
                             "' lie on no grid of unit cells; its parts stay up when cut off.");
        return;
    }
    fallen_.reserve(allCubes_.size());
    // Cubes knocked out already in this attempt have left it.
    for (std::size_t index = 0; index < hitedCubeFlags_.size(); ++index)
        if (hitedCubeFlags_[index]) support_.Remove(index);
}

void DestructionController::CollapseCutOffParts() {
    fallen_.clear();
    support_.Collect(fallen_);
    for (const std::size_t index : fallen_)
        if (Cube* cube = allCubes_[index].Get()) cube->Fall();
}

// ---------------------------------------------------------------- progress

void DestructionController::ValidateCubeHitting(std::size_t index) {
    // Every knock: a frozen cube pushed again is dynamic again and must settle anew.
    if (Cube* cube = allCubes_[index].Get()) settling_.Track(*cube);
    if (collapse_) support_.Remove(index);
    if (hitedCubeFlags_[index]) return;
    hitedCubeFlags_[index] = true;
    hitedCubes_.push_back(allCubes_[index]);
    if (ChangeDestructionProgress() >= targetDestructionPercent_) destructedCallback_.Raise();
}

float DestructionController::ChangeDestructionProgress() {
    ++currentDestructionAmount_;
    // A target amount of 0 is reached by the first cube: the share is infinite.
    const float progress = targetDestructionAmount_ == 0 ? std::numeric_limits<float>::infinity()
                                                         : static_cast<float>(currentDestructionAmount_) /
                                                               static_cast<float>(targetDestructionAmount_);
    SetProgress(progress);
    return progress;
}

void DestructionController::SetProgress(float value) {
    if (currentLevelDestructionProgress_) currentLevelDestructionProgress_->SetValue(value);
}

}  // namespace Ferrox
