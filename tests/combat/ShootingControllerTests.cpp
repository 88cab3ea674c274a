// The shooting controller: its firing cadence, which arm fires when (one by one, or in
// pairs one frame apart), where a projectile starts and which way it faces, sleeves, and
// aiming that turns only the pitch.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/MechaFixture.h"
#include "combat/PlayerAnimatorController.h"
#include "combat/PlayerShootingBimanalController.h"
#include "combat/WeaponSleeve.h"
#include "destruction/PhysicsLayers.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace Ferrox::Testing {
namespace {

using ObjectPool::PooledObjectType;
using Veltra::Quaternion;
using Veltra::Vector3;
using Weapons::PlayerShootingBimanalController;
using Weapons::PlayerShootingController;

// Reaches the controller's placing step.
class PlacingController final : public PlayerShootingController {
public:
    using PlayerShootingController::SetProjectileTransform;
};

// Assembles a mecha by hand instead of loading one, so each test chooses the controller type, the
// ejection ports and the muzzle's distance from the wall's plane. Build does the wiring in the
// order the parts need: rig, animation, settings, then the controller's Setup. Tests set the
// interval, start the firing, step frames, and read the outcome from the callback count and from
// the projectiles found in flight. The two muzzles stand at different heights, which is how a
// projectile is traced back to its arm.
class ShootingTest : public MechaFixture {
protected:
    static constexpr float LeftMuzzleY = 1.0f;
    static constexpr float RightMuzzleY = 2.0f;

    // A bare mecha at the spawn point, turned to the wall as the loader turns one: an aim
    // anchor, a weapon per arm with its muzzle (the left one lower) and ejection port.
    template <typename Controller>
    Controller& Build(bool withSleeves = true, float muzzleZ = 0.0f) {
        Veltra::SceneObject& root = GetWorld().CreateObject("Mecha", spawn);
        // The turn takes the model's +z to world +x, towards the wall, and its +x to world -z.
        root.GetTransform().SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto& controller = root.AddComponent<Controller>();
        Weapons::MechaRig& rig = controller.shootingSettings.rig;
        rig.weaponAimAnchor = GetWorld().CreateObject("Anchor", &root);
        for (int arm = 0; arm < 2; ++arm) {
            Veltra::SceneObject& weapon = GetWorld().CreateObject("Weapon", &root);
            // World y of the muzzle: the spawn point stands at y = -0.5.
            weapon.GetTransform().SetLocalPosition({0.0f, (arm == 0 ? LeftMuzzleY : RightMuzzleY) + 0.5f, 0.0f});
            rig.weaponsByArm[arm] = weapon;
            // The sign of local x is flipped because of the turn: a muzzleZ of 2 becomes local x
            // -2, which lands at world z +2. The muzzle sits one unit ahead of its weapon, so
            // pitching the weapon also moves it.
            Veltra::SceneObject& muzzle = GetWorld().CreateObject("Muzzle", &weapon);
            // Local z is along the wall (x); world z comes from local x after the turn.
            muzzle.GetTransform().SetLocalPosition({-muzzleZ, 0.0f, 1.0f});
            rig.projectileAnchorsByArm[arm] = muzzle;
            // Without sleeves the port entries stay unset, which is how the controller is told
            // that the weapon has none.
            if (withSleeves) rig.sleeveAnchorsByArm[arm] = GetWorld().CreateObject("Port", &weapon);
        }
        auto& animator = root.AddComponent<Veltra::Animator>();
        animation_ = &root.AddComponent<Weapons::PlayerAnimatorController>();
        animation_->animator = animator;
        // The animation is set up before the controller's Setup receives it.
        animation_->Setup();
        controller.shootingSettings.bulletType = PooledObjectType::MinigunBullet01;
        controller.shootingSettings.sleeveObjectType = PooledObjectType::MinigunSleeve01;
        controller.Setup(*animation_, {100, 1.0f, 0.5f});
        // Counts firings as the rest of the game hears of them, apart from the controller's own
        // ShootNumber.
        controller.ShootCallback().Subscribe([this] { ++callbacks; });
        return controller;
    }

    // "L" or "R" for each projectile launched since the last call, "-" for none.
    std::string NewShots() {
        std::string shots;
        for (Weapons::Bullet* bullet : Flying(PooledObjectType::MinigunBullet01)) {
            // insert reports false for a projectile already noted, so each is told once.
            // Projectiles are known by address, so one that went back to the pool and was launched
            // again would not count as new.
            if (!seen_.insert(bullet).second) continue;
            // Works after the projectile has flown on, since a level shot keeps its muzzle's
            // height: near 1 is the left arm, otherwise it is the right one at 2.
            shots += std::abs(bullet->GetTransform().Position().y - LeftMuzzleY) < 0.01f ? "L" : "R";
        }
        return shots.empty() ? "-" : shots;
    }

    int callbacks = 0;

private:
    Weapons::PlayerAnimatorController* animation_ = nullptr;
    // Kept between calls, so that NewShots can leave out what it has already told.
    std::set<Weapons::Bullet*> seen_;
};

// --- cadence

struct CadenceCase {
    const char* name;
    float timeBetweenShoot;
    float frameSeconds;
    int frames;
    // Expected after all the frames, both in callbacks and in ShootNumber.
    int firings;
};

class ShootingCadenceTest : public ShootingTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(ShootingCadenceTest, FiresAtMostOncePerFrameAndCountsTheIntervalFromTheLastFiring) {
    const CadenceCase& c = GetParam();
    auto& controller = Build<PlayerShootingController>(false);
    controller.shootingSettings.timeBetweenShoot = c.timeBetweenShoot;
    // The interval is set first, so it already holds for the first firing.
    controller.StartShoot();
    Step(c.frames, c.frameSeconds);
    EXPECT_EQ(callbacks, c.firings);
    EXPECT_EQ(controller.ShootNumber(), c.firings);
}

// A step of 1/60 s holds the 0.001 s interval more than sixteen times over, yet gives one firing,
// so ten frames give ten. The last case runs for 1 s against an interval of 5 s and expects none:
// the first firing also waits for a full interval.
INSTANTIATE_TEST_SUITE_P(Intervals, ShootingCadenceTest,
                         ::testing::Values(CadenceCase{"ZeroInterval", 0.0f, 1.0f / 60.0f, 10, 10},
                                           CadenceCase{"ShorterThanAFrame", 0.001f, 1.0f / 60.0f, 10, 10},
                                           // 0.3, 0.6, 0.9: measured from the firing frame, not accumulated
                                           // (which would give 0.25, 0.5, 0.75, 1.0).
                                           CadenceCase{"LongerThanAFrame", 0.25f, 0.1f, 10, 3},
                                           CadenceCase{"LongerThanTheWholeRun", 5.0f, 0.1f, 10, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ShootingTest, NothingFiresWithoutTheTouchAndStoppingEndsTheFiring) {
    auto& controller = Build<PlayerShootingController>(false);
    controller.shootingSettings.timeBetweenShoot = 0.0f;
    // With a zero interval any frame could fire, so three quiet frames show that the touch alone
    // is missing.
    Step(3);
    EXPECT_EQ(callbacks, 0);
    controller.StartShoot();
    Step(2);
    controller.StopShoot();
    Step(3);
    // Two frames with the touch down gave two firings, and the three after the stop added none.
    EXPECT_EQ(callbacks, 2);
}

// --- arms

struct ArmsCase {
    const char* name;
    // Chooses the controller that fires in pairs over the one that fires a single arm at a time.
    bool twoArmed;
    float timeBetweenShoot;
    // Per frame of 0.1 s: the arms that fired in it.
    std::vector<std::string> shots;
    // ShootCallback raises after each frame.
    std::vector<int> callbacks;
};

class ShootingArmsTest : public ShootingTest, public ::testing::WithParamInterface<ArmsCase> {};

TEST_P(ShootingArmsTest, ArmsFireInTheirOrderAndEachFiringCostsOneCallback) {
    const ArmsCase& c = GetParam();
    // The branches build different types, so one is cast to the shared base to give the
    // conditional a common type. Only the chosen branch runs, so a single mecha is built.
    PlayerShootingController& controller =
        c.twoArmed ? static_cast<PlayerShootingController&>(Build<PlayerShootingBimanalController>(false))
                   : Build<PlayerShootingController>(false);
    controller.shootingSettings.timeBetweenShoot = c.timeBetweenShoot;
    controller.StartShoot();
    for (std::size_t frame = 0; frame < c.shots.size(); ++frame) {
        // One frame at a time, so that each shot can be tied to the frame it left in.
        Step(1, 0.1f);
        EXPECT_EQ(NewShots(), c.shots[frame]) << "frame " << frame + 1;
        EXPECT_EQ(callbacks, c.callbacks[frame]) << "frame " << frame + 1;
    }
}

// In the pair case 0.1 s is short of 0.15 s, so nothing leaves; at 0.2 s the left arm fires, and
// at 0.3 s the right one, together with the callback. The next left shot comes at 0.4 s, which is
// 0.2 s after the last left shot but only 0.1 s after the right one, so the interval runs from the
// pair's first shot.
INSTANTIATE_TEST_SUITE_P(
    Arms, ShootingArmsTest,
    ::testing::Values(ArmsCase{"OneArmAtATimeRightFirst", false, 0.0f, {"R", "L", "R", "L"}, {1, 2, 3, 4}},
                      // Pairs every 0.2 s from 0.2 s on: left, then right a frame later, one callback per pair.
                      ArmsCase{"TwoArmsAPairAFrameApart", true, 0.15f, {"-", "L", "R", "L", "R"}, {0, 0, 1, 1, 2}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ShootingTest, APairCutShortByTheMechasDestructionFiresNeitherTheSecondShotNorTheCallback) {
    auto& controller = Build<PlayerShootingBimanalController>(false);
    controller.shootingSettings.timeBetweenShoot = 0.25f;
    controller.StartShoot();
    // One frame of 0.3 s passes the 0.25 s interval at once, so the first shot of the pair leaves
    // and the second is still due in the next frame.
    Step(1, 0.3f);
    EXPECT_EQ(NewShots(), "L");
    // Destroyed between the two shots: the pending one belongs to the mecha and has to end with
    // it.
    Veltra::Object::DestroyImmediate(controller.GetSceneObject());
    Step(2);
    EXPECT_EQ(NewShots(), "-");
    // The callback comes with the second shot, so half a pair raises none.
    EXPECT_EQ(callbacks, 0);
}

// --- sleeves

struct SleeveCase {
    const char* name;
    bool withPorts;
    // One sleeve per firing where there are ports, none otherwise.
    std::size_t sleevesAfterThreeFirings;
};

class ShootingSleeveTest : public ShootingTest, public ::testing::WithParamInterface<SleeveCase> {};

TEST_P(ShootingSleeveTest, ASleeveLeavesEachPortAndAWeaponWithoutPortsFiresWithoutThem) {
    const SleeveCase& c = GetParam();
    auto& controller = Build<PlayerShootingController>(c.withPorts);
    controller.shootingSettings.timeBetweenShoot = 0.0f;
    controller.StartShoot();
    // Three frames at a zero interval are three firings, each by one arm.
    Step(3);
    controller.StopShoot();
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(Out(PooledObjectType::MinigunSleeve01), c.sleevesAfterThreeFirings);
    Step(150);  // 2.5 s: past the sleeves' time
    EXPECT_EQ(Out(PooledObjectType::MinigunSleeve01), 0u) << "back in the pool";
}

INSTANTIATE_TEST_SUITE_P(Sleeves, ShootingSleeveTest,
                         ::testing::Values(SleeveCase{"WithEjectionPorts", true, 3},
                                           SleeveCase{"WithoutEjectionPorts", false, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ShootingTest, ASleeveIsOnALayerTheTargetingNeverSees) {
    auto& controller = Build<PlayerShootingController>(true);
    controller.shootingSettings.timeBetweenShoot = 0.0f;
    controller.StartShoot();
    Step();
    const ObjectPool::Pool* pool = ObjectPool::ObjectPooler::Instance().GetPool(PooledObjectType::MinigunSleeve01);
    // The pool must exist before its container is read on the next line.
    ASSERT_NE(pool, nullptr);
    // The first object in the pool will do, since the layer is expected to be the same for this
    // whole type.
    const Veltra::SceneObject& sleeve = pool->Container()->GetChild(0);
    EXPECT_EQ(sleeve.Layer(), Weapons::WeaponSleeve::Layer);
    // The mask of the sleeve's layer shares no bit with the mask that targeting uses, so a search
    // for targets passes over it.
    EXPECT_EQ(PhysicsLayers::MaskOf(sleeve.Layer()) & PhysicsLayers::ProjectileTargets, 0);
}

// --- placing and aiming

struct PlacingCase {
    const char* name;
    // World z of the muzzle; the wall's plane is at 0.
    float muzzleZ;
    // Turn about local x. Positive values point down and negative ones up, so -30 aims upwards.
    float pitchDegrees;
};

class ShootingPlacingTest : public ShootingTest, public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(ShootingPlacingTest, AProjectileStandsInTheWallsPlaneFacingTheMuzzlesPitch) {
    const PlacingCase& c = GetParam();
    auto& controller = Build<PlacingController>(false, c.muzzleZ);
    for (const auto& weapon : controller.shootingSettings.rig.weaponsByArm)
        weapon->GetTransform().SetLocalEulerAngles({c.pitchDegrees, 0.0f, 0.0f});
    Veltra::SceneObject& object = MainScene().CreateObject("Projectile");
    auto& projectile = object.AddComponent<Weapons::Bullet>();

    // Called directly, without firing, so the projectile is read exactly as it was placed and has
    // not yet flown.
    controller.SetProjectileTransform(projectile, ArmType::RightArm);

    // Index 1 is the right arm, the one passed above.
    const Vector3 muzzle = controller.shootingSettings.rig.projectileAnchorsByArm[1]->GetTransform().Position();
    // Guards the test itself: if the rig put the muzzle in the plane, a z of 0 below would prove
    // nothing in the cases that start off it.
    ASSERT_NEAR(muzzle.z, c.muzzleZ, 1e-4f) << "the rig puts the muzzle off the plane";
    const Vector3 position = projectile.GetTransform().Position();
    // Compared exactly, because z has to be set to 0 and not merely come out near it.
    EXPECT_EQ(position.z, 0.0f);
    EXPECT_NEAR(position.x, muzzle.x, 1e-5f);
    EXPECT_NEAR(position.y, muzzle.y, 1e-5f);
    const float pitch = c.pitchDegrees * Veltra::Mathf::Deg2Rad;
    const Vector3 forward = projectile.GetTransform().Forward();
    // For a pitch of -30 degrees the direction is (0.866, 0.5, 0), and for 20 degrees it is
    // (0.940, -0.342, 0).
    EXPECT_NEAR(forward.x, std::cos(pitch), 1e-5f);
    EXPECT_NEAR(forward.y, -std::sin(pitch), 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

// Covers a muzzle in the plane and on either side of it, with level, raised and lowered weapons,
// so neither the offset nor the pitch can hide a mistake in the other.
INSTANTIATE_TEST_SUITE_P(Muzzles, ShootingPlacingTest,
                         ::testing::Values(PlacingCase{"LevelInThePlane", 0.0f, 0.0f},
                                           PlacingCase{"LevelInFrontOfThePlane", -1.5f, 0.0f},
                                           PlacingCase{"AimedUpBehindThePlane", 2.0f, -30.0f},
                                           PlacingCase{"AimedDown", 0.7f, 20.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct AimCase {
    const char* name;
    // A position in the world, not a direction.
    Vector3 target;
};

class ShootingAimTest : public ShootingTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(ShootingAimTest, AimingTurnsOnlyThePitchAndBothWeaponsFollow) {
    auto& controller = Build<PlayerShootingController>(false);
    controller.WeaponLookAt(GetParam().target);

    const Veltra::Transform& anchor = controller.shootingSettings.rig.weaponAimAnchor->GetTransform();
    const Quaternion local = anchor.LocalRotation();
    // Only a turn about local x: no yaw, no roll.
    EXPECT_NEAR(local.y, 0.0f, 1e-5f);
    EXPECT_NEAR(local.z, 0.0f, 1e-5f);
    // The weapons are siblings of the anchor and not its children, so they follow only if the
    // controller copies the local rotation to each.
    for (const auto& weapon : controller.shootingSettings.rig.weaponsByArm)
        EXPECT_EQ(weapon->GetTransform().LocalRotation(), local);
    // The pitch points at the target: its height over its distance across the ground.
    const Vector3 from = anchor.Position();
    const Vector3 to = GetParam().target;
    // The ground distance counts z as well, so for the target at z = 4 the pitch is flatter than x
    // alone would make it, although the mecha does not turn sideways.
    const float expected = std::atan2(to.y - from.y, std::hypot(to.x - from.x, to.z - from.z));
    const Vector3 forward = anchor.Forward();
    // With no yaw the forward vector stays in the x-y plane, so its y over its x is the pitch.
    EXPECT_NEAR(std::atan2(forward.y, forward.x), expected, 1e-3f);
}

// The level target has y = -0.5, the height of the spawn point where the anchor stands, so its
// pitch is 0. The last target lies off the plane, where a full look-at would add a yaw.
INSTANTIATE_TEST_SUITE_P(Targets, ShootingAimTest,
                         ::testing::Values(AimCase{"Level", {10.0f, -0.5f, 0.0f}},
                                           AimCase{"Above", {0.0f, 12.0f, 0.0f}}, AimCase{"Below", {5.0f, -8.0f, 0.0f}},
                                           AimCase{"AboveAndOffThePlane", {3.0f, 6.0f, 4.0f}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
