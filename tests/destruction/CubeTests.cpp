// One cube: set-up, the two-phase damage, being knocked loose, tilting, and the reset.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "destruction/PhysicsLayers.h"
#include "destruction/SignalBox.h"
#include "destruction/WallFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;

// Adds nothing to WallFixture but a suite name for the single-case tests. The table-driven tests
// further down have fixtures of their own, because each needs its own parameter type.
class CubeTest : public WallFixture {};

TEST_F(CubeTest, SetupPutsTheCubeOnTheActiveLayerWithAKinematicBodyTurningAboutZOnly) {
    DestructionController& wall = MakeWall(1, 1);
    Cube& cube = CubeAt(wall, 0);

    EXPECT_EQ(cube.GetSceneObject().Layer(), PhysicsLayers::ActiveCube);
    EXPECT_EQ(cube.DefaultHealth(), 10.0f);
    ASSERT_NE(cube.Body(), nullptr);
    EXPECT_TRUE(cube.Body()->IsKinematic());
    // The whole mask is compared, so a cube that also froze its Z rotation or a position axis
    // would fail here, not just one that left X or Y free.
    EXPECT_EQ(cube.Body()->Constraints(),
              Veltra::RigidbodyConstraints::FreezeRotationX | Veltra::RigidbodyConstraints::FreezeRotationY);
    EXPECT_EQ(cube.GetSceneObject().GetComponents<Veltra::BoxCollider>().size(), 1u);
}

TEST_F(CubeTest, ColliderFitsTheMeshInXAndYAndIsOneUnitDeep) {
    Veltra::SceneObject& object = MainScene().CreateObject("Slab");
    auto mesh = std::make_shared<Veltra::Mesh>();
    // These vertices span 2 by 3 by 0.2. The depth of 1 expected below therefore cannot come from
    // the mesh, and a collider that copied all three extents would fail on z.
    mesh->SetVertices({{-1.0f, -1.5f, -0.1f}, {1.0f, 1.5f, 0.1f}, {1.0f, -1.5f, 0.1f}});
    object.AddComponent<Veltra::MeshFilter>().SetSharedMesh(mesh);
    Cube& cube = object.AddComponent<Cube>();

    cube.Setup(5.0f, std::make_shared<CubeConfig>());

    const Vector3 size = object.GetComponent<Veltra::BoxCollider>()->Size();
    EXPECT_FLOAT_EQ(size.x, 2.0f);
    EXPECT_FLOAT_EQ(size.y, 3.0f);
    EXPECT_FLOAT_EQ(size.z, 1.0f);
}

TEST_F(CubeTest, SetupKeepsABodyTheObjectAlreadyHas) {
    Veltra::SceneObject& object = MainScene().CreateObject("Prepared");
    auto& body = object.AddComponent<Veltra::Rigidbody>();
    Cube& cube = object.AddComponent<Cube>();

    cube.Setup(5.0f, std::make_shared<CubeConfig>());

    EXPECT_EQ(cube.Body(), &body);
    EXPECT_FALSE(body.IsKinematic()) << "a body of its own keeps its settings";
    // An existing body also means that no collider is added: such an object has to bring its own
    // shape.
    EXPECT_EQ(object.GetComponent<Veltra::BoxCollider>(), nullptr);
    EXPECT_EQ(object.GetComponents<Veltra::Rigidbody>().size(), 1u);
}

// ---------------------------------------------------------------- pre-damage

struct PreDamageCase {
    const char* name;
    // Booked in this order, each amount on top of the ones before it.
    std::vector<float> damages;
    // What is left of the default health of 10. It is not clamped at zero, so overkill shows as a
    // negative number.
    float health;
    bool doomed;
};

class CubePreDamageTest : public WallFixture, public ::testing::WithParamInterface<PreDamageCase> {};

TEST_P(CubePreDamageTest, BookedDamageDoomsTheCubeOnlyWhenItUsesUpTheHealth) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    const Vector3 before = cube.CachedTransform().Position();

    // TakeDamage is never called here, so everything checked below is the work of the booking
    // phase alone. For TwoShots the health goes 10 - 4 = 6, then 6 - 7 = -1.
    for (float damage : GetParam().damages) cube.PreDamage(damage);

    EXPECT_FLOAT_EQ(cube.Health(), GetParam().health);
    EXPECT_EQ(cube.CanHitting(), !GetParam().doomed);
    // The flag and the layer have to change together: the flag answers code that asks the cube,
    // the layer decides which ray casts can meet it.
    EXPECT_EQ(cube.GetSceneObject().Layer(),
              GetParam().doomed ? PhysicsLayers::FallingCube : PhysicsLayers::ActiveCube);
    EXPECT_TRUE(cube.Body()->IsKinematic()) << "booking damage never moves a cube";
    // Ten steps give a body that was wrongly released time to fall, which the exact position
    // comparison would then show.
    Step(10);
    EXPECT_EQ(cube.CachedTransform().Position(), before);
}

// The cases close in on the limit from both sides: 0.5 health left keeps the cube a target, while
// exactly 0 already dooms it.
INSTANTIATE_TEST_SUITE_P(Damages, CubePreDamageTest,
                         ::testing::Values(PreDamageCase{"Scratch", {3.0f}, 7.0f, false},
                                           PreDamageCase{"JustShort", {9.5f}, 0.5f, false},
                                           PreDamageCase{"Exactly", {10.0f}, 0.0f, true},
                                           PreDamageCase{"TwoShots", {4.0f, 7.0f}, -1.0f, true},
                                           PreDamageCase{"Overkill", {15.0f}, -5.0f, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CubeTest, ADoomedCubeIsMissedByTheVeryNextRayCast) {
    DestructionController& wall = MakePlayedWall(3, 1);
    Step();
    const Veltra::PhysicsWorld& physics = GetEngine().GetPhysics();
    const Vector3 origin{-5.0f, 0.0f, 0.0f};
    // A miss becomes a null pointer, so a ray that finds nothing fails the comparison instead of
    // reading an empty optional.
    auto hitName = [&](std::int32_t mask) -> const Veltra::SceneObject* {
        const auto hit = physics.Raycast(origin, Vector3::Right(), 100.0f, mask);
        return hit ? hit->sceneObject : nullptr;
    };
    ASSERT_EQ(hitName(PhysicsLayers::ProjectileTargets), &CubeAt(wall, 0).GetSceneObject());

    // No physics step follows before the next cast. The layer change must be visible to queries at
    // once, or a second shot in the same step would be spent on a cube that is already doomed.
    CubeAt(wall, 0).PreDamage(50.0f);

    EXPECT_EQ(hitName(PhysicsLayers::ProjectileTargets), &CubeAt(wall, 1).GetSceneObject());
    // The same ray with the other mask still meets the first cube, which shows that its collider
    // stays in place and enabled and that only the layer hides it from projectiles.
    EXPECT_EQ(hitName(PhysicsLayers::MaskOf(PhysicsLayers::FallingCube)), &CubeAt(wall, 0).GetSceneObject());
}

// ---------------------------------------------------------------- the visible hit

TEST_F(CubeTest, ADoomedCubeHitIsPushedIntoPhysicsAndReported) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    std::vector<std::string> calls;
    // Both callbacks write to one list, so the check below fixes their order as well as their
    // number: the plain hit comes first, then the one that carries the cube.
    cube.HitCallback().Subscribe([&] { calls.push_back("Hit"); });
    cube.HitCubeCallback().Subscribe([&](Cube& hit) { calls.push_back(&hit == &cube ? "HitCube" : "HitCube(other)"); });
    const Vector3 before = cube.CachedTransform().Position();

    KnockLoose(cube, {300.0f, 0.0f, 0.0f});
    Step(5);

    EXPECT_THAT(calls, ::testing::ElementsAre("Hit", "HitCube"));
    EXPECT_FALSE(cube.Body()->IsKinematic());
    EXPECT_GT(cube.CachedTransform().Position().x, before.x) << "pushed along the force";
    EXPECT_LT(cube.CachedTransform().Position().y, before.y) << "falling";
}

TEST_F(CubeTest, TheForceLastsOnePhysicsStepOnly) {
    // Without gravity, the force is the only thing that can change the velocity, so the numbers
    // below can be compared directly.
    GetEngine().GetPhysics().SetGravity(Vector3::Zero());
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);

    KnockLoose(cube, {60.0f, 0.0f, 1.0f});  // the cube's own forward (0, 0, 1) is taken off
    Step();
    const Vector3 velocity = cube.Body()->Velocity();
    Step(3);

    // A force acting for one step changes the velocity by force times step time divided by mass,
    // so this expects a mass of 1 and no noticeable drag. With a step of 0.02 s, for example, 60
    // would give 1.2.
    EXPECT_NEAR(velocity.x, 60.0f * GetEngine().GetTime().FixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
    // If the force stayed on, four steps in all would have made this about four times the first
    // value.
    EXPECT_NEAR(cube.Body()->Velocity().x, velocity.x, 1e-4f) << "no further push after that step";
}

TEST_F(CubeTest, ACubeHitAgainWhileLooseIsReportedAgain) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    int hits = 0;
    int hitCubes = 0;
    cube.HitCallback().Subscribe([&] { ++hits; });
    cube.HitCubeCallback().Subscribe([&](Cube&) { ++hitCubes; });

    KnockLoose(cube);
    // No new damage is booked: the cube is already doomed, and that is enough for a second report.
    // The cube does not filter repeats, so subscribers that count cubes must do it themselves, as
    // the wall does with its hit list.
    cube.TakeDamage(Vector3::Zero());

    EXPECT_EQ(hits, 2);
    EXPECT_EQ(hitCubes, 2);
}

TEST_F(CubeTest, EveryHitShowsAFlashOverTheCube) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);

    // Nothing was booked, so the cube is still at full health; the flash does not depend on it
    // being doomed. With no step between the two hits, the first flash is still showing and the
    // second needs a box of its own.
    cube.TakeDamage(Vector3::Zero());
    cube.TakeDamage(Vector3::Zero());

    std::vector<SignalBox*> flashing;
    for (SignalBox* box : GetWorld().FindObjectsOfType<SignalBox>())
        if (box->IsSignalling()) flashing.push_back(box);
    // Has to stop the test on failure, since the first element is read below.
    ASSERT_EQ(flashing.size(), 2u);
    Step();
    EXPECT_EQ(flashing[0]->GetTransform().Position(), cube.CachedTransform().Position());
}

struct TiltCase {
    const char* name;
    // Bounds in degrees. The first may be larger than the second, as in the Reversed case.
    float min;
    float max;
};

class CubeTiltTest : public WallFixture, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(CubeTiltTest, ADamagedCubeTiltsAboutZWithinTheRangeAndStaysATarget) {
    auto config = std::make_shared<CubeConfig>();
    config->damagedZOffsetMin = GetParam().min;
    config->damagedZOffsetMax = GetParam().max;
    DestructionController& wall = MakeWall(1, 1, config);
    wall.Setup(95, progress);
    wall.ResetCubesTransformToRandomDefault();
    Cube& cube = CubeAt(wall, 0);
    const Vector3 before = cube.CachedTransform().Position();

    // Books 4 of 10, leaving 6, so the hit that follows finds a cube that is not doomed. It must
    // tilt and stay kinematic even though the force passed in is not zero.
    cube.PreDamage(4.0f);
    cube.TakeDamage({100.0f, 0.0f, 0.0f});
    Step(30);  // half a second: the tilt takes a quarter

    const Vector3 euler = cube.CachedTransform().EulerAngles();
    // Euler angles are read as 0 to 360, so a tilt of -30 arrives as 330 and is brought back by
    // 330 - 360 = -30 before it is compared with signed bounds.
    const float z = euler.z > 180.0f ? euler.z - 360.0f : euler.z;
    // The bounds may be authored either way round.
    EXPECT_GE(z, std::min(GetParam().min, GetParam().max) - 0.01f);
    EXPECT_LE(z, std::max(GetParam().min, GetParam().max) + 0.01f);
    // No turn may be reported as 0 or as 360; adding 360 and taking the remainder gives 0 for
    // both.
    EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_TRUE(cube.CanHitting());
    EXPECT_EQ(cube.GetSceneObject().Layer(), PhysicsLayers::ActiveCube);
    EXPECT_TRUE(cube.Body()->IsKinematic());
    EXPECT_EQ(cube.CachedTransform().Position(), before);
}

// Symmetric and Reversed contain zero and would accept a cube that never tilted. OneSided and
// Fixed exclude it, so they prove that a tilt takes place; Fixed also pins the exact angle.
INSTANTIATE_TEST_SUITE_P(Ranges, CubeTiltTest,
                         ::testing::Values(TiltCase{"Symmetric", -20.0f, 20.0f}, TiltCase{"OneSided", 5.0f, 10.0f},
                                           TiltCase{"Fixed", -30.0f, -30.0f}, TiltCase{"Reversed", 12.0f, -12.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CubeTest, ResetDataMakesADoomedLooseCubeIntactAgain) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    KnockLoose(cube);
    // Lets the cube fall for a moment, so the reset has to deal with a moving body. Its position
    // is not checked here, because putting cubes back in place is tested on the wall's reset.
    Step(3);

    cube.ResetData();

    EXPECT_FLOAT_EQ(cube.Health(), cube.DefaultHealth());
    EXPECT_TRUE(cube.CanHitting());
    EXPECT_EQ(cube.GetSceneObject().Layer(), PhysicsLayers::ActiveCube);
    EXPECT_TRUE(cube.Body()->IsKinematic());
}

// The question is asked of the type, so no wall or cube has to be built.
TEST_F(CubeTest, ACubeDoesNotAskForFrameCalls) {
    // A wall of thousands must cost nothing per frame.
    EXPECT_EQ(Veltra::FrameCallsOf<Cube>(), Veltra::NoFrameCalls);
}

}  // namespace
}  // namespace Ferrox::Testing
