// The wall's bookkeeping: preparing the cubes, the target, the progress of an attempt,
// and the reset between attempts.

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/MC.h"
#include "destruction/PhysicsLayers.h"
#include "destruction/WallFixture.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Quaternion;
using Veltra::Vector3;

class DestructionControllerTest : public WallFixture {};

TEST_F(DestructionControllerTest, RegistersItselfSoProjectilesCanFindIt) {
    DestructionController& wall = MakeWall(1, 1);
    Step();

    DestructionController* found = nullptr;
    EXPECT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(this, found));
    EXPECT_EQ(found, &wall);
}

TEST_F(DestructionControllerTest, SetupCubesTakesEveryChildInOrderAndStoresItsWorldPose) {
    Veltra::SceneObject& root = MainScene().CreateObject("Wall");
    // The offset makes world and local positions differ: the child at local x = 1 must be stored
    // as (11, 5, 0), so storing local poses would fail.
    root.GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    auto& controller = root.AddComponent<DestructionController>();
    std::vector<Veltra::SceneObject*> children;
    for (int i = 0; i < 3; ++i) {
        children.push_back(&GetWorld().CreateObject("Cube", &root));
        children.back()->GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
    }
    // One turned child is enough to catch a stored rotation that is merely the identity.
    children[1]->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    // The other two children have no Cube, so set-up must add one to them while leaving this one
    // alone.
    Cube& ownCube = children[2]->AddComponent<Cube>();

    controller.SetupCubes();

    ASSERT_EQ(controller.AllCubes().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        Cube& cube = CubeAt(controller, i);
        EXPECT_EQ(&cube.GetSceneObject(), children[i]);
        EXPECT_EQ(cube.DefaultHealth(), 10.0f);
        // The same config object is shared by every cube, not copied, so a change to it reaches
        // them all.
        EXPECT_EQ(cube.Config(), controller.cubeConfig);
        const TransformData* pose = controller.CubesTransformData().Find(&cube);
        ASSERT_NE(pose, nullptr);
        EXPECT_EQ(pose->position, (Vector3{10.0f + static_cast<float>(i), 5.0f, 0.0f}));
        EXPECT_EQ(pose->rotation, children[i]->GetTransform().Rotation());
    }
    EXPECT_EQ(&CubeAt(controller, 2), &ownCube) << "a child's own Cube is kept";
    EXPECT_EQ(children[2]->GetComponents<Cube>().size(), 1u);
}

TEST_F(DestructionControllerTest, ASecondSetupWarnsAndChangesNothing) {
    DestructionController& wall = MakeWall(2, 2);
    const std::vector<Veltra::Handle<Cube>> before = wall.AllCubes();
    // A plain child without a Cube. A second pass over the children would give it one, so its
    // absence below proves that the call stopped early.
    GetWorld().CreateObject("Late", &wall.GetSceneObject());

    wall.SetupCubes();

    EXPECT_TRUE(log.Contains(Veltra::LogType::Warning, "Already setup!")) << log;
    EXPECT_EQ(wall.AllCubes(), before);
    EXPECT_EQ(wall.GetSceneObject().Find("Late")->GetComponent<Cube>(), nullptr);
}

TEST_F(DestructionControllerTest, AWallWhoseFirstCubeIsGoneIsSetUpAgain) {
    DestructionController& wall = MakeWall(2, 1);
    // Destroyed immediately, so that the child is already gone when set-up walks the wall again
    // and the first stored handle no longer leads to a live cube.
    Veltra::Object::DestroyImmediate(CubeAt(wall, 0).GetSceneObject());

    wall.SetupCubes();

    EXPECT_FALSE(log.Contains(Veltra::LogType::Warning, "Already setup!"));
    EXPECT_EQ(wall.AllCubes().size(), 1u);
    // Two entries came from the first set-up. The survivor keeps its key, so its entry is
    // overwritten and the count becomes neither 1 nor 3.
    EXPECT_EQ(wall.CubesTransformData().Count(), 2u) << "the old entries stay; the one cube's is replaced";
}

TEST_F(DestructionControllerTest, ResetAllDataSwitchesTheCubesOnAndForgetsThem) {
    DestructionController& wall = MakeWall(2, 1);
    Veltra::SceneObject& swallowed = CubeAt(wall, 1).GetSceneObject();
    swallowed.SetActive(false);

    // Unlike the reset between attempts, this drops the cube list and the stored poses. Emptying
    // the list is what lets the next set-up run instead of warning.
    wall.ResetAllData();

    EXPECT_TRUE(swallowed.ActiveSelf());
    EXPECT_TRUE(wall.AllCubes().empty());
    EXPECT_TRUE(wall.CubesTransformData().Empty());
    wall.SetupCubes();
    EXPECT_EQ(wall.AllCubes().size(), 2u) << "and can be set up afresh";
}

// ---------------------------------------------------------------- the target

struct TargetCase {
    int cubes;
    int percent;
    // Cubes times percent divided by 100, with the fraction dropped.
    int amount;
};

class DestructionTargetTest : public WallFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(DestructionTargetTest, TheTargetAmountIsThePercentOfTheCubesRoundedDown) {
    DestructionController& wall = MakeWall(GetParam().cubes, 1);

    wall.Setup(GetParam().percent, progress);

    EXPECT_EQ(wall.TargetDestructionAmount(), GetParam().amount);
    // The percentage is kept as a fraction, 95 becoming 0.95, because it is later compared with
    // the progress.
    EXPECT_FLOAT_EQ(wall.TargetDestructionPercent(), static_cast<float>(GetParam().percent) / 100.0f);
}

// The rounding shows in 10 cubes at 95 %, where 9.5 becomes 9, in 3 at 50 %, where 1.5 becomes 1,
// and in 1 at 50 %, where 0.5 becomes 0.
INSTANTIATE_TEST_SUITE_P(Walls, DestructionTargetTest,
                         ::testing::Values(TargetCase{1000, 95, 950}, TargetCase{10, 95, 9}, TargetCase{3, 50, 1},
                                           TargetCase{1, 50, 0}, TargetCase{7, 100, 7}, TargetCase{40, 0, 0}),
                         [](const auto& caseInfo) {
                             // Test names must be unique and made of letters, digits and
                             // underscores, so both numbers are built in and the percent sign is
                             // spelled out.
                             return std::to_string(caseInfo.param.cubes) + "Cubes" +
                                    std::to_string(caseInfo.param.percent) + "Percent";
                         });

// ---------------------------------------------------------------- progress

TEST_F(DestructionControllerTest, TheTargetIsFirstReachedAtThe903rdOf1000CubesForA95PercentLevel) {
    // Progress is the fallen cubes divided by the target amount of 950, and it is then held
    // against 0.95. 902 / 950 is about 0.9495 and falls short; 903 / 950 is about 0.9505 and
    // reaches it.
    DestructionController& wall = MakePlayedWall(50, 20, 95);
    std::vector<int> reachedAt;
    // Reading the amount inside the callback also requires the wall to count the cube before it
    // raises the event.
    wall.DestructedCallback().Subscribe([&] { reachedAt.push_back(wall.CurrentDestructionAmount()); });
    float progressWhenReached = -1.0f;

    // Goes one cube beyond the first success, to show that the event is raised again.
    for (std::size_t i = 0; i < 904; ++i) {
        KnockLoose(CubeAt(wall, i));
        // Takes the progress once, right after the first success; -1 stands for not taken yet, as
        // progress is never negative.
        if (reachedAt.size() == 1 && progressWhenReached < 0.0f) progressWhenReached = progress.Value();
    }

    ASSERT_EQ(wall.TargetDestructionAmount(), 950);
    ASSERT_FALSE(reachedAt.empty());
    EXPECT_EQ(reachedAt.front(), 903);
    EXPECT_FLOAT_EQ(progressWhenReached, 903.0f / 950.0f);
    EXPECT_THAT(reachedAt, ::testing::ElementsAre(903, 904)) << "raised again for every later cube";
}

TEST_F(DestructionControllerTest, ACubeKnockedLooseTwiceCountsOnceButIsReportedTwice) {
    DestructionController& wall = MakePlayedWall(4, 1, 100);
    std::vector<Cube*> destroyed;
    // This event passes on each report, repeats included. The amount, the progress and the hit
    // list count distinct cubes, so a subscriber that scores by this event has to expect the same
    // cube again.
    wall.CubeDestroyed().Subscribe([&](Cube& cube) { destroyed.push_back(&cube); });
    Cube& cube = CubeAt(wall, 2);

    KnockLoose(cube);
    cube.TakeDamage(Vector3::Zero());

    EXPECT_EQ(wall.CurrentDestructionAmount(), 1);
    EXPECT_FLOAT_EQ(progress.Value(), 1.0f / 4.0f);
    EXPECT_THAT(destroyed, ::testing::ElementsAre(&cube, &cube));
    EXPECT_EQ(wall.HitedCubes().size(), 1u);
}

TEST_F(DestructionControllerTest, TheHitListKeepsEachDistinctCubeOnceInTheOrderTheyFell) {
    DestructionController& wall = MakePlayedWall(5, 1, 100);

    // New cubes are 3, 0, 4 and 1; the later 3, 0 and 4 are repeats and must neither be added nor
    // move to the end. That leaves four cubes and a progress of 4 / 5.
    for (const std::size_t index : {3u, 0u, 3u, 4u, 0u, 1u, 4u}) KnockLoose(CubeAt(wall, index));

    EXPECT_EQ(wall.CurrentDestructionAmount(), 4);
    EXPECT_FLOAT_EQ(progress.Value(), 4.0f / 5.0f);
    EXPECT_THAT(wall.HitedCubes(),
                ::testing::ElementsAre(wall.AllCubes()[3], wall.AllCubes()[0], wall.AllCubes()[4], wall.AllCubes()[1]));
}

TEST_F(DestructionControllerTest, ATargetAmountOfZeroIsReachedByTheFirstCube) {
    DestructionController& wall = MakePlayedWall(1, 1, 50);
    int reached = 0;
    wall.DestructedCallback().Subscribe([&] { ++reached; });

    KnockLoose(CubeAt(wall, 0));

    EXPECT_EQ(reached, 1);
    // One cube at 50 % gives a target amount of 0, so the progress is 1 / 0. In floating point
    // that is infinity, which lies above any target; an integer division here would be undefined.
    EXPECT_EQ(progress.Value(), std::numeric_limits<float>::infinity());
}

TEST_F(DestructionControllerTest, EveryProgressChangeReachesTheLevelRecordsObservers) {
    DestructionController& wall = MakeWall(4, 1);
    wall.Setup(100, progress);
    std::vector<float> seen;
    // Subscribed after Setup, so the list starts with the reset, which must announce its 0. Then
    // follow 1 / 4 and 2 / 4, which a float holds exactly, so plain equality is enough.
    progress.DataChanged().Subscribe([&](float value) { seen.push_back(value); });

    wall.ResetCubesTransformToRandomDefault();
    KnockLoose(CubeAt(wall, 0));
    KnockLoose(CubeAt(wall, 3));

    EXPECT_THAT(seen, ::testing::ElementsAre(0.0f, 0.25f, 0.5f));
}

// ---------------------------------------------------------------- the win

// The cube that first raises DestructedCallback, knocking the cubes loose in order. Where
// the progress lands exactly on the target fraction, that cube already wins.
struct WinCase {
    int cubes;
    int percent;
    // A count starting at 1, not an index, so 0 is free to mean that the target was not reached.
    int winningCube;

    // GoogleTest finds this through the argument's type and prints the case in words instead of
    // raw bytes.
    friend void PrintTo(const WinCase& win, std::ostream* out) {
        *out << win.cubes << " cubes at " << win.percent << " %: cube " << win.winningCube;
    }
};

class DestructionWinTest : public WallFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(DestructionWinTest, TheTargetIsReachedByTheFirstCubeThatBringsTheProgressToIt) {
    DestructionController& wall = MakePlayedWall(GetParam().cubes, 1, GetParam().percent);
    int reachedAt = 0;
    wall.DestructedCallback().Subscribe([&] {
        // The event is raised again for later cubes, so only the first amount is kept.
        if (reachedAt == 0) reachedAt = wall.CurrentDestructionAmount();
    });

    // Stops at the first success. If the target is never reached, the loop ends with the wall and
    // the remaining 0 fails against every expected value.
    for (std::size_t i = 0; i < wall.AllCubes().size() && reachedAt == 0; ++i) KnockLoose(CubeAt(wall, i));

    EXPECT_EQ(reachedAt, GetParam().winningCube) << "target amount " << wall.TargetDestructionAmount();
}

INSTANTIATE_TEST_SUITE_P(Walls, DestructionWinTest,
                         ::testing::Values(WinCase{8, 50, 2},       // 2 / 4 is 0.5: on the target
                                           WinCase{4, 50, 1},       // 1 / 2 is 0.5: on the target
                                           WinCase{100, 50, 25},    // 25 / 50 is 0.5: on the target
                                           WinCase{16, 25, 1},      // 1 / 4 is 0.25: on the target
                                           WinCase{100, 10, 1},     // 1 / 10 is 0.1: on the target
                                           WinCase{10, 100, 10},    // every cube, and 10 / 10 is 1
                                           WinCase{20, 25, 2},      // 1 / 5 falls short of 0.25
                                           WinCase{1000, 95, 903},  // 902 / 950 falls short of 0.95
                                           WinCase{3, 50, 1},       // 1 / 1 overshoots
                                           WinCase{1, 50, 1}),      // a target amount of 0
                         [](const auto& caseInfo) {
                             return std::to_string(caseInfo.param.cubes) + "CubesAt" +
                                    std::to_string(caseInfo.param.percent) + "PercentWinAtCube" +
                                    std::to_string(caseInfo.param.winningCube);
                         });

// ---------------------------------------------------------------- a new attempt

TEST_F(DestructionControllerTest, TheResetPutsEveryCubeBackIntactWhateverBecameOfIt) {
    DestructionController& wall = MakePlayedWall(2, 2, 100);
    Cube& tilted = CubeAt(wall, 0);
    Cube& doomed = CubeAt(wall, 1);
    Cube& loose = CubeAt(wall, 2);
    Cube& swallowed = CubeAt(wall, 3);
    // One cube for each state the reset may meet. This one keeps 9 health and tilts, the next is
    // doomed but never visibly hit, the third is pushed away, and the fourth falls and is switched
    // off.
    tilted.PreDamage(1.0f);
    tilted.TakeDamage(Vector3::Zero());
    doomed.PreDamage(100.0f);
    KnockLoose(loose, {200.0f, 0.0f, 0.0f});
    KnockLoose(swallowed);
    // Thirty steps are half a second, so forty are about two thirds, long enough for the
    // quarter-second tilt to finish and for the loose cubes to fall well away.
    Step(40);
    swallowed.GetSceneObject().SetActive(false);  // what a hole does
    // Makes sure that the pushed cube has really moved; otherwise finding it at its stored pose
    // later would prove nothing.
    ASSERT_NE(loose.CachedTransform().Position(), wall.CubesTransformData().Get(&loose).position);

    wall.ResetCubesTransformToRandomDefault();

    for (const Veltra::Handle<Cube>& handle : wall.AllCubes()) {
        Cube& cube = *handle;
        SCOPED_TRACE(cube.CachedTransform().Position().x);
        const TransformData& pose = wall.CubesTransformData().Get(&cube);
        EXPECT_EQ(cube.CachedTransform().Position(), pose.position);
        EXPECT_EQ(cube.CachedTransform().Rotation(), pose.rotation);
        EXPECT_TRUE(cube.CanHitting());
        EXPECT_FLOAT_EQ(cube.Health(), 10.0f);
        EXPECT_TRUE(cube.Body()->IsKinematic());
        EXPECT_EQ(cube.GetSceneObject().Layer(), PhysicsLayers::ActiveCube);
        EXPECT_TRUE(cube.GetSceneObject().ActiveSelf());
    }
    EXPECT_EQ(progress.Value(), 0.0f);
    EXPECT_EQ(wall.CurrentDestructionAmount(), 0);
    EXPECT_TRUE(wall.HitedCubes().empty());

    // Leftovers such as a running tilt or a remaining velocity would not show right after the
    // reset, so time passes before the poses are compared once more.
    Step(40);
    EXPECT_EQ(tilted.CachedTransform().Rotation(), Quaternion::Identity()) << "an old tilt does not come back";
    EXPECT_EQ(loose.CachedTransform().Position(), wall.CubesTransformData().Get(&loose).position)
        << "a reset cube stays put";
}

TEST_F(DestructionControllerTest, ACubeKnockedLooseInAnEarlierAttemptCountsAgain) {
    DestructionController& wall = MakePlayedWall(2, 1, 100);
    KnockLoose(CubeAt(wall, 0));

    wall.ResetCubesTransformToRandomDefault();
    // The reset must have emptied the hit list. If the cube were still in it, this would pass as a
    // repeat and the amount would stay at 0 instead of 1, with a progress of 1 / 2.
    KnockLoose(CubeAt(wall, 0));

    EXPECT_EQ(wall.CurrentDestructionAmount(), 1);
    EXPECT_FLOAT_EQ(progress.Value(), 0.5f);
}

}  // namespace
}  // namespace Ferrox::Testing
