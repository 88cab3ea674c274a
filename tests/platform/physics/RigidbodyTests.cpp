// Bodies under gravity, forces, impulses, explosions, frozen rotation and the
// kinematic switch, stepped through the engine's fixed steps (1/60 s each).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PhysicsFixture.h"
#include "platform/math/MathMatchers.h"
#include "platform/physics/ForceMode.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using Testing::BodyKind;
using Testing::IsNearVector;

// Puts one body, or a small pile, into the fixture's scene, changes how it is driven, runs a known
// number of fixed steps and compares position, velocity and sleep state with values worked out by
// hand. Thirty steps are half a second, in which a body falls about 1.23 units and reaches a speed
// of about 4.9; many of the thresholds come from these two numbers. Impulses and direct velocity
// changes can be read at once, while plain forces show only after the next Step, so the order of
// reads and steps is part of what is tested. Tables of cases drive the tests in which only the
// inputs differ.
constexpr float StepSeconds = Time::DefaultFixedDeltaTime;

// Adds nothing to the fixture; it gives the single tests a suite name of their own, beside the
// suites driven by cases.
class RigidbodyTest : public Testing::PhysicsFixture {};

// ---------------------------------------------------------------- falling

struct FallCase {
    std::string name;
    bool kinematic;
    bool useGravity;
    // Whether the cube should move at all; it selects which of the two sets of checks runs.
    bool falls;
};

void PrintTo(const FallCase& testCase, std::ostream* out) { *out << testCase.name; }

class RigidbodyFallTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<FallCase> {};

TEST_P(RigidbodyFallTest, FallsOnlyWhenDynamicWithGravity) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f});
    // The cube is made dynamic and switched before the first step, so a kinematic case has had no
    // chance to pick up speed.
    BodyOf(cube).SetKinematic(GetParam().kinematic);
    BodyOf(cube).SetUseGravity(GetParam().useGravity);

    Step(30);
    if (GetParam().falls) {
        // Half a second of free fall: y = 5 - g t^2 / 2, to within the step's discretisation.
        EXPECT_NEAR(PositionOf(cube).y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
        // Half a second of gravity gives -9.81 * 0.5, about -4.9.
        EXPECT_LT(BodyOf(cube).Velocity().y, -4.0f);
    } else {
        // Compared exactly: a body that should not move may not drift even by a rounding error.
        EXPECT_EQ(PositionOf(cube), (Vector3{0.0f, 5.0f, 0.0f}));
        EXPECT_EQ(BodyOf(cube).Velocity(), Vector3::Zero());
    }
}

// Both flags in each combination; only the dynamic cube with gravity falls, so being kinematic
// wins over gravity.
INSTANTIATE_TEST_SUITE_P(Cases, RigidbodyFallTest,
                         ::testing::Values(FallCase{"Dynamic", false, true, true},
                                           FallCase{"Kinematic", true, true, false},
                                           FallCase{"DynamicWithoutGravity", false, false, false},
                                           FallCase{"KinematicWithoutGravity", true, false, false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RigidbodyTest, FallingCubeSettlesOnTheFloorAndSleeps) {
    MakeFloor(0.0f);
    SceneObject& cube = MakeBox("Cube", {0.0f, 3.0f, 0.0f});

    // Five seconds leave time to fall 2.5 units, come to rest and then stay still long enough to
    // fall asleep.
    Step(60 * 5);
    EXPECT_THAT(PositionOf(cube), IsNearVector(Vector3{0.0f, 0.5f, 0.0f}, 0.02f));
    EXPECT_THAT(cube.GetTransform().Rotation(), Testing::IsSameRotation(Quaternion::Identity(), 1.0f));
    EXPECT_TRUE(BodyOf(cube).IsSleeping());

    // Waking takes effect at once, with no step before the check.
    BodyOf(cube).WakeUp();
    EXPECT_FALSE(BodyOf(cube).IsSleeping());
}

TEST_F(RigidbodyTest, BodyWithoutColliderIsInert) {
    SceneObject& object = MainScene().CreateObject("Loose");
    object.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    Rigidbody& body = object.AddComponent<Rigidbody>();
    // An impulse would normally change the velocity at once. Without a collider there is nothing
    // in the simulation to push, and gravity does not act either.
    body.AddForce({100.0f, 0.0f, 0.0f}, ForceMode::Impulse);

    Step(30);
    EXPECT_EQ(PositionOf(object), (Vector3{0.0f, 5.0f, 0.0f}));
    EXPECT_EQ(body.GetCollider(), nullptr);
    // A body without a collider counts as sleeping, so code waiting for bodies to settle is not
    // held up by it.
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(Physics().ColliderCount(), 0u);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsADynamicBody) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f});
    // Without this, gravity would pull the cube away from the place it is set to during the very
    // step that is checked.
    BodyOf(cube).SetUseGravity(false);
    // The body has to have been simulated once, so that the later move is a change to a running
    // body and not its starting position.
    Step();

    cube.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    Step();
    EXPECT_THAT(PositionOf(cube), IsNearVector(Vector3{3.0f, 1.0f, 0.0f}, 1e-5f));
}

// ---------------------------------------------------------------- kinematic switch

TEST_F(RigidbodyTest, KinematicBodyStartsFallingWhenMadeDynamic) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f}, BodyKind::Kinematic);
    Step(30);
    // Asserted exactly: half a second as a kinematic body must leave it where it was before the
    // switch is tried.
    ASSERT_EQ(PositionOf(cube).y, 5.0f);

    BodyOf(cube).SetKinematic(false);
    // The same half second now drops the cube to about 3.77, under the limit of 4.
    Step(30);
    EXPECT_LT(PositionOf(cube).y, 4.0f);
    EXPECT_LT(BodyOf(cube).Velocity().y, -4.0f);
}

TEST_F(RigidbodyTest, DynamicBodyStopsWhereItIsWhenMadeKinematic) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f});
    Step(30);
    const Vector3 stoppedAt = PositionOf(cube);

    BodyOf(cube).SetKinematic(true);
    Step(30);
    EXPECT_THAT(PositionOf(cube), IsNearVector(stoppedAt, 1e-5f));
    // The cube was falling at about 4.9 when it was switched; that speed must be dropped and not
    // kept for later.
    EXPECT_EQ(BodyOf(cube).Velocity(), Vector3::Zero());
    EXPECT_TRUE(BodyOf(cube).IsSleeping());
}

// A frozen body holds still until one of these thaws it; then it falls from rest.
struct ThawCase {
    std::string name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*thaw)(Rigidbody&);
};

void PrintTo(const ThawCase& testCase, std::ostream* out) { *out << testCase.name; }

class RigidbodyThawTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<ThawCase> {};

TEST_P(RigidbodyThawTest, AFrozenBodyHoldsStillAsADynamicBodyUntilThawed) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f});
    // The cube is already falling when it is frozen, so freezing has to stop real motion.
    Step(30);
    const Vector3 frozenAt = PositionOf(cube);

    BodyOf(cube).Freeze();
    Step(30);
    EXPECT_THAT(PositionOf(cube), IsNearVector(frozenAt, 1e-5f));
    EXPECT_TRUE(BodyOf(cube).IsFrozen());
    // Freezing is a state apart from being kinematic: the body stands still and sleeps but still
    // reports itself as dynamic.
    EXPECT_FALSE(BodyOf(cube).IsKinematic());
    EXPECT_TRUE(BodyOf(cube).IsSleeping());
    EXPECT_EQ(BodyOf(cube).Velocity(), Vector3::Zero());

    GetParam().thaw(BodyOf(cube));
    // Checked before any step, so the call itself must thaw the body.
    EXPECT_FALSE(BodyOf(cube).IsFrozen());
    Step(30);
    // A fall from rest covers about 1.23 units in 30 steps, so one unit is a sure sign of gravity
    // at work again.
    EXPECT_LT(PositionOf(cube).y, frozenAt.y - 1.0f);
}

// The force pushes sideways, so in that case the fall comes from gravity alone. Making the body
// non-kinematic thaws it even though it was not kinematic to begin with.
INSTANTIATE_TEST_SUITE_P(Thaws, RigidbodyThawTest,
                         ::testing::Values(ThawCase{"WakeUp", [](Rigidbody& body) { body.WakeUp(); }},
                                           ThawCase{"Force",
                                                    [](Rigidbody& body) {
                                                        body.AddForce({1.0f, 0.0f, 0.0f});
                                                    }},
                                           ThawCase{"Velocity",
                                                    [](Rigidbody& body) {
                                                        body.SetVelocity({0.0f, -1.0f, 0.0f});
                                                    }},
                                           ThawCase{"NotKinematic", [](Rigidbody& body) { body.SetKinematic(false); }}),
                         [](const ::testing::TestParamInfo<ThawCase>& param) { return param.param.name; });

TEST_F(RigidbodyTest, FreezingAKinematicBodyDoesNothing) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f}, BodyKind::Kinematic);
    BodyOf(cube).Freeze();
    // This check carries the test: the switch to dynamic below would also thaw a frozen body, so
    // the fall alone could not tell that the freeze had been ignored.
    EXPECT_FALSE(BodyOf(cube).IsFrozen());
    BodyOf(cube).SetKinematic(false);
    Step(30);
    EXPECT_LT(PositionOf(cube).y, 4.0f);
}

TEST_F(RigidbodyTest, KinematicBodyAddedBeforeItsColliderIsKinematic) {
    // The order a cube is built in: body first, then its collider.
    SceneObject& cube = MainScene().CreateObject("Cube");
    cube.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    // There is no collider yet, so the setting must be kept in the body and applied when the
    // collider arrives.
    cube.AddComponent<Rigidbody>().SetKinematic(true);
    cube.AddComponent<BoxCollider>();
    Step(30);
    EXPECT_EQ(PositionOf(cube).y, 5.0f);

    // And a body added to a static collider makes it move.
    SceneObject& later = MakeBox("Later", {3.0f, 5.0f, 0.0f}, BodyKind::Static);
    // The collider is already in the simulation as a static one; the new body must take it over
    // and turn it dynamic.
    later.AddComponent<Rigidbody>();
    Step(30);
    EXPECT_LT(PositionOf(later).y, 4.0f);
}

TEST_F(RigidbodyTest, DestroyingTheBodyLeavesAStaticCollider) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 5.0f, 0.0f});
    Step(10);
    Object::Destroy(BodyOf(cube));
    // Destruction is carried out by this step, so the resting place is read after it and not
    // before.
    Step();
    const Vector3 stoppedAt = PositionOf(cube);

    Step(30);
    // Exact equality: a collider left without a body is static and may not move at all, whatever
    // speed the body had.
    EXPECT_EQ(PositionOf(cube), stoppedAt);
    // Only the body goes. The collider stays in the simulation and no longer refers to a body.
    EXPECT_TRUE(ColliderOf(cube).IsSimulated());
    EXPECT_EQ(ColliderOf(cube).AttachedRigidbody(), nullptr);
}

// The body keeps the collider it found, so the collider going and another coming must
// reach it: it reads no velocity from a collider that has left, and moves the new one.
TEST_F(RigidbodyTest, ABodyFollowsItsColliderBeingReplaced) {
    SceneObject& cube = MakeBox("Cube", {0.0f, 20.0f, 0.0f});
    Rigidbody& body = BodyOf(cube);
    Step(10);
    ASSERT_EQ(body.GetCollider(), &ColliderOf(cube));
    // The body must have a speed here, so that the zero read after the collider has gone means
    // something.
    ASSERT_LT(body.Velocity().y, 0.0f);

    Object::Destroy(ColliderOf(cube));
    Step();
    EXPECT_EQ(body.GetCollider(), nullptr);
    // The velocity lives with the simulated collider, so without one the body reports zero and not
    // the last speed it had.
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    const float stoppedAt = PositionOf(cube).y;

    BoxCollider& next = cube.AddComponent<BoxCollider>();
    Step(10);
    // The link must hold from both ends: the body finds the new collider and the collider names
    // the body.
    EXPECT_EQ(body.GetCollider(), &next);
    EXPECT_EQ(next.AttachedRigidbody(), &body);
    EXPECT_LT(body.Velocity().y, 0.0f);
    EXPECT_LT(PositionOf(cube).y, stoppedAt);
}

TEST_F(RigidbodyTest, SleepingBodyWakesWhenWhatItRestsOnGoes) {
    SceneObject& table = MakeBox("Table", {0.0f, 0.0f, 0.0f}, BodyKind::Kinematic, {4.0f, 1.0f, 4.0f});
    // The table's top is at y = 0.5, so the cube starts in contact with it and has the four
    // seconds to fall asleep.
    SceneObject& cube = MakeBox("Cube", {0.0f, 1.0f, 0.0f});
    Step(60 * 4);
    ASSERT_TRUE(BodyOf(cube).IsSleeping());

    table.SetActive(false);
    // A sleeping body is not moved by the simulation, so the cube can fall only if the table's
    // going wakes it. From y = 1 it drops to about -0.25.
    Step(30);
    EXPECT_LT(PositionOf(cube).y, 0.0f);
}

// ---------------------------------------------------------------- forces

struct ForceCase {
    std::string name;
    ForceMode mode;
    // Velocity along x at once, after one step and after another.
    float atOnce;
    // Read together with the next field: equal values mean that the push acted in one step and was
    // not applied again.
    float afterOneStep;
    float afterTwoSteps;
};

void PrintTo(const ForceCase& testCase, std::ostream* out) { *out << testCase.name; }

class RigidbodyForceTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForceTest, ChangesVelocityByTheLawOfItsMode) {
    SceneObject& cube = MakeBox("Cube", Vector3::Zero());
    Rigidbody& body = BodyOf(cube);
    body.SetUseGravity(false);
    // A mass other than 1 shows that the push is divided by mass; with a mass of 1 a mode that
    // ignores mass would pass as well.
    body.SetMass(2.0f);
    Step();  // the body has been simulated before: forces are not a first-step effect

    body.AddForce({12.0f, 0.0f, 0.0f}, GetParam().mode);
    // Read before any step, this separates the modes: an impulse has already given 12 / 2 = 6,
    // while a force has done nothing yet.
    EXPECT_NEAR(body.Velocity().x, GetParam().atOnce, 1e-5f);
    Step();
    // A force of 12 on a mass of 2 over 1/60 s adds 0.1. The impulse stays at 6, as nothing slows
    // the body.
    EXPECT_NEAR(body.Velocity().x, GetParam().afterOneStep, 1e-5f);
    Step();
    EXPECT_NEAR(body.Velocity().x, GetParam().afterTwoSteps, 1e-5f);
    EXPECT_EQ(body.Velocity().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidbodyForceTest,
                         ::testing::Values(
                             // F / m * dt, for the coming step only.
                             ForceCase{"Force", ForceMode::Force, 0.0f, 12.0f / 2.0f * StepSeconds,
                                       12.0f / 2.0f * StepSeconds},
                             // J / m, at once.
                             ForceCase{"Impulse", ForceMode::Impulse, 6.0f, 6.0f, 6.0f}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RigidbodyTest, ForcesAddedBeforeAStepAddUp) {
    SceneObject& cube = MakeBox("Cube", Vector3::Zero());
    BodyOf(cube).SetUseGravity(false);
    BodyOf(cube).AddForce({3.0f, 0.0f, 0.0f});
    BodyOf(cube).AddForce({0.0f, 6.0f, 0.0f});
    Step();
    // With the default mass of 1 the expected velocity is (0.05, 0.1, 0). A second force that
    // replaced the first would leave x at zero.
    EXPECT_THAT(BodyOf(cube).Velocity(), IsNearVector(Vector3{3.0f, 6.0f, 0.0f} * StepSeconds, 1e-6f));
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForces) {
    SceneObject& cube = MakeBox("Cube", Vector3::Zero(), BodyKind::Kinematic);
    // Both modes are tried, since one acts at once and the other waits for the step.
    BodyOf(cube).AddForce({100.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    BodyOf(cube).AddForce({100.0f, 0.0f, 0.0f});
    Step(10);
    EXPECT_EQ(PositionOf(cube), Vector3::Zero());
}

TEST_F(RigidbodyTest, ForceWakesASleepingBody) {
    MakeFloor(0.0f);
    SceneObject& cube = MakeBox("Cube", {0.0f, 0.5f, 0.0f});
    Step(60 * 4);
    ASSERT_TRUE(BodyOf(cube).IsSleeping());

    // Gives the cube an upward speed of 5. In 10 steps, a sixth of a second, it climbs by about
    // 0.7 from 0.5, past the limit of 0.9.
    BodyOf(cube).AddForce({0.0f, 5.0f, 0.0f}, ForceMode::Impulse);
    Step(10);
    EXPECT_GT(PositionOf(cube).y, 0.9f);
}

TEST_F(RigidbodyTest, NonPositiveMassIsRefusedWithAWarning) {
    SceneObject& cube = MakeBox("Cube", Vector3::Zero());
    // Created just before the call under test, so messages from building the scene are not among
    // those compared.
    Testing::LogCapture log;
    BodyOf(cube).SetMass(0.0f);
    // The refused value leaves the default mass in place.
    EXPECT_EQ(BodyOf(cube).Mass(), 1.0f);
    EXPECT_THAT(log.Messages(LogType::Warning),
                ::testing::ElementsAre(::testing::HasSubstr("rigid body on 'Cube' cannot have mass 0")));
}

// ---------------------------------------------------------------- explosions

struct ExplosionCase {
    std::string name;
    Vector3 body;
    // Lowers the point the push comes from, which tilts the push upwards without changing its
    // strength.
    float upwardsModifier;
    Vector3 expectedVelocity;
};

void PrintTo(const ExplosionCase& testCase, std::ostream* out) { *out << testCase.name; }

class RigidbodyExplosionTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<ExplosionCase> {};

// For a body at distance 2 the strength is 100 * (1 - 2 / 5) = 60, and the mass of 2 makes that a
// speed of 30. At distance 3 it is 40, giving 20. At the radius of 5 and beyond it is zero and
// must not turn negative, which would pull the body in. With the upwards modifier the falloff
// still uses the true distance of 2; only the direction comes from the lowered point.
TEST_P(RigidbodyExplosionTest, PushesAwayWithLinearFalloff) {
    SceneObject& cube = MakeBox("Cube", GetParam().body);
    BodyOf(cube).SetUseGravity(false);
    BodyOf(cube).SetMass(2.0f);
    // An impulse shows the push at once, without a step.
    BodyOf(cube).AddExplosionForce(100.0f, Vector3::Zero(), 5.0f, GetParam().upwardsModifier, ForceMode::Impulse);
    EXPECT_THAT(BodyOf(cube).Velocity(), IsNearVector(GetParam().expectedVelocity, 1e-4f));
}

// strength = 100 * (1 - d / 5); velocity = strength / 2 along the push.
INSTANTIATE_TEST_SUITE_P(Cases, RigidbodyExplosionTest,
                         ::testing::Values(ExplosionCase{"Near", {2.0f, 0.0f, 0.0f}, 0.0f, {30.0f, 0.0f, 0.0f}},
                                           ExplosionCase{
                                               "FartherIsWeaker", {0.0f, -3.0f, 0.0f}, 0.0f, {0.0f, -20.0f, 0.0f}},
                                           ExplosionCase{"AtTheRadius", {5.0f, 0.0f, 0.0f}, 0.0f, Vector3::Zero()},
                                           ExplosionCase{"BeyondTheRadius", {6.0f, 0.0f, 0.0f}, 0.0f, Vector3::Zero()},
                                           // The push comes from (0, -2, 0): along (2, 2, 0), still with strength 60.
                                           ExplosionCase{"UpwardsModifierLifts",
                                                         {2.0f, 0.0f, 0.0f},
                                                         2.0f,
                                                         Vector3{1.0f, 1.0f, 0.0f}.Normalized() * 30.0f}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RigidbodyTest, ExplosionForceIsAForceForOneStep) {
    SceneObject& cube = MakeBox("Cube", {2.0f, 0.0f, 0.0f});
    BodyOf(cube).SetUseGravity(false);
    BodyOf(cube).AddExplosionForce(100.0f, Vector3::Zero(), 5.0f);
    // The mode is left at its default, which acts as a force: nothing changes until the step, and
    // then a strength of 60 on a mass of 1 adds 60 / 60 = 1.
    EXPECT_EQ(BodyOf(cube).Velocity(), Vector3::Zero());
    Step();
    EXPECT_NEAR(BodyOf(cube).Velocity().x, 60.0f * StepSeconds, 1e-4f);
}

// ---------------------------------------------------------------- frozen rotation

struct FreezeCase {
    std::string name;
    RigidbodyConstraints constraints;
    // Whether the tumble should show. The slope tilts about Z only, so Z is the axis about which
    // it turns the cube.
    bool turnsAboutZ;
};

void PrintTo(const FreezeCase& testCase, std::ostream* out) { *out << testCase.name; }

class RigidbodyFreezeTest : public Testing::PhysicsFixture, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(RigidbodyFreezeTest, FrozenAxesKeepTheirAngle) {
    // A cube dropped corner-first onto a slope tilted about Z tumbles about Z.
    SceneObject& slope = MakeBox("Slope", Vector3::Zero(), BodyKind::Static, {20.0f, 1.0f, 20.0f});
    // The slope rises to one side, so the cube's lower edge on that side touches first and the
    // contact turns the cube about Z.
    slope.GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 30.0f));
    SceneObject& cube = MakeBox("Cube", {0.0f, 2.0f, 0.0f});
    BodyOf(cube).SetConstraints(GetParam().constraints);

    Step(60);
    const Quaternion rotation = cube.GetTransform().Rotation();
    // Frozen X and Y keep the cube facing forward, whatever Z does.
    if (HasConstraint(GetParam().constraints,
                      RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY)) {
        // Turning about Z leaves the forward axis where it is, so any tilt about X or Y shows here
        // while the free Z axis does not disturb the check.
        EXPECT_THAT(rotation * Vector3::Forward(), IsNearVector(Vector3::Forward(), 1e-3f));
    }
    if (GetParam().turnsAboutZ) {
        // This measures the whole rotation in degrees; five is far more than the contact alone
        // would give a cube that cannot turn.
        EXPECT_GT(Quaternion::Angle(rotation, Quaternion::Identity()), 5.0f);
    } else {
        // With only Z frozen the cube could still turn about X and Y, but this slope gives it no
        // cause to, so no rotation at all is expected.
        EXPECT_THAT(rotation, Testing::IsSameRotation(Quaternion::Identity(), 0.1f));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidbodyFreezeTest,
    ::testing::Values(FreezeCase{"Free", RigidbodyConstraints::None, true},
                      FreezeCase{"FrozenXY",
                                 RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY, true},
                      FreezeCase{"FrozenZ", RigidbodyConstraints::FreezeRotationZ, false},
                      FreezeCase{"FrozenAll", RigidbodyConstraints::FreezeRotation, false}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(RigidbodyTest, FrozenAxesRefuseAngularVelocitySetByHand) {
    SceneObject& cube = MakeBox("Cube", Vector3::Zero());
    BodyOf(cube).SetUseGravity(false);
    BodyOf(cube).FreezeRotation(true, true, false);
    BodyOf(cube).SetAngularVelocity({1.0f, 2.0f, 3.0f});
    // The frozen parts are removed when the velocity is set, not at the next step: (1, 2, 3)
    // becomes (0, 0, 3).
    EXPECT_EQ(BodyOf(cube).AngularVelocity(), (Vector3{0.0f, 0.0f, 3.0f}));
    EXPECT_EQ(BodyOf(cube).Constraints(),
              RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
}

// ---------------------------------------------------------------- determinism

TEST_F(RigidbodyTest, SameSceneGivesTheSamePilesAfterARestart) {
    // Builds the floor and the pile from nothing and returns the final positions, so both runs go
    // through the same calls in the same order. The object pointers do not outlive the call, which
    // matters because the scene is restarted in between.
    auto run = [this] {
        MakeFloor(0.0f);
        std::vector<SceneObject*> cubes;
        // The cubes are 1.1 apart in height, so none overlap at the start, and the small shifts in
        // x and z make them land off centre. Cube 4, for instance, starts at (0.3, 5.4, 0). An
        // uneven pile has many contacts, where a change in the order of solving would show.
        for (int i = 0; i < 20; ++i)
            cubes.push_back(&MakeBox("Cube", {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                                              0.1f * static_cast<float>(i % 2)}));
        Step(120);
        std::vector<Vector3> positions;
        for (SceneObject* cube : cubes) positions.push_back(PositionOf(*cube));
        return positions;
    };
    const std::vector<Vector3> first = run();
    // The second run must start from a fresh simulation; otherwise it would add a second floor and
    // pile to the first.
    Restart();
    // No tolerance is given: the same calls must lead to equal positions, not merely close ones.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace Veltra
