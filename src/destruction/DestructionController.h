#pragma once
// The wall's bookkeeping, on the wall's root: the cubes (every direct child of the root is
// one), the default pose of each, and the destruction progress of the current attempt.
//
// Life: SetupCubes prepares the wall once, at authoring time (a level file's load does
// it; see LevelWall). Setup runs once per loaded level and wires the cubes to the
// progress value; every attempt begins with ResetCubesTransformToRandomDefault, right
// after Setup and on every restart.
//
// Progress counts distinct cubes knocked loose against the target amount, and the level
// is won when that share reaches the target fraction, so the target percentage is applied
// twice: with 1,000 cubes and a target of 95 the target amount is 950 and
// DestructedCallback first fires at the 903rd cube (903 / 950 >= 0.95). It fires again for
// every later distinct cube; the level session unsubscribes after the first. A target
// amount of 0 makes the first cube's progress infinite, so the target is reached at once.
//
// Loose cubes that come to rest on the floor (the height of the wall's lowest row) are
// frozen where they lie (SettlingCubes), so that a long attempt's pile costs no physics.
//
// Collapse (SetCollapse, off until the level session switches it on): a knocked-out cube
// is thrown out of the wall's face, and a part of the wall that no chain of standing
// cubes joins to the floor any more falls as loose cubes (WallSupport finds it in the
// physics step after the cube that held it was knocked out). A fallen cube is counted,
// tracked and paid for exactly as a knocked-out one.
//
// On creation the controller registers itself in the component registry (forced), where
// projectiles find it.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/Callback.h"
#include "core/ScopedSubscription.h"
#include "core/mediator/ISingleComponent.h"
#include "data/SerializedObservableData.h"
#include "data/containers/SerializedDictionary.h"
#include "destruction/Cube.h"
#include "destruction/CubeConfig.h"
#include "destruction/SettlingCubes.h"
#include "destruction/TransformData.h"
#include "destruction/WallSupport.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ferrox {

class DestructionController final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // Authored settings: the configuration every cube gets, and the health SetupCubes gives.
    std::shared_ptr<CubeConfig> cubeConfig = std::make_shared<CubeConfig>();
    int defaultCubeHealth = 10;

    // Raised when a distinct knocked-loose cube brings the progress to the target fraction.
    General::Callback<>& DestructedCallback() { return destructedCallback_; }
    // Raised with every cube knocked loose, each time (a cube pushed twice comes twice).
    General::Callback<Cube&>& CubeDestroyed() { return cubeDestroyed_; }

    // --- Authoring time
    // Makes every direct child of the root a cube (adding the Cube component where it is
    // missing), set up with defaultCubeHealth and cubeConfig, in child order, and stores its
    // world pose. A wall that is set up already is left alone with the warning "Already setup!".
    void SetupCubes();
    // Undoes SetupCubes: the cubes that still exist are switched on, and the lists emptied.
    void ResetAllData();

    // --- Play
    // Once per loaded level: the target (a percent) and the level's progress value, which
    // must outlive the controller or the next Setup. Setting up twice subscribes twice.
    void Setup(int targetDestructionPercent, SerializedObservableData<float>& currentLevelDestructionProgress);
    // A new attempt: progress 0, and every cube back at its stored pose, intact and switched on.
    void ResetCubesTransformToRandomDefault();
    // Whether knocked-out cubes leave the wall's face and cut-off parts fall. A wall whose
    // cubes lie on no grid of unit cells keeps its parts standing (a warning says so).
    void SetCollapse(bool on);
    bool Collapses() const { return collapse_; }
    const WallSupport& Support() const { return support_; }

    // In the order of the root's children, which stand column by column from left to right:
    // a scan for cubes near a point may stop at the first one beyond it in x.
    const std::vector<Veltra::Handle<Cube>>& AllCubes() const { return allCubes_; }
    // Each cube's default pose, keyed by the cube. SetupCubes rebuilds it whenever a wall is
    // loaded, so it is never written to a file: its keys mean nothing outside this run.
    const General::SerializedDictionary<Cube*, TransformData>& CubesTransformData() const {
        return cubesTransformData_;
    }
    float TargetDestructionPercent() const { return targetDestructionPercent_; }
    int TargetDestructionAmount() const { return targetDestructionAmount_; }
    int CurrentDestructionAmount() const { return currentDestructionAmount_; }
    const std::vector<Veltra::Handle<Cube>>& HitedCubes() const { return hitedCubes_; }
    const SettlingCubes& Settling() const { return settling_; }

    void Awake() override;
    void FixedUpdate() override;

private:
    // Counts the cube at index of allCubes_ the first time it falls.
    void ValidateCubeHitting(std::size_t index);
    // Counts one more distinct cube and publishes the share of the target amount; gives it.
    float ChangeDestructionProgress();
    void SetProgress(float value);
    // Drops the parts the knocks since the last step cut off from the floor.
    void CollapseCutOffParts();

    General::Callback<> destructedCallback_;
    General::Callback<Cube&> cubeDestroyed_;
    std::vector<Veltra::Handle<Cube>> allCubes_;
    General::SerializedDictionary<Cube*, TransformData> cubesTransformData_;
    // The level record's value; not ours.
    SerializedObservableData<float>* currentLevelDestructionProgress_ = nullptr;
    float targetDestructionPercent_ = 0.0f;
    int targetDestructionAmount_ = 0;
    int currentDestructionAmount_ = 0;
    std::vector<Veltra::Handle<Cube>> hitedCubes_;
    // Per cube of allCubes_, whether it is in hitedCubes_, which keeps the order: a wall has
    // tens of thousands of cubes, too many to search the list for each one that falls, and a
    // flag, unlike a set's entry, takes no memory as it is set.
    std::vector<bool> hitedCubeFlags_;
    // Our handlers on the cubes' lists; they end with the controller.
    std::vector<General::ScopedSubscription> cubeSubscriptions_;
    SettlingCubes settling_;
    bool collapse_ = false;
    WallSupport support_;
    // The cubes of the parts found cut off in one step; room for the whole wall.
    std::vector<std::size_t> fallen_;
};

}  // namespace Ferrox
