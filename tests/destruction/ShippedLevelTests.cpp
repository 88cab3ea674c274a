// Every shipped level, loaded once as the game loads it: a wall of one cube per opaque
// pixel ready to play, standing on a floor with an opening over each hole, the spawn
// point to its left, the crosshair starting on the wall, and a target the wall can reach.
// Each level is built once in this file and nowhere else in the suite (the largest wall
// takes seconds under the sanitizers), so all of its checks are in one test.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "destruction/CubeHoleManager.h"
#include "destruction/LevelList.h"
#include "destruction/LevelScenes.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "destruction/PhysicsLayers.h"
#include "destruction/WallFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Texture2D.h"
#include "platform/system/Resources.h"

namespace Ferrox::Testing {
namespace {

using Veltra::LogType;
using Veltra::Vector3;

// Counted here from the picture itself, not by the code under test: the shipped levels
// skip pixels whose alpha is below 20.
struct PictureCount {
    std::size_t cubes = 0;
    std::size_t colors = 0;
};

PictureCount CountOpaquePixels(const std::filesystem::path& png) {
    const std::optional<Veltra::Texture2D> image = Veltra::Texture2D::LoadPng(png);
    PictureCount count;
    if (!image) return count;
    std::set<std::tuple<int, int, int>> colors;
    for (const Veltra::Color32& pixel : image->Pixels()) {
        if (pixel.a < 20) continue;
        ++count.cubes;
        colors.emplace(pixel.r, pixel.g, pixel.b);
    }
    count.colors = colors.size();
    return count;
}

// The shipped list of levels; an empty one fails the tests that walk it.
std::vector<LevelList::Level> ShippedLevels() {
    std::string error;
    const std::optional<LevelList> list = LevelList::Load(error);
    return list ? list->levels : std::vector<LevelList::Level>{};
}

class ShippedLevelTest : public WallFixture, public ::testing::WithParamInterface<LevelList::Level> {
protected:
    void ExpectAWallReadyToPlay(const LevelWall& wall, const PictureCount& picture) {
        const DestructionController& controller = wall.Controller();
        const Veltra::SceneObject& root = wall.GetSceneObject();
        ASSERT_EQ(controller.AllCubes().size(), picture.cubes);
        ASSERT_EQ(root.ChildCount(), picture.cubes);
        std::set<const Veltra::Material*> materials;
        float lowest = 1e9f;
        for (std::size_t i = 0; i < picture.cubes; ++i) {
            Cube& cube = *controller.AllCubes()[i];
            ASSERT_EQ(&cube.GetSceneObject(), &root.GetChild(i)) << "children order";
            ASSERT_EQ(cube.GetSceneObject().Layer(), PhysicsLayers::ActiveCube);
            ASSERT_TRUE(cube.Body()->IsKinematic());
            materials.insert(cube.GetComponent<Veltra::MeshRenderer>()->SharedMaterial().get());
            const Vector3 position = cube.CachedTransform().Position();
            lowest = std::min(lowest, position.y);
            if (i == 0) continue;
            const Vector3 previous = controller.AllCubes()[i - 1]->CachedTransform().Position();
            ASSERT_TRUE(previous.x < position.x || (previous.x == position.x && previous.y < position.y))
                << "column by column from the left, each from the bottom: cube " << i;
        }
        EXPECT_EQ(materials.size(), picture.colors) << "one shared material per colour";
        EXPECT_FLOAT_EQ(lowest, 0.5f) << "the wall stands on y = 0";
        EXPECT_FALSE(wall.LevelName().empty());
    }

    // Knocks out cubes in order, as the destruction controller counts them, until the level is won.
    void ExpectTheTargetToBeReachable(DestructionController& controller) {
        controller.Setup(GetParamFile().targetDestructionPercent, progress);
        controller.ResetCubesTransformToRandomDefault();
        bool won = false;
        controller.DestructedCallback().Subscribe([&] { won = true; });
        std::size_t knocked = 0;
        for (const Veltra::Handle<Cube>& cube : controller.AllCubes()) {
            if (won) break;
            cube->HitCubeCallback().Raise(*cube);
            ++knocked;
        }
        EXPECT_TRUE(won) << "knocking out every cube wins";
        EXPECT_GT(knocked, controller.AllCubes().size() / 2) << "and half the wall does not";
    }

    const LevelFile& GetParamFile() const { return file_; }

    LevelFile file_;
};

TEST_P(ShippedLevelTest, LoadsAsAPlayableSceneOfWallFloorHolesAndPoints) {
    const PictureCount picture = CountOpaquePixels(Veltra::Resources::PathOf(std::string(GetParam().file), ".png"));
    ASSERT_GT(picture.cubes, 0u);
    LevelScenes::RegisterAll(GetEngine().GetScenes(), LevelList{ShippedLevels()});

    Veltra::Scene* scene = GetEngine().GetScenes().LoadScene(std::string(GetParam().scene));
    ASSERT_NE(scene, nullptr) << log;
    Step();
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log;
    EXPECT_TRUE(log.Messages(LogType::Warning).empty()) << log;

    Veltra::SceneObject* root = scene->FindRoot(LevelWall::RootName);
    ASSERT_NE(root, nullptr);
    const LevelWall& wall = *root->GetComponent<LevelWall>();
    file_ = wall.File();
    ExpectAWallReadyToPlay(wall, picture);
    const Veltra::Bounds bounds = [&] {
        Veltra::Bounds box = root->GetChild(0).GetComponent<Veltra::MeshRenderer>()->Bounds();
        for (std::size_t i = 1; i < root->ChildCount(); ++i)
            box.Encapsulate(root->GetChild(i).GetComponent<Veltra::MeshRenderer>()->Bounds());
        return box;
    }();

    // The floor: its top face carries the wall, under every cube of the bottom row (a hole
    // may lie between the legs of the picture, not under them).
    const Veltra::PhysicsWorld& physics = GetEngine().GetPhysics();
    auto down = [&](float x, float z) { return physics.Raycast({x, 500.0f, z}, {0.0f, -1.0f, 0.0f}, 1000.0f, 1); };
    for (const Veltra::Handle<Cube>& cube : wall.Controller().AllCubes()) {
        const Vector3 position = cube->CachedTransform().Position();
        if (position.y > 0.6f) continue;
        const auto hit = physics.Raycast(position, {0.0f, -1.0f, 0.0f}, 10.0f, 1);
        ASSERT_TRUE(hit && hit->sceneObject->Name() == LevelStage::FloorPieceName)
            << "no floor under x = " << position.x;
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    }

    // The holes: an opening in the floor over each, with the pit below.
    ASSERT_FALSE(file_.holes.empty()) << "a level pays for cubes";
    const Veltra::SceneObject* holes = scene->FindRoot(LevelStage::HolesName);
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->ChildCount(), file_.holes.size());
    EXPECT_EQ(holes->GetComponent<CubeHoleManager>()->cubeCost, file_.cubeCost);
    for (const LevelHole& hole : file_.holes) {
        for (float dx : {-0.45f, 0.0f, 0.45f}) {
            const auto hit = down(hole.position.x + dx * hole.size.x, hole.position.z);
            ASSERT_TRUE(hit);
            EXPECT_LT(hit->point.y, -LevelStage::FloorThickness)
                << "the floor covers the hole at x = " << hole.position.x << " (" << hit->sceneObject->Name() << ")";
        }
    }
    // Aiming matters: not every cube falling straight down lands in a hole.
    std::size_t overHoles = 0;
    for (float x = bounds.Min().x + 0.5f; x < bounds.Max().x; x += 1.0f)
        for (const LevelHole& hole : file_.holes)
            if (std::abs(x - hole.position.x) < hole.size.x * 0.5f) ++overHoles;
    EXPECT_LT(overHoles, static_cast<std::size_t>(bounds.size.x * 0.6f)) << "holes under most of the wall";

    // The mecha to the wall's left, unrotated; the crosshair on the wall.
    const Veltra::SceneObject* spawn = scene->FindRoot(LevelStage::SpawnPointName);
    ASSERT_NE(spawn, nullptr);
    EXPECT_LT(spawn->GetTransform().Position().x, bounds.Min().x - 4.0f);
    EXPECT_EQ(spawn->GetTransform().Rotation(), Veltra::Quaternion::Identity());
    EXPECT_NEAR(spawn->GetTransform().Position().z, 0.0f, 1e-4f);
    const Veltra::SceneObject* crosshair = scene->FindRoot(LevelStage::CrosshairPointName);
    ASSERT_NE(crosshair, nullptr);
    Vector3 aim = crosshair->GetTransform().Position();
    aim.z = bounds.center.z;
    EXPECT_TRUE(bounds.Contains(aim)) << "the crosshair starts on the wall";
    ASSERT_NE(scene->FindRoot(LevelStage::CameraTargetsName), nullptr);
    EXPECT_GT(scene->FindRoot(LevelStage::CameraTargetsName)->ChildCount(), 0u);

    ExpectTheTargetToBeReachable(*root->GetComponent<DestructionController>());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& caseInfo) { return caseInfo.param.scene; });

// A rule of the shipped list only (the levels README says so): a designer's own list may
// order its levels as it likes.
TEST(ShippedLevelsTest, TheFirstLevelTeachesAndTheLevelsGrow) {
    const std::vector<LevelList::Level> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    std::size_t previous = 0;
    std::size_t largest = 0;
    for (const LevelList::Level& level : levels) {
        const std::optional<Veltra::Texture2D> image =
            Veltra::Texture2D::LoadPng(Veltra::Resources::PathOf(level.file, ".png"));
        ASSERT_TRUE(image) << level.file;
        const std::size_t pixels = static_cast<std::size_t>(image->Width()) * static_cast<std::size_t>(image->Height());
        EXPECT_GE(pixels, previous) << level.scene << " is smaller than the level before";
        previous = pixels;
        largest = std::max(largest, static_cast<std::size_t>(std::max(image->Width(), image->Height())));
    }
    EXPECT_GE(largest, 128u);
    std::string error;
    const std::optional<std::string> first = Veltra::Resources::LoadText(levels.front().file);
    ASSERT_TRUE(first);
    const std::optional<LevelFile> file = LevelFile::FromText(*first, error);
    ASSERT_TRUE(file) << error;
    EXPECT_TRUE(file->isTutorial);
}

}  // namespace
}  // namespace Ferrox::Testing
