// A projectile's launch, flight and arrival on a wall: booking at launch, the flight
// time, the explosion, the pushes and the trip back to the pool.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "destruction/PhysicsLayers.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;
using Weapons::Bullet;

// Fires projectiles at small walls and follows them from launch until they are back in the pool. A
// launch picks its target along the ray, books the damage on the cubes in reach and settles the
// flight time; stepping the engine then brings the arrival, where booked cubes are knocked loose
// and an explosion leaves its own pool. Health can therefore be read right after Fire, while
// movement needs enough frames first, at 60 a second. Two parameter tables check the flight time
// and the push direction by themselves.
class BulletTest : public CombatFixture {};

TEST_F(BulletTest, ARayThatMeetsNothingFliesForItsLifetimeAndGoesBackWithoutAnExplosion) {
    DestructionController& wall = MakePlayedWall(3, 3);
    Pooler();
    // Taken before Fire, because a bullet in flight is missing from the idle count.
    const std::size_t idleBullets = Idle(BulletKind);

    // The rows of the 3 x 3 wall stand at y = 0 to 2, so a ray along y = 10 passes over it.
    Bullet& bullet = Fire({-5.0f, 10.0f, 0.0f}, Vector3::Right(), 10.0f, 2.0f);

    EXPECT_FLOAT_EQ(bullet.FlyTimeToTarget(), 2.0f);
    // 115 frames are about 1.92 s and 10 more make 2.08 s, so the two checks close in on the 2 s
    // lifetime from both sides.
    Step(115);
    EXPECT_TRUE(bullet.GetSceneObject().ActiveSelf()) << "still flying before 2 seconds";
    Step(10);
    EXPECT_FALSE(bullet.GetSceneObject().ActiveSelf());
    EXPECT_EQ(Idle(BulletKind), idleBullets);
    EXPECT_EQ(Idle(ExplosionKind), 1u) << "no explosion taken";
    for (std::size_t i = 0; i < wall.AllCubes().size(); ++i) EXPECT_EQ(CubeAt(wall, i).Health(), 10.0f);
}

TEST_F(BulletTest, DamageIsBookedAtLaunchAndShownOnArrival) {
    // A 5 x 5 wall; the ray along y = 2 meets the left column's cube (0, 2).
    DestructionController& wall = MakePlayedWall(5, 5);
    Bullet& bullet = Fire({-5.0f, 2.0f, 0.0f}, Vector3::Right(), 10.0f, 2.0f);
    Cube& centre = CubeAt(wall, 2);
    Cube& above = CubeAt(wall, 3);

    // The numbers fit damage * (radius - distance + 0.1) / radius: 10 * 2.1 / 2 = 10.5 at the
    // centre and 10 * 1.1 / 2 = 5.5 one cube up. The centre goes to -0.5, not clamped at zero, and
    // is doomed; the cube above keeps 4.5 and stays in the wall.
    EXPECT_FLOAT_EQ(centre.Health(), 10.0f - 10.5f) << "booked at launch";
    EXPECT_FLOAT_EQ(above.Health(), 10.0f - 5.5f);
    EXPECT_EQ(centre.GetSceneObject().Layer(), PhysicsLayers::FallingCube) << "doomed at once";
    EXPECT_TRUE(centre.Body()->IsKinematic()) << "but still in place";
    EXPECT_EQ(bullet.CollisionCubes().size(), 6u) << "(0, 1..3) and (1, 1..3); (0, 0) is 2 away";

    Step(35);  // 0.5 s flight

    EXPECT_FALSE(centre.Body()->IsKinematic()) << "knocked loose on arrival";
    EXPECT_TRUE(above.Body()->IsKinematic());
    EXPECT_FALSE(bullet.GetSceneObject().ActiveSelf()) << "back in the pool";
    // A bullet must go back with an empty list, or its next launch would begin with this flight's
    // cubes.
    EXPECT_TRUE(bullet.CollisionCubes().empty());
    EXPECT_EQ(Idle(ExplosionKind), 0u) << "the explosion is out";
    Step(40);
    EXPECT_EQ(Idle(ExplosionKind), 1u) << "and back after its playing time";
}

TEST_F(BulletTest, TheTargetingRaySeesTheWallsOwnActiveLayer) {
    auto layers = std::make_shared<CubeConfig>();
    // A ray cast against some other fixed layer would miss this cube, and the bullet would fly out
    // its lifetime with no cubes booked.
    layers->activeLayer.layerIndex = 12;
    layers->fallLayer.layerIndex = 13;
    DestructionController& wall = MakeWall(1, 1, layers);
    wall.Setup(95, progress);
    wall.ResetCubesTransformToRandomDefault();

    Bullet& bullet = Fire({-5.0f, 0.0f, 0.0f}, Vector3::Right(), 10.0f, 1.0f);

    EXPECT_EQ(bullet.CollisionCubes().size(), 1u);
    EXPECT_FLOAT_EQ(bullet.FlyTimeToTarget(), 0.5f);
}

TEST_F(BulletTest, ACubeBookedByTwoProjectilesIsPushedByEach) {
    DestructionController& wall = MakePlayedWall(1, 1);
    Cube& cube = CubeAt(wall, 0);
    int knockedLoose = 0;
    cube.HitCallback().Subscribe([&] { ++knockedLoose; });

    // Radius 0.5: the centre takes 5 * 1.2 = 6 from each; the second dooms it.
    Fire({-5.0f, 0.0f, 0.0f}, Vector3::Right(), 5.0f, 0.5f);
    // The first shot leaves 10 - 6 = 4 health, so the cube is still a target for this ray; the
    // second takes it to -2. This bullet starts nearer and lands first, after 0.3 s against 0.5 s,
    // and both land within the 40 frames.
    Fire({-3.0f, 0.0f, 0.0f}, Vector3::Right(), 5.0f, 0.5f);
    ASSERT_FALSE(cube.CanHitting());
    Step(40);

    // The callback counts knocks, not cubes: the later arrival still reports a hit on a cube that
    // is already loose.
    EXPECT_EQ(knockedLoose, 2);
}

struct FlightCase {
    const char* name;
    Vector3 from;
    Vector3 direction;
    float seconds;
};

class BulletFlightTest : public CombatFixture, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(BulletFlightTest, TheFlightTakesTheXYDistanceToTheCentreOverTheSpeed) {
    const FlightCase& c = GetParam();
    MakePlayedWall(1, 1);

    const Bullet& bullet = Fire(c.from, c.direction, 1.0f, 0.5f);

    // The tolerance is tight enough to tell the rules apart. Counting z = 0.4 would give 0.5016 s
    // instead of 0.5 s, and stopping at the near face from x = -10 would give about 0.95 s instead
    // of 1.00045 s.
    EXPECT_NEAR(bullet.FlyTimeToTarget(), c.seconds, 1e-5f);
}

// Speed 10; the one cube stands at the origin, one unit deep.
INSTANTIATE_TEST_SUITE_P(
    XYOnly, BulletFlightTest,
    ::testing::Values(FlightCase{"Straight", {-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.5f},
                      FlightCase{"OffThePlaneInZ", {-5.0f, 0.0f, 0.4f}, {1.0f, 0.0f, 0.0f}, 0.5f},
                      FlightCase{"Diagonal", {-3.0f, -4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}, 0.5f},
                      FlightCase{"ToTheCentreNotTheFace", {-10.0f, 0.3f, 0.0f}, {1.0f, 0.0f, 0.0f},
                                 std::sqrt(100.0f + 0.09f) / 10.0f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct PushCase {
    const char* name;
    Vector3 projectile;
    Vector3 cube;
    Vector3 flight;
    Vector3 expected;
};

class BulletPushTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(BulletPushTest, ACubeIsPushedAwayFromTheProjectileOrAlongTheFlightWhenThereIsNoAway) {
    const PushCase& c = GetParam();

    const Vector3 push = Bullet::PushDirection(c.projectile, c.cube, c.flight);

    // Normalising the zero vector between two equal positions could give NaN, so this is checked
    // ahead of the values.
    EXPECT_FALSE(std::isnan(push.x) || std::isnan(push.y) || std::isnan(push.z));
    EXPECT_NEAR(push.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(push.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(push.z, c.expected.z, 1e-6f);
}

// From (0, 0) to (3, 4) the length is 5, hence (0.6, 0.8). A projectile past the cube pushes it
// back against the flight, and on the very centre the flight (0, 2, 0) is used, scaled to length
// 1.
INSTANTIATE_TEST_SUITE_P(
    Directions, BulletPushTest,
    ::testing::Values(PushCase{"Away", {0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
                      PushCase{"BackwardsWhenOvershot", {2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                               {-1.0f, 0.0f, 0.0f}},
                      PushCase{"OnTheCentreAlongTheFlight", {1.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 0.0f},
                               {0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
