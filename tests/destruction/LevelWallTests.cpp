// Level files: each shipped level builds a wall ready to play; a broken file builds
// nothing and says why; the levels load as scenes, also in the background.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "destruction/LevelScenes.h"
#include "destruction/LevelWall.h"
#include "destruction/LevelWallData.h"
#include "destruction/PhysicsLayers.h"
#include "destruction/WallFixture.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture2D.h"
#include "platform/system/Resources.h"
#include "support/TemporaryFolder.h"
#include "tools/Voxelizer.h"

namespace Ferrox::Testing {
namespace {

using Veltra::LogType;
using Veltra::Testing::LogLine;

// Points the assets folder somewhere else while it lives.
class AssetsFolderOverride {
public:
    explicit AssetsFolderOverride(const std::filesystem::path& folder) {
        if (const char* previous = std::getenv(Veltra::Resources::FolderVariable)) previous_ = previous;
        ::setenv(Veltra::Resources::FolderVariable, folder.c_str(), 1);
    }
    ~AssetsFolderOverride() {
        if (previous_)
            ::setenv(Veltra::Resources::FolderVariable, previous_->c_str(), 1);
        else
            ::unsetenv(Veltra::Resources::FolderVariable);
    }
    AssetsFolderOverride(const AssetsFolderOverride&) = delete;
    AssetsFolderOverride& operator=(const AssetsFolderOverride&) = delete;

private:
    std::optional<std::string> previous_;
};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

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

// ---------------------------------------------------------------- the shipped levels

class ShippedLevelTest : public WallFixture, public ::testing::WithParamInterface<LevelScenes::Level> {};

TEST_P(ShippedLevelTest, LoadingTheLevelGivesAWallWithACubePerOpaquePixelReadyToPlay) {
    const std::string file(GetParam().file);
    const PictureCount picture = CountOpaquePixels(Veltra::Resources::PathOf(file, ".png"));
    ASSERT_GT(picture.cubes, 0u);

    LevelWall* wall = LevelWall::Load(file);
    ASSERT_NE(wall, nullptr) << log;
    Step();

    const DestructionController& controller = wall->Controller();
    const Veltra::SceneObject& root = wall->GetSceneObject();
    ASSERT_EQ(controller.AllCubes().size(), picture.cubes);
    ASSERT_EQ(root.ChildCount(), picture.cubes);
    std::set<const Veltra::Material*> materials;
    float lowest = 1e9f;
    for (std::size_t i = 0; i < picture.cubes; ++i) {
        Cube& cube = *controller.AllCubes()[i];
        ASSERT_EQ(&cube.GetSceneObject(), &root.GetChild(i)) << "children order";
        EXPECT_EQ(cube.GetSceneObject().Layer(), PhysicsLayers::ActiveCube);
        EXPECT_TRUE(cube.Body()->IsKinematic());
        materials.insert(cube.GetComponent<Veltra::MeshRenderer>()->SharedMaterial().get());
        const Veltra::Vector3 position = cube.CachedTransform().Position();
        lowest = std::min(lowest, position.y);
        if (i == 0) continue;
        const Veltra::Vector3 previous = controller.AllCubes()[i - 1]->CachedTransform().Position();
        EXPECT_TRUE(previous.x < position.x || (previous.x == position.x && previous.y < position.y))
            << "column by column from the left, each from the bottom: cube " << i;
    }
    EXPECT_EQ(materials.size(), picture.colors) << "one shared material per colour";
    EXPECT_FLOAT_EQ(lowest, 0.5f) << "the wall stands on y = 0";
    EXPECT_GT(wall->TargetDestructionPercent(), 0);
    EXPECT_FALSE(wall->LevelName().empty());
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log;
    EXPECT_TRUE(log.Messages(LogType::Warning).empty()) << log;
}

TEST_P(ShippedLevelTest, TheLevelLoadsAsAScene) {
    LevelScenes::RegisterAll(GetEngine().GetScenes());

    Veltra::Scene* scene = GetEngine().GetScenes().LoadScene(std::string(GetParam().scene));

    ASSERT_NE(scene, nullptr) << log;
    const Veltra::SceneObject* root = scene->FindRoot(LevelWall::RootName);
    ASSERT_NE(root, nullptr);
    const std::string file(GetParam().file);
    EXPECT_EQ(root->GetComponent<DestructionController>()->AllCubes().size(),
              CountOpaquePixels(Veltra::Resources::PathOf(file, ".png")).cubes);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::ValuesIn(LevelScenes::Levels),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.scene); });

class LevelSceneTest : public WallFixture {};

TEST_F(LevelSceneTest, ABackgroundLoadDecodesOffTheMainThreadAndBuildsOnIt) {
    LevelScenes::RegisterAll(GetEngine().GetScenes());

    auto operation = GetEngine().GetScenes().LoadSceneAsync("Castle");
    ASSERT_NE(operation, nullptr);
    for (int frame = 0; frame < 10000 && !operation->IsDone(); ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Failed()) << log;
    ASSERT_NE(GetWorld().ActiveScene(), nullptr);
    EXPECT_EQ(GetWorld().ActiveScene()->Name(), "Castle");
    EXPECT_NE(GetWorld().ActiveScene()->FindRoot(LevelWall::RootName), nullptr);
}

TEST_F(LevelSceneTest, EveryLevelIsAScene) {
    LevelScenes::RegisterAll(GetEngine().GetScenes());

    EXPECT_TRUE(GetEngine().GetScenes().Has("Heart"));
    EXPECT_TRUE(GetEngine().GetScenes().Has("Robot"));
    EXPECT_TRUE(GetEngine().GetScenes().Has("Castle"));
}

// ---------------------------------------------------------------- broken files

struct BrokenCase {
    const char* name;
    std::string text;
    // Part of the error line that says what is wrong.
    std::string reason;
};

class BrokenLevelFileTest : public WallFixture, public ::testing::WithParamInterface<BrokenCase> {
protected:
    BrokenLevelFileTest() {
        // A real picture to point at, and one that is no picture at all.
        std::filesystem::create_directories(assets / "levels");
        std::filesystem::copy_file(shippedPicture, assets / "levels" / "tiny.png");
        WriteFile(assets / "levels" / "fake.png", "not a picture");
        WriteFile(assets / "levels" / "broken.json", GetParam().text);
    }

    // Found before the assets folder is pointed elsewhere.
    const std::filesystem::path shippedPicture = Veltra::Resources::PathOf("levels/heart", ".png");
    Veltra::Testing::TemporaryFolder assets;
    AssetsFolderOverride folder{assets.Path()};
};

TEST_P(BrokenLevelFileTest, ABrokenLevelFileBuildsNoWallAndSaysWhy) {
    const std::size_t rootsBefore = MainScene().RootCount();

    LevelWall* wall = LevelWall::Load("levels/broken");

    EXPECT_EQ(wall, nullptr);
    EXPECT_EQ(MainScene().RootCount(), rootsBefore);
    EXPECT_THAT(log.Lines(), ::testing::Contains(LogLine(
                                 LogType::Error, ::testing::AllOf(::testing::StartsWith("Level \"levels/broken\": "),
                                                                  ::testing::HasSubstr(GetParam().reason),
                                                                  ::testing::EndsWith("; no wall is built.")))))
        << log;
}

TEST_P(BrokenLevelFileTest, ASceneFromABrokenFileFailsToLoadAndTheCurrentOneStays) {
    Veltra::Scene& current = MainScene();
    GetEngine().GetScenes().Register<LevelWallData>(
        "Broken", Veltra::Resources::PathOf("levels/broken", ".json"),
        [](const std::string& text, std::string& error) { return LevelWallData::Decode(text, error); },
        [](Veltra::Scene& scene, const LevelWallData& data) { LevelWall::Build(scene, data); });

    EXPECT_EQ(GetEngine().GetScenes().LoadScene("Broken"), nullptr);

    EXPECT_EQ(GetWorld().ActiveScene(), &current);
    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::Contains(::testing::AllOf(::testing::StartsWith("Scene 'Broken' could not be loaded: "),
                                                     ::testing::HasSubstr(GetParam().reason))))
        << log;
}

const std::string Good = R"("wall": {"image": "levels/tiny", "excludeAlpha": true})";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevelFileTest,
    ::testing::Values(BrokenCase{"NotJson", R"({"name": "Broken", "wall": {)", "the level file is not JSON"},
                      BrokenCase{"NotAnObject", "[1, 2]", "the level file must hold one JSON object"},
                      BrokenCase{"Empty", "", "the level file is not JSON"},
                      BrokenCase{"NoImage", R"({"wall": {"excludeAlpha": true}})", "wall.image is missing"},
                      BrokenCase{"NoWall", R"({"name": "Bare"})", "wall.image is missing"},
                      BrokenCase{"ImageFileMissing", R"({"wall": {"image": "levels/nothing"}})",
                                 "wall.image \"levels/nothing\" cannot be used"},
                      BrokenCase{"ImageIsNoPicture", R"({"wall": {"image": "levels/fake"}})",
                                 "wall.image \"levels/fake\" cannot be used"},
                      BrokenCase{"ImageOutsideTheAssets", R"({"wall": {"image": "../levels/tiny"}})",
                                 "is not a resource path inside the assets folder"},
                      BrokenCase{"ImageNotAString", R"({"wall": {"image": 7}})", "wall.image: expected a string"},
                      BrokenCase{"FlagNotABoolean", R"({"wall": {"image": "levels/tiny", "excludeAlpha": "yes"}})",
                                 "wall.excludeAlpha: expected a boolean"},
                      BrokenCase{"HealthNotANumber", "{" + Good + R"(, "defaultCubeHealth": "ten"})",
                                 "defaultCubeHealth: expected a number"},
                      BrokenCase{"HealthNotWhole", "{" + Good + R"(, "defaultCubeHealth": 2.5})",
                                 "defaultCubeHealth: expected an integer"},
                      BrokenCase{"LayerNotWhole", "{" + Good + R"(, "cubeConfig": {"activeLayer": 8.5}})",
                                 "cubeConfig: activeLayer: expected an integer"},
                      BrokenCase{"TiltNotANumber", "{" + Good + R"(, "cubeConfig": {"damagedZOffsetMax": "big"}})",
                                 "cubeConfig: damagedZOffsetMax: expected a number"},
                      BrokenCase{"ColoursNotAList", R"({"wall": {"image": "levels/tiny", "excludeColors": "FF0000"}})",
                                 "wall.excludeColors: expected an array"},
                      BrokenCase{"ZeroHealth", "{" + Good + R"(, "defaultCubeHealth": 0})",
                                 "defaultCubeHealth must be above 0, not 0"},
                      BrokenCase{"NegativeHealth", "{" + Good + R"(, "defaultCubeHealth": -3})",
                                 "defaultCubeHealth must be above 0, not -3"},
                      BrokenCase{"AlphaThresholdTooHigh",
                                 R"({"wall": {"image": "levels/tiny", "alphaThreshold": 256}})",
                                 "wall.alphaThreshold must be from 0 to 255, not 256"},
                      BrokenCase{"MalformedColour",
                                 R"({"wall": {"image": "levels/tiny", "excludeColors": ["00FF00", "FF00"]}})",
                                 "wall.excludeColors[1]: \"FF00\" is not a colour"},
                      BrokenCase{"LayerOutOfRange", "{" + Good + R"(, "cubeConfig": {"activeLayer": 0}})",
                                 "cubeConfig.activeLayer must be a layer from 1 to 31, not 0"},
                      BrokenCase{"SameLayers", "{" + Good + R"(, "cubeConfig": {"activeLayer": 9, "fallLayer": 9}})",
                                 "cubeConfig.activeLayer and cubeConfig.fallLayer are both 9"},
                      BrokenCase{"TargetAboveAll", "{" + Good + R"(, "targetDestructionPercent": 150})",
                                 "targetDestructionPercent must be from 0 to 100, not 150"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

TEST_F(LevelSceneTest, APictureOfTooManyCubesIsRefusedBeforeAnythingIsBuilt) {
    Veltra::Testing::TemporaryFolder assets;
    // One column more than a 1024 x 1024 picture: 1,024 cubes past the limit.
    constexpr int width = 1025;
    constexpr int height = 1024;
    const std::vector<std::uint8_t> opaqueRed(std::size_t{width} * height * 4, 255);
    std::string png;
    ASSERT_NE(stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, opaqueRed.data(), width * 4), 0);
    WriteFile(assets.Path() / "levels" / "huge.png", png);
    WriteFile(assets.Path() / "levels" / "huge.json", R"({"wall": {"image": "levels/huge"}})");
    const AssetsFolderOverride folder(assets.Path());
    const std::size_t rootsBefore = MainScene().RootCount();

    EXPECT_EQ(LevelWall::Load("levels/huge"), nullptr);

    EXPECT_EQ(MainScene().RootCount(), rootsBefore);
    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::ElementsAre("Level \"levels/huge\": wall.image \"levels/huge\" cannot be used: the 1025 x "
                                       "1024 picture would make 1049600 cubes, more than the 1048576 a wall may "
                                       "have; no wall is built."))
        << log;
}

TEST_F(LevelSceneTest, AMissingLevelFileBuildsNoWall) {
    EXPECT_EQ(LevelWall::Load("levels/absent"), nullptr);

    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::Contains(::testing::HasSubstr("Level \"levels/absent\": the level file cannot be read")))
        << log;
}

TEST_F(LevelSceneTest, AFileLeavingOutOptionalMembersGetsTheDefaults) {
    Veltra::Testing::TemporaryFolder assets;
    std::filesystem::create_directories(assets / "levels");
    std::filesystem::copy_file(Veltra::Resources::PathOf("levels/heart", ".png"), assets / "levels" / "tiny.png");
    WriteFile(assets / "levels" / "plain.json", R"({"wall": {"image": "levels/tiny"}})");
    AssetsFolderOverride folder(assets.Path());

    LevelWall* wall = LevelWall::Load("levels/plain");

    ASSERT_NE(wall, nullptr) << log;
    EXPECT_EQ(wall->Controller().AllCubes().size(), 16u * 14u) << "without excludeAlpha every pixel is a cube";
    EXPECT_EQ(wall->Controller().defaultCubeHealth, 10);
    EXPECT_EQ(wall->TargetDestructionPercent(), 95);
    EXPECT_EQ(wall->Controller().cubeConfig->ActiveLayerIndex(), PhysicsLayers::ActiveCube);
    EXPECT_EQ(wall->Controller().cubeConfig->FallLayerIndex(), PhysicsLayers::FallingCube);
}

}  // namespace
}  // namespace Ferrox::Testing
