// A scripted burst at a shipped level's wall, through the whole chain a player's finger
// takes: pointer input, the crosshair's touch area, the event bus, the mecha, the
// projectiles and the wall. What must hold: cubes doomed at launch leave the targetable
// layer at once and stay in place until their projectile arrives, then fall; the progress
// counts each distinct fallen cube once; each firing (each pair for two arms) costs one unit.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "combat/CombatHudTemplates.h"
#include "combat/CrosshairController.h"
#include "combat/MechaFixture.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/window/Screen.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector2;

struct BurstCase {
    const char* name;
    MechaType mecha;
    WeaponType weapon;
    // Projectiles per unit of ammunition.
    int projectilesPerFiring;
};

class BurstTest : public MechaFixture, public ::testing::WithParamInterface<BurstCase> {
protected:
    BurstTest() { Veltra::Screen::SetSize(1280, 720); }
    ~BurstTest() override {
        GetEngine().SetInputSource(nullptr);
        Veltra::Screen::Reset();
    }

    // The castle, its stage, and a camera side on, as the firing range has them.
    DestructionController& Castle() {
        LevelWall* wall = LevelWall::Load("levels/castle");
        EXPECT_NE(wall, nullptr);
        LevelStage::Build(MainScene(), *wall);
        // The mecha stands on the stage's spawn point, left of the wall.
        spawn = MainScene().FindRoot(LevelStage::SpawnPointName);
        loader->playerSpawnPoint = spawn;
        wall->Controller().Setup(wall->TargetDestructionPercent(), progress);
        wall->Controller().ResetCubesTransformToRandomDefault();
        Veltra::SceneObject& eye = MainScene().CreateObject("Camera");
        eye.GetTransform().SetPosition({-10.0f, 30.0f, -120.0f});
        eye.AddComponent<Veltra::Camera>();
        return wall->Controller();
    }

    // Every projectile out now, of the mecha's kind.
    std::vector<Weapons::Bullet*> Projectiles() { return Flying(Shooting().shootingSettings.bulletType); }
};

TEST_P(BurstTest, DoomedCubesLeaveTheTargetsAtOnceFallOnArrivalAndEachFiringCostsOneUnit) {
    const BurstCase& c = GetParam();
    DestructionController& wall = Castle();
    playerDb->currentMechaWeaponData.Set(c.weapon, {40, 12.0f, 1.5f});
    Place(c.mecha, c.weapon).Activate();
    Veltra::SceneObject* hud = GetEngine().GetTemplates().Instantiate(Weapons::CombatHudTemplates::CrosshairCanvas);
    auto& crosshair = *hud->GetComponent<Weapons::CrosshairController>();
    crosshair.Setup(spawn->GetTransform());
    bus->HandleChangeGameState(GameState::Game);
    int firings = 0;
    Shooting().ShootCallback().Subscribe([&] { ++firings; });

    // Down on the screen, a sweep up the wall, up again: the finger goes through the
    // interface exactly as a player's would.
    Veltra::ScriptedInput script;
    script.SetFrame(GetEngine().GetTime().FrameCount() + 1);
    const std::int64_t first = script.Frame();
    script.QueueAt(first + 2, Veltra::InputEvent::FingerDown{0, {640.0f, 300.0f}});
    for (int i = 1; i <= 8; ++i)
        script.QueueAt(first + 2 + 10 * i, Veltra::InputEvent::FingerMove{0, {640.0f + i, 300.0f + 15.0f * i}});
    script.QueueAt(first + 100, Veltra::InputEvent::FingerUp{0, {650.0f, 420.0f}});
    GetEngine().SetInputSource(&script);

    int knockedThisFrame = 0;
    wall.CubeDestroyed().Subscribe([&](Cube&) { ++knockedThisFrame; });
    std::set<Weapons::Bullet*> launched;
    int projectiles = 0;
    for (int frame = 0; frame < 100 + 180; ++frame) {
        knockedThisFrame = 0;
        Step();
        for (Weapons::Bullet* bullet : Projectiles()) {
            if (!launched.insert(bullet).second) continue;
            ++projectiles;
            // Just launched: what it doomed is off the targets at once.
            for (const Veltra::Handle<Cube>& handle : bullet->CollisionCubes()) {
                const Cube* cube = handle.Get();
                if (cube && !cube->CanHitting()) {
                    ASSERT_EQ(cube->GetSceneObject().Layer(), wall.cubeConfig->fallLayer.layerIndex);
                }
            }
        }
        // A projectile that arrived went back to the pool (and may fly again later).
        int arrived = 0;
        for (auto it = launched.begin(); it != launched.end();) {
            const bool flying = (*it)->GetSceneObject().ActiveSelf();
            arrived += flying ? 0 : 1;
            it = flying ? std::next(it) : launched.erase(it);
        }
        // Doomed cubes stay in place: only an arrival knocks one loose.
        if (knockedThisFrame > 0) {
            ASSERT_GT(arrived, 0) << "frame " << frame;
        }
    }
    GetEngine().SetInputSource(nullptr);

    ASSERT_GE(firings, 3) << "the burst fired";
    EXPECT_FALSE(Shooting().IsShooting()) << "the finger lifted";
    EXPECT_EQ(Ammo(c.weapon), 40 - firings);
    EXPECT_EQ(projectiles, c.projectilesPerFiring * firings);
    std::set<const Cube*> doomed;
    for (const Veltra::Handle<Cube>& handle : wall.AllCubes())
        if (!handle->CanHitting()) doomed.insert(handle.Get());
    ASSERT_FALSE(doomed.empty());
    for (const Cube* cube : doomed) {
        EXPECT_FALSE(cube->Body()->IsKinematic()) << "knocked loose once its projectile arrived";
        EXPECT_EQ(cube->GetSceneObject().Layer(), wall.cubeConfig->fallLayer.layerIndex);
    }
    EXPECT_EQ(wall.CurrentDestructionAmount(), static_cast<int>(doomed.size())) << "each fallen cube once";
    EXPECT_EQ(wall.HitedCubes().size(), doomed.size());
    EXPECT_FLOAT_EQ(progress.Value(), static_cast<float>(doomed.size()) / wall.TargetDestructionAmount());
}

INSTANTIATE_TEST_SUITE_P(Mechas, BurstTest,
                         ::testing::Values(BurstCase{"SmallCannon", MechaType::Small, WeaponType::Cannon, 1},
                                           BurstCase{"LargeTwoArmedMinigun", MechaType::Large, WeaponType::Minigun, 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
