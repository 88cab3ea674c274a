// The player and its loader: placing and swapping mechas, activation and reset, the
// ammunition each firing takes, and the direction a mecha at the spawn point fires in.

#include <cmath>

#include <gtest/gtest.h>

#include "combat/CombatNames.h"
#include "combat/MechaFixture.h"
#include "combat/PlayerAnimatorController.h"
#include "platform/render/ParticleSystem.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;
using Weapons::Player;

// Places mechas through the loader, sends them crosshair input over the bus and steps frames, then
// checks the ammunition, the firing state and the aim. A touch started on the bus makes the
// current mecha fire as frames pass, and each firing lowers the count that Ammo() reads. Changes
// to the record are made before Place, so that the mecha starts from them. The helpers add a load
// effect whose particles can be counted and a short way to the transform that carries the aim.
class PlayerTest : public MechaFixture {
protected:
    // Looked up at each call and not kept, so after a swap it gives the new mecha's anchor and not
    // that of the destroyed one.
    Veltra::Transform& AimAnchor() { return Shooting().shootingSettings.rig.weaponAimAnchor->GetTransform(); }

    Veltra::ParticleSystem& LoadEffect() {
        auto& effect = MainScene().CreateObject("LoadVfx").AddComponent<Veltra::ParticleSystem>();
        Veltra::ParticleSystem::Settings settings;
        // Five particles per burst, each living five seconds, so the number alive tells how often
        // the effect played: none is 0, once is 5, twice would be 10.
        settings.burstCount = 5;
        settings.startLifetime = {5.0f, 5.0f};
        effect.SetSettings(settings);
        loader->playerLoadVfx = effect;
        return effect;
    }
};

TEST_F(PlayerTest, LoadingTheCombinationAlreadyPlacedChangesNothing) {
    Veltra::ParticleSystem& effect = LoadEffect();
    Player& player = Place();
    player.Activate();
    bus->HandleCrosshairInputUpdate({0.0f, 20.0f, 0.0f});
    // Taken before the second Load: had the mecha been rebuilt, its anchor would be back at the
    // identity rotation.
    const Veltra::Quaternion aim = AimAnchor().LocalRotation();
    bus->HandleCrosshairInputStart();
    Step(30);
    const int ammo = Ammo();
    // Makes sure shots were really fired; with a full weapon, the later check could not tell an
    // untouched count from a refilled one.
    ASSERT_LT(ammo, 25);

    loader->Load(MechaType::Small, WeaponType::Minigun);

    EXPECT_EQ(loader->CurrentPlayer(), &player);
    EXPECT_EQ(Ammo(), ammo);
    EXPECT_TRUE(Shooting().IsShooting()) << "still subscribed and firing";
    EXPECT_EQ(AimAnchor().LocalRotation(), aim);
    // Covers the first Place as well: a burst from it would still be alive, since only 30 frames
    // have passed.
    EXPECT_TRUE(effect.Particles().empty()) << "no load effect";
    bus->HandleCrosshairInputEnd();
    EXPECT_FALSE(Shooting().IsShooting());
}

TEST_F(PlayerTest, AnotherWeaponReplacesTheMechaPlaysTheEffectOnceAndAimsAtTheLastPositionWhenActivated) {
    Veltra::ParticleSystem& effect = LoadEffect();
    Player& first = Place();
    // A handle can still be asked whether its object lives after the swap, while the reference
    // first may then be used for its address only.
    Veltra::Handle<Veltra::SceneObject> old = first.GetSceneObject();
    // Sent while the first mecha is in place, so the second can know this position only from what
    // was kept of it.
    bus->HandleCrosshairInputUpdate({0.0f, 20.0f, 0.0f});

    loader->Load(MechaType::Small, WeaponType::Cannon);
    Player& second = *loader->CurrentPlayer();
    Step();

    EXPECT_NE(&second, &first);
    EXPECT_FALSE(old.IsAlive()) << "the old mecha is gone";
    EXPECT_EQ(second.WeaponType(), WeaponType::Cannon);
    EXPECT_EQ(effect.Particles().size(), 5u) << "one burst";
    EXPECT_EQ(AimAnchor().LocalRotation(), Veltra::Quaternion::Identity()) << "aims only when activated";
    second.Activate();
    // The forward vector has length one, so a y above 0.5 means a pitch of more than 30 degrees.
    EXPECT_GT(AimAnchor().Forward().y, 0.5f) << "turned up towards the crosshair";
}

TEST_F(PlayerTest, ActivationDoesNotAimWhileNoCrosshairPositionWasRelayed) {
    Player& player = Place();
    player.Activate();
    EXPECT_EQ(AimAnchor().LocalRotation(), Veltra::Quaternion::Identity());
}

TEST_F(PlayerTest, ResetRefillsTheWeaponAndStopsFiringWhileTheTouchIsHeld) {
    Player& player = Place();
    player.Activate();
    bus->HandleCrosshairInputStart();
    Step(60);
    // Without a unit spent, the refill checked below would prove nothing.
    ASSERT_LT(Ammo(), 25);

    player.ResetData();

    EXPECT_EQ(Ammo(), 25);
    EXPECT_FALSE(Shooting().IsShooting());
    // The touch is never ended on the bus, so these frames would bring more shots if the reset
    // left the firing on.
    Step(30);
    EXPECT_EQ(Ammo(), 25) << "the held touch fires no more";
}

TEST_F(PlayerTest, EveryFiringTakesOneUnitAndAnEmptyWeaponFiresNoMore) {
    // The first value is the ammunition, three rounds here, and it has to be set before Place for
    // the mecha to start with it.
    playerDb->currentMechaWeaponData.Set(WeaponType::Minigun, {3, 10.0f, 1.0f});
    Player& player = Place();
    player.Activate();
    // A zero interval means one firing in each frame, so frames can be counted as rounds: 3
    // becomes 2 after the first step and 0 after the third.
    Shooting().shootingSettings.timeBetweenShoot = 0.0f;
    bus->HandleCrosshairInputStart();

    Step();
    EXPECT_EQ(Ammo(), 2);
    Step(10);

    EXPECT_EQ(Ammo(), 0) << "never below zero";
    EXPECT_FALSE(Shooting().IsShooting());
    // Eleven frames have passed with the touch held, yet only the three rounds count as firings.
    EXPECT_EQ(Shooting().ShootNumber(), 3);
    bus->HandleCrosshairInputStart();
    Step(5);
    EXPECT_FALSE(Shooting().IsShooting()) << "a new touch starts nothing";
    EXPECT_EQ(Shooting().ShootNumber(), 3);
}

TEST_F(PlayerTest, AMechaAtTheSpawnPointFacesTheWallAndALevelShotFliesAlongPlusX) {
    Player& player = Place();
    player.Activate();
    EXPECT_NEAR(player.GetTransform().Forward().x, 1.0f, 1e-5f) << "the model's +z turned to the wall";
    // Compares addresses: the mecha must be a direct child of the spawn point, not merely stand in
    // the same place.
    EXPECT_EQ(&player.GetSceneObject().Parent()->GetTransform(), &spawn->GetTransform());
    EXPECT_NEAR((player.GetTransform().Position() - spawn->GetTransform().Position()).Magnitude(), 0.0f, 1e-5f)
        << "standing on the spawn point";
    Shooting().shootingSettings.timeBetweenShoot = 0.0f;
    bus->HandleCrosshairInputStart();
    // One frame at a zero interval launches a single projectile, and ending the touch right after
    // keeps it the only one.
    Step();
    bus->HandleCrosshairInputEnd();

    const auto flying = Flying(ObjectPool::PooledObjectType::MinigunBullet01);
    ASSERT_EQ(flying.size(), 1u);
    const Vector3 forward = flying[0]->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_NEAR(flying[0]->GetTransform().Position().z, 0.0f, 1e-5f);
}

TEST_F(PlayerTest, AMechaGoneLeavesTheBusAndTheRecordAlone) {
    // The counts are taken before placing because the bus may have other subscribers; only the
    // difference belongs to the mecha.
    const std::size_t starts = bus->CrosshairInputStartCallback().Count();
    const std::size_t updates = bus->CrosshairInputUpdateCallback().Count();
    const std::size_t ends = bus->CrosshairInputEndCallback().Count();
    Player& player = Place();
    // Shows that placing did subscribe, without which the equal counts after the destruction would
    // mean nothing.
    EXPECT_EQ(bus->CrosshairInputStartCallback().Count(), starts + 1);

    // Destroys at once, so the subscriptions must be gone by the next line, with no frame in
    // between.
    Veltra::Object::DestroyImmediate(player.GetSceneObject());

    EXPECT_EQ(bus->CrosshairInputStartCallback().Count(), starts);
    EXPECT_EQ(bus->CrosshairInputUpdateCallback().Count(), updates);
    EXPECT_EQ(bus->CrosshairInputEndCallback().Count(), ends);
    bus->HandleCrosshairInputStart();
    bus->HandleCrosshairInputUpdate({1.0f, 2.0f, 0.0f});
    Step(5);
    EXPECT_EQ(Ammo(), 25);
}

TEST_F(PlayerTest, EveryMechaTemplateIsRegisteredAndPlacesWithItsOwnTypes) {
    for (MechaType mecha : Weapons::AllMechaTypes)
        for (WeaponType weapon : Weapons::AllWeaponTypes) {
            // Each Load replaces the mecha of the pair before, so the player is fetched again in
            // each round and no pointer is carried over.
            loader->Load(mecha, weapon);
            const Player* player = loader->CurrentPlayer();
            // Stops the test at a pair that placed nothing, before the pointer is used below.
            ASSERT_NE(player, nullptr) << Weapons::MechaTemplateName(mecha, weapon);
            EXPECT_EQ(player->GetSceneObject().Name(), Weapons::MechaTemplateName(mecha, weapon));
            EXPECT_EQ(player->MechaType(), mecha);
            EXPECT_EQ(player->WeaponType(), weapon);
        }
    EXPECT_TRUE(log.Lines().empty()) << log;
}

}  // namespace
}  // namespace Ferrox::Testing
