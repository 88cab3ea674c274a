// The aim line: which cube it names on a table of aims at a small wall (its face, a
// tunnel, a notch, its edges, holes that rounds in flight are making, nothing at all),
// for each weapon; that a round fired along it meets that cube; what it draws; that it
// follows the weapon in use; and that a steady stream of aims allocates nothing.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/AimLine.h"
#include "combat/CombatHudTemplates.h"
#include "combat/MechaFixture.h"
#include "combat/SessionManager.h"
#include "combat/WeaponViewButton.h"
#include "combat/WeaponViewController.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/HeapAllocations.h"

namespace Ferrox::Testing {
namespace {

using ObjectPool::PooledObjectType;
using Veltra::Vector3;
using Weapons::AimLine;
using Weapons::PlayerShootingController;

// A cube of the wall by its column and row.
struct Cell {
    int column;
    int row;
};

struct WeaponCase {
    const char* name;
    WeaponType weapon;
    PooledObjectType bullet;
    float damage;
    float radius;
};

// The small mecha's starting weapons, each with its shipped projectile.
const WeaponCase Weapons[] = {
    {"Minigun", WeaponType::Minigun, PooledObjectType::MinigunBullet01, 4.0f, 0.9f},
    {"Cannon", WeaponType::Cannon, PooledObjectType::CannonBullet01, 12.0f, 1.6f},
    {"Rocket", WeaponType::Rocket, PooledObjectType::RocketBullet01, 18.0f, 2.6f},
};

class AimLineTest : public MechaFixture {
protected:
    // The spawn point's x: the muzzles stand there, at the height a case asks for.
    static constexpr float MuzzleX = -12.0f;

    // A wall drawn row by row from the top, '#' a cube and '.' none, the bottom row on
    // y = 0 and the left column on x = 0; built column by column from the left, each from
    // the bottom, as the voxelizer lays a wall out, and set up for an attempt.
    DestructionController& Draw(std::initializer_list<const char*> picture) {
        const std::vector<std::string> rows(picture.begin(), picture.end());
        Veltra::SceneObject& root = MainScene().CreateObject("Wall");
        auto& wall = root.AddComponent<DestructionController>();
        for (std::size_t c = 0; c < rows.front().size(); ++c)
            for (std::size_t r = 0; r < rows.size(); ++r) {
                if (rows[rows.size() - 1 - r][c] != '#') continue;
                Veltra::SceneObject& cube = GetWorld().CreateObject("Cube", &root);
                cube.GetTransform().SetLocalPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
                cube.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
                cube.AddComponent<Veltra::MeshRenderer>();
            }
        wall.SetupCubes();
        wall.Setup(95, progress);
        wall.ResetCubesTransformToRandomDefault();
        return wall;
    }

    static Cube* CubeAt(const DestructionController& wall, Cell cell) {
        for (const auto& handle : wall.AllCubes()) {
            const Vector3 at = handle->CachedTransform().Position();
            if (std::lround(at.x) == cell.column && std::lround(at.y) == cell.row) return handle.Get();
        }
        return nullptr;
    }

    // A bare mecha at the spawn point, turned to the wall as the loader turns one, whose
    // aim anchor, weapons and muzzles all stand at (MuzzleX, muzzleY): its rounds fly from
    // there through the point aimed at. It fires whenever the touch is held.
    AimLine& Build(const WeaponCase& weapon, float muzzleY) {
        Veltra::SceneObject& root = GetWorld().CreateObject("Mecha", spawn);
        root.GetTransform().SetLocalRotation(Veltra::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        shooting_ = &root.AddComponent<PlayerShootingController>();
        Weapons::MechaRig& rig = shooting_->shootingSettings.rig;
        // The spawn point stands at y = -0.5.
        const Vector3 pivot{0.0f, muzzleY + 0.5f, 0.0f};
        rig.weaponAimAnchor = GetWorld().CreateObject("Anchor", &root);
        rig.weaponAimAnchor->GetTransform().SetLocalPosition(pivot);
        for (int arm = 0; arm < 2; ++arm) {
            Veltra::SceneObject& gun = GetWorld().CreateObject("Weapon", &root);
            gun.GetTransform().SetLocalPosition(pivot);
            rig.weaponsByArm[arm] = gun;
            rig.projectileAnchorsByArm[arm] = GetWorld().CreateObject("Muzzle", &gun);
        }
        shooting_->shootingSettings.bulletType = weapon.bullet;
        shooting_->shootingSettings.timeBetweenShoot = 0.0f;
        shooting_->UpdateWeaponData({100, weapon.damage, weapon.radius});
        AimLine& line = AimLine::Build(root, *shooting_);
        line.Show(weapon.weapon, weapon.radius);
        return line;
    }

    // Fires one round and gives it, just launched.
    Weapons::Bullet* FireOne(PooledObjectType kind) {
        const std::vector<Weapons::Bullet*> before = Flying(kind);
        shooting_->StartShoot();
        Step();
        shooting_->StopShoot();
        for (Weapons::Bullet* bullet : Flying(kind))
            if (std::find(before.begin(), before.end(), bullet) == before.end()) return bullet;
        return nullptr;
    }

    PlayerShootingController& Controller() { return *shooting_; }

private:
    PlayerShootingController* shooting_ = nullptr;
};

// --- the table of aims

struct AimCase {
    const char* name;
    float muzzleY;
    Vector3 aimAt;
    // Cubes doomed by rounds still in flight: off the targets' layer, still in place.
    std::vector<Cell> doomed;
    std::optional<Cell> expected;
};

// Rows from the top; the muzzles stand 12 units to the left of the left column.
//   row 4   . . # # . .
//   row 3   # # # # # .
//   row 2   . . . # # #     a tunnel three cubes deep
//   row 1   # # # # # #
//   row 0   # # # # # #
const std::initializer_list<const char*> Picture = {"..##..", "#####.", "...###", "######", "######"};

const AimCase Aims[] = {
    {"StraightAtTheFace", 1.0f, {10.0f, 1.0f, 0.0f}, {}, Cell{0, 1}},
    {"DownAtTheFace", 3.0f, {0.0f, 0.0f, 0.0f}, {}, Cell{0, 0}},
    {"DownTheTunnelToItsEnd", 2.0f, {10.0f, 2.0f, 0.0f}, {}, Cell{3, 2}},
    // Rising 0.035 a unit: into the mouth below the roof, up into the roof's third cube.
    {"UpTheTunnelIntoItsRoof", 2.0f, {8.0f, 2.7f, 0.0f}, {}, Cell{2, 3}},
    {"PastTheNotchToTheCubeBehindIt", 4.0f, {10.0f, 4.0f, 0.0f}, {}, Cell{2, 4}},
    {"GrazingTheTopEdge", 4.45f, {10.0f, 4.45f, 0.0f}, {}, Cell{2, 4}},
    {"JustOverTheTop", 4.55f, {10.0f, 4.55f, 0.0f}, {}, std::nullopt},
    {"ThroughAHoleRoundsInFlightAreMaking", 1.0f, {10.0f, 1.0f, 0.0f}, {{0, 1}, {1, 1}}, Cell{2, 1}},
    {"ThroughAHoleOutOfTheTunnelsEnd", 2.0f, {10.0f, 2.0f, 0.0f}, {{3, 2}, {4, 2}, {5, 2}}, std::nullopt},
    {"IntoTheSky", 1.0f, {0.0f, 20.0f, 0.0f}, {}, std::nullopt},
    {"IntoTheGroundBeforeTheWall", 1.0f, {0.0f, -20.0f, 0.0f}, {}, std::nullopt},
};

class AimLineTableTest : public AimLineTest,
                         public ::testing::WithParamInterface<std::tuple<AimCase, WeaponCase>> {
protected:
    // The wall drawn, the holes made, the mecha built and aimed.
    AimLine& Aim() {
        const auto& [aim, weapon] = GetParam();
        wall = &Draw(Picture);
        for (const Cell& cell : aim.doomed) {
            Cube* cube = CubeAt(*wall, cell);
            EXPECT_NE(cube, nullptr) << "the case dooms a cube the picture has not";
            if (cube) cube->PreDamage(cube->Health() + 1.0f);
        }
        AimLine& line = Build(weapon, aim.muzzleY);
        Controller().WeaponLookAt(aim.aimAt);
        line.Refresh();
        return line;
    }

    Cube* Expected() const {
        const std::optional<Cell>& cell = std::get<0>(GetParam()).expected;
        return cell ? CubeAt(*wall, *cell) : nullptr;
    }

    DestructionController* wall = nullptr;
};

TEST_P(AimLineTableTest, TheLineNamesTheCubeTheRoundMeetsFirst) {
    const AimLine& line = Aim();

    EXPECT_EQ(line.Target(), Expected());
    EXPECT_NEAR(line.From().x, MuzzleX, 1e-4f) << "from the muzzle";
    EXPECT_NEAR(line.From().y, std::get<0>(GetParam()).muzzleY, 1e-4f);
    if (Cube* target = line.Target()) {
        // On the face of the cube met, to the physics' ray test's few thousandths of a unit.
        const Vector3 centre = target->CachedTransform().Position();
        const float dx = std::fabs(line.To().x - centre.x);
        const float dy = std::fabs(line.To().y - centre.y);
        EXPECT_NEAR(std::max(dx, dy), 0.5f, 0.01f) << "where the ray touches the cube, not its centre";
    } else {
        EXPECT_NEAR(Vector3::Distance(line.From(), line.To()), AimLine::FadeReach, 1e-3f);
    }
}

TEST_P(AimLineTableTest, ARoundFiredAlongTheLineMeetsItsCubeAndBooksItsCircleThere) {
    const auto& [aim, weapon] = GetParam();
    const AimLine& line = Aim();
    Cube* target = line.Target();
    const Vector3 start = line.From();

    const Weapons::Bullet* round = FireOne(weapon.bullet);

    ASSERT_NE(round, nullptr);
    if (!target) {
        EXPECT_EQ(round->FlyTimeToTarget(), round->config->LifeTime()) << "meets nothing either";
        EXPECT_TRUE(round->CollisionCubes().empty());
        return;
    }
    const auto& booked = round->CollisionCubes();
    EXPECT_NE(std::find(booked.begin(), booked.end(), Veltra::Handle<Cube>(target)), booked.end())
        << "the cube named is in the round's hit circle";
    // The flight ends at the centre of the circle: the target's centre.
    const Vector3 centre = target->CachedTransform().Position();
    const float toCentre = std::hypot(centre.x - start.x, centre.y - start.y);
    EXPECT_NEAR(round->FlyTimeToTarget(), toCentre / round->config->Speed(), 1e-4f);
}

TEST_P(AimLineTableTest, ACubeMetIsMarkedWithTheWeaponsHitCircleAndNothingMetFadesOut) {
    const auto& [aim, weapon] = GetParam();
    const AimLine& line = Aim();

    const bool met = line.Target() != nullptr;
    EXPECT_EQ(line.beam->ActiveSelf(), met);
    EXPECT_EQ(line.mark->ActiveSelf(), met);
    EXPECT_EQ(line.fadingBeam->ActiveSelf(), !met);
    const Veltra::SceneObject& drawn = met ? *line.beam : *line.fadingBeam;
    EXPECT_NEAR(drawn.GetTransform().LocalScale().x, Vector3::Distance(line.From(), line.To()), 1e-3f)
        << "the ribbon spans the line";
    if (!met) return;
    const Vector3 centre = line.Target()->CachedTransform().Position();
    const Vector3 markAt = line.mark->GetTransform().Position();
    EXPECT_NEAR(markAt.x, centre.x, 1e-4f);
    EXPECT_NEAR(markAt.y, centre.y, 1e-4f);
    EXPECT_LT(markAt.z, centre.z - 0.5f) << "in front of the wall's face";
    // The ring runs along the hit circle, a few pixels wide.
    const auto& mesh = line.mark->GetComponent<Veltra::MeshFilter>()->SharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->Bounds().Extents().x, weapon.radius);
    EXPECT_LT(mesh->Bounds().Extents().x, weapon.radius + 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Aims, AimLineTableTest, ::testing::Combine(::testing::ValuesIn(Aims), ::testing::ValuesIn(Weapons)),
                         [](const auto& caseInfo) {
                             return std::string(std::get<0>(caseInfo.param).name) + "_" +
                                    std::get<1>(caseInfo.param).name;
                         });

// --- following the rounds

TEST_F(AimLineTest, TheLineFollowsTheAimFrameByFrameAndAHoleBeingMadeAtOnce) {
    DestructionController& wall = Draw(Picture);
    AimLine& line = Build(Weapons[0], 1.0f);
    Controller().WeaponLookAt({10.0f, 1.0f, 0.0f});
    Step();
    ASSERT_EQ(line.Target(), CubeAt(wall, {0, 1}));

    Cube* first = CubeAt(wall, {0, 1});
    first->PreDamage(first->Health() + 1.0f);
    Step();
    EXPECT_EQ(line.Target(), CubeAt(wall, {1, 1})) << "a doomed cube is a hole at once";

    Controller().WeaponLookAt({0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(line.Target(), CubeAt(wall, {0, 0}));
}

TEST_F(AimLineTest, AHiddenLineDrawsNothingAndNamesNoCube) {
    Draw(Picture);
    AimLine& line = Build(Weapons[1], 1.0f);
    Controller().WeaponLookAt({10.0f, 1.0f, 0.0f});
    Step();
    ASSERT_NE(line.Target(), nullptr);

    line.Hide();
    Step();

    EXPECT_FALSE(line.IsShown());
    EXPECT_EQ(line.Target(), nullptr);
    EXPECT_FALSE(line.beam->ActiveSelf());
    EXPECT_FALSE(line.fadingBeam->ActiveSelf());
    EXPECT_FALSE(line.mark->ActiveSelf());
}

// --- the game's mechas

class AimLineSessionTest : public MechaFixture {
protected:
    AimLineSessionTest() {
        canvas_ = &MainScene().CreateObject("Hud").AddComponent<Veltra::Canvas>();
        session = &MainScene().CreateObject("Session").AddComponent<Weapons::SessionManager>();
        playerDb->currentMechaWeaponData.Set(WeaponType::Minigun, {3, 10.0f, 1.0f});
        playerDb->currentMechaWeaponData.Set(WeaponType::Cannon, {2, 20.0f, 2.0f});
        session->Setup(*loader);
    }

    Weapons::WeaponViewController& Start() {
        Veltra::SceneObject* object = GetEngine().GetTemplates().Instantiate(Weapons::CombatHudTemplates::WeaponPanel,
                                                                             &canvas_->GetSceneObject());
        panel = object->GetComponent<Weapons::WeaponViewController>();
        session->StartSession();
        return *panel;
    }

    AimLine* Line() const { return loader->CurrentPlayer() ? loader->CurrentPlayer()->aimLine.Get() : nullptr; }

    Weapons::SessionManager* session = nullptr;
    Weapons::WeaponViewController* panel = nullptr;

private:
    Veltra::Canvas* canvas_ = nullptr;
};

TEST_F(AimLineSessionTest, EveryMechaHasALineThatShowsOnlyOnceItsSessionStarts) {
    MakePlayedWall(4, 4);
    ASSERT_NE(Line(), nullptr);
    EXPECT_FALSE(Line()->IsShown()) << "idle in the main menu";

    Start();

    EXPECT_TRUE(Line()->IsShown());
    EXPECT_EQ(Line()->Weapon(), WeaponType::Minigun);
    EXPECT_FLOAT_EQ(Line()->Radius(), 1.0f);
}

TEST_F(AimLineSessionTest, ASwitchOfWeaponChangesTheLinesWeaponAndItsMark) {
    MakePlayedWall(4, 4);
    Start();
    Veltra::Handle<AimLine> before = Line();

    panel->ButtonOf(WeaponType::Cannon)->button->Click().Notify();
    Step();

    ASSERT_NE(Line(), nullptr);
    EXPECT_FALSE(before) << "the old mecha's line went with it";
    EXPECT_TRUE(Line()->IsShown());
    EXPECT_EQ(Line()->Weapon(), WeaponType::Cannon);
    EXPECT_FLOAT_EQ(Line()->Radius(), 2.0f);
}

TEST_F(AimLineSessionTest, AWeaponRunDryTakesItsLineAndTheSessionsEndTakesTheLast) {
    MakePlayedWall(4, 4);
    Start();
    Shooting().shootingSettings.timeBetweenShoot = 0.0f;
    bus->HandleCrosshairInputStart();
    Step(8);
    ASSERT_EQ(loader->CurrentPlayer()->WeaponType(), WeaponType::Cannon) << "the minigun ran dry";
    EXPECT_EQ(Line()->Weapon(), WeaponType::Cannon);

    Shooting().shootingSettings.timeBetweenShoot = 0.0f;
    bus->HandleCrosshairInputStart();
    Step(8);
    EXPECT_EQ(Ammo(WeaponType::Cannon), 0);
    EXPECT_FALSE(Line()->IsShown()) << "nothing left to fire";

    session->CompleteSession();
    EXPECT_FALSE(Line()->IsShown());
}

TEST_F(AimLineSessionTest, ASteadyStreamOfAimsAllocatesNothing) {
    ASSERT_TRUE(Veltra::Testing::HeapAllocationsCanBeCounted())
        << "the AddressSanitizer refused the allocation hooks: nothing would be counted";
    MakePlayedWall(8, 8);
    Start();
    // Up and down across the wall and over it, so the line meets cubes and misses them.
    const auto sweep = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            const float height = static_cast<float>(frame % 30) * 0.6f - 2.0f;
            bus->HandleCrosshairInputUpdate({4.0f, height, 0.0f});
            Step();
        }
    };
    sweep();
    sweep();
    ASSERT_TRUE(Line()->IsShown());

    std::size_t allocated = 0;
    {
        const Veltra::Testing::HeapAllocationCount count;
        sweep();
        allocated = count.Count();
    }

    EXPECT_EQ(allocated, 0u) << log;
}

}  // namespace
}  // namespace Ferrox::Testing
