// Level files: a broken file builds nothing and says why; the levels load as scenes,
// also in the background. The shipped levels themselves: ShippedLevelTests.cpp.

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

#include "destruction/LevelList.h"
#include "destruction/LevelScenes.h"
#include "destruction/LevelWall.h"
#include "destruction/LevelWallData.h"
#include "destruction/PhysicsLayers.h"
#include "destruction/WallFixture.h"
#include "destruction/LevelWallSettings.h"
#include "platform/core/Scene.h"
#include "platform/math/Color32.h"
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
    // Remembers the variable's old value before overwriting it. The value is copied into a string,
    // because the pointer getenv returns may no longer hold after setenv.
    explicit AssetsFolderOverride(const std::filesystem::path& folder) {
        if (const char* previous = std::getenv(Veltra::Resources::FolderVariable)) previous_ = previous;
        ::setenv(Veltra::Resources::FolderVariable, folder.c_str(), 1);
    }
    // Puts the old state back, and tells a variable that was empty from one that was not set: the
    // latter is removed again. Overrides that overlap must end in the reverse order of their
    // making, as local objects and members do.
    ~AssetsFolderOverride() {
        if (previous_)
            ::setenv(Veltra::Resources::FolderVariable, previous_->c_str(), 1);
        else
            ::unsetenv(Veltra::Resources::FolderVariable);
    }
    // A copy would restore the variable a second time, at a moment when another folder may be in
    // force.
    AssetsFolderOverride(const AssetsFolderOverride&) = delete;
    AssetsFolderOverride& operator=(const AssetsFolderOverride&) = delete;

private:
    // Empty when the variable was not set before.
    std::optional<std::string> previous_;
};

// Writes the text as it is, making the folders above it first. Binary mode matters because PNG
// bytes pass through here too. The stream is a temporary, so the file is flushed and closed by the
// time the function returns and can be read at once.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class LevelSceneTest : public WallFixture {
protected:
    // The shipped levels as scenes.
    LevelList RegisterShippedLevels() {
        // Registering only makes the levels known by their scene names; none is loaded yet. If the
        // list cannot be read, the test is marked as failed and gets an empty list, so a caller
        // that loops over it should check that it is not empty.
        std::string error;
        std::optional<LevelList> list = LevelList::Load(error);
        EXPECT_TRUE(list) << error;
        if (!list) return {};
        LevelScenes::RegisterAll(GetEngine().GetScenes(), *list);
        return *list;
    }
};

// Drives a load the way the game loop does, frame by frame, until the operation says it is done.
// The scene must then be the active one and hold a wall.
TEST_F(LevelSceneTest, ABackgroundLoadDecodesOffTheMainThreadAndBuildsOnIt) {
    RegisterShippedLevels();

    auto operation = GetEngine().GetScenes().LoadSceneAsync("Castle");
    ASSERT_NE(operation, nullptr);
    // At most 10000 frames with a sleep of 1 ms each, so at least ten seconds before giving up.
    // The sleep leaves the processor to the thread that decodes; without it the frames could run
    // out before a slow machine is finished.
    for (int frame = 0; frame < 10000 && !operation->IsDone(); ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_TRUE(operation->IsDone());
    // Being done does not mean that it worked, so failure is asked for separately and the log
    // printed with it.
    EXPECT_FALSE(operation->Failed()) << log;
    ASSERT_NE(GetWorld().ActiveScene(), nullptr);
    EXPECT_EQ(GetWorld().ActiveScene()->Name(), "Castle");
    EXPECT_NE(GetWorld().ActiveScene()->FindRoot(LevelWall::RootName), nullptr);
}

TEST_F(LevelSceneTest, EveryLevelIsAScene) {
    const LevelList list = RegisterShippedLevels();

    // Without this an empty list would pass, as the loop would have nothing to check.
    ASSERT_FALSE(list.levels.empty());
    for (const LevelList::Level& level : list.levels)
        EXPECT_TRUE(GetEngine().GetScenes().Has(level.scene)) << level.scene;
}

// ---------------------------------------------------------------- broken files

struct BrokenCase {
    const char* name;
    // The complete text of the file, braces included, since some cases break the JSON itself.
    std::string text;
    // Part of the error line that says what is wrong.
    std::string reason;
};

// Every case runs through both tests below: once loaded directly as a wall and once as a
// registered scene. The reason must come out the same, though the line around it differs.
class BrokenLevelFileTest : public WallFixture, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // The members are initialised before this body runs, so the assets folder already points to
    // the temporary one. The files are still written by their full paths.
    BrokenLevelFileTest() {
        // A real picture to point at, and one that is no picture at all.
        std::filesystem::create_directories(assets / "levels");
        // The shipped heart, 16 by 14 pixels, under a name of its own. Cases that are about
        // something other than the picture use it, so that the picture cannot be what they are
        // refused for.
        std::filesystem::copy_file(shippedPicture, assets / "levels" / "tiny.png");
        WriteFile(assets / "levels" / "fake.png", "not a picture");
        // Each case is written under the same name, so the tests can ask for levels/broken
        // whatever is wrong with it.
        WriteFile(assets / "levels" / "broken.json", GetParam().text);
        // Three readable pictures that still make no playable wall: one with no opaque pixel, one
        // 4000 high against a limit of 256 on a side, and one whose sides of 256 and 200 are
        // allowed but whose 256 x 200 = 51200 cubes exceed 32768.
        WritePicture("clear", 4, 4, 0);
        WritePicture("tall", 1, 4000, 255);
        WritePicture("crowded", 256, 200, 255);
    }

    // A picture of one grey, at this opacity.
    void WritePicture(const char* name, int width, int height, std::uint8_t alpha) {
        // Fills all four channels with 128 and then overwrites every fourth byte, from index 3 on,
        // with the opacity.
        std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4, 128);
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = alpha;
        std::string png;
        // stb may hand the PNG over in several pieces, so each is appended. The lambda captures
        // nothing, as it has to convert to a plain function pointer; the string reaches it through
        // the context argument.
        const auto append = [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        };
        // The last argument is the length of a row in bytes, four per pixel. stb returns 0 on
        // failure, and the assertion then leaves this function before an incomplete file is
        // written.
        ASSERT_NE(stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4), 0);
        WriteFile(assets / "levels" / (std::string(name) + ".png"), png);
    }

    // Found before the assets folder is pointed elsewhere.
    const std::filesystem::path shippedPicture = Veltra::Resources::PathOf("levels/heart", ".png");
    // Must stay above folder, which is initialised from its path. Destruction runs the other way
    // round: the variable is restored first, then the temporary folder goes.
    Veltra::Testing::TemporaryFolder assets;
    AssetsFolderOverride folder{assets.Path()};
};

// Refusal has to be complete: no wall is returned, no root object is left behind in the scene, and
// one error line carries the file's name, the reason and the outcome.
TEST_P(BrokenLevelFileTest, ABrokenLevelFileBuildsNoWallAndSaysWhy) {
    const std::size_t rootsBefore = MainScene().RootCount();

    LevelWall* wall = LevelWall::Load("levels/broken");

    EXPECT_EQ(wall, nullptr);
    EXPECT_EQ(MainScene().RootCount(), rootsBefore);
    // Contains, because other lines may be logged too. The three matchers must all hold for one
    // and the same line.
    EXPECT_THAT(log.Lines(), ::testing::Contains(LogLine(
                                 LogType::Error, ::testing::AllOf(::testing::StartsWith("Level \"levels/broken\": "),
                                                                  ::testing::HasSubstr(GetParam().reason),
                                                                  ::testing::EndsWith("; no wall is built.")))))
        << log;
}

// The same files through the scene loader, which decodes the text before it builds. As decoding
// fails, the build function is not reached, and the scene that was active must still be there.
TEST_P(BrokenLevelFileTest, ASceneFromABrokenFileFailsToLoadAndTheCurrentOneStays) {
    Veltra::Scene& current = MainScene();
    GetEngine().GetScenes().Register<LevelWallData>(
        "Broken", Veltra::Resources::PathOf("levels/broken", ".json"),
        [](const std::string& text, std::string& error) { return LevelWallData::Decode(text, error); },
        [](Veltra::Scene& scene, const LevelWallData& data) { LevelWall::Build(scene, data); });

    EXPECT_EQ(GetEngine().GetScenes().LoadScene("Broken"), nullptr);

    // Compares addresses: it must be the very same scene, not a new one of the same name.
    EXPECT_EQ(GetWorld().ActiveScene(), &current);
    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::Contains(::testing::AllOf(::testing::StartsWith("Scene 'Broken' could not be loaded from '"),
                                                     ::testing::HasSubstr("broken.json': "),
                                                     ::testing::HasSubstr(GetParam().reason))))
        << log;
}

// A sound wall member without the braces, to which a case adds the one thing it is about, starting
// with a comma: "{" + Good + R"(, "defaultCubeHealth": 0})".
const std::string Good = R"("wall": {"image": "levels/tiny", "excludeAlpha": true})";

// From the outside in: text that is no JSON or no object, a missing or unusable picture, members
// of the wrong type, values out of range, and misspelt names. A misspelt name is refused rather
// than ignored, or the designer's setting would silently have no effect; a suggestion follows only
// if a known name is close, which "background" lacks. SpawnPointOnTheWall sits exactly on the
// limit: 16 cubes centred from x = -8 to 7 have their left face at -8.5, and the point must be
// beyond it.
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
                                 "defaultCubeHealth must be from 1 to 1000, not 0"},
                      BrokenCase{"NegativeHealth", "{" + Good + R"(, "defaultCubeHealth": -3})",
                                 "defaultCubeHealth must be from 1 to 1000, not -3"},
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
                                 "targetDestructionPercent must be from 0 to 100, not 150"},
                      BrokenCase{"MisspeltMember", "{" + Good + R"(, "defaultCubeHelth": 5})",
                                 R"("defaultCubeHelth": unknown field; did you mean "defaultCubeHealth"?)"},
                      BrokenCase{"MisspeltWallMember", R"({"wall": {"image": "levels/tiny", "exludeAlpha": true}})",
                                 R"("wall.exludeAlpha": unknown field; did you mean "excludeAlpha"?)"},
                      BrokenCase{"MisspeltHoleMember", "{" + Good + R"(, "holes": [{"postion": {"x": 12}}]})",
                                 R"("holes[0].postion": unknown field; did you mean "position"?)"},
                      BrokenCase{"MisspeltCubeConfigMember", "{" + Good + R"(, "cubeConfig": {"falLayer": 9}})",
                                 R"("cubeConfig.falLayer": unknown field; did you mean "fallLayer"?)"},
                      BrokenCase{"MisspeltPointMember", "{" + Good + R"(, "spawnPoint": {"x": -20, "yy": 1}})",
                                 R"("spawnPoint.yy": unknown field; did you mean "y"?)"},
                      BrokenCase{"MemberLikeNoKnownOne", "{" + Good + R"(, "background": "white"})",
                                 R"("background": unknown field)"},
                      BrokenCase{"HoleTooNarrow", "{" + Good + R"(, "holes": [{"size": {"x": 0.5, "z": 4}}]})",
                                 "holes[0].size.x must be above 1 so that a cube falls through, not 0.5"},
                      // The 16-pixel picture is centred on x = 0: its left edge is at -8.5.
                      BrokenCase{"SpawnPointOnTheWall", "{" + Good + R"(, "spawnPoint": {"x": -8.5}})",
                                 "spawnPoint.x must stand left of the wall, whose left edge is at x = -8.5, not -8.5"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Files that read well but make a level no one could play: refused at load just the same.
INSTANTIATE_TEST_SUITE_P(
    Unplayable, BrokenLevelFileTest,
    ::testing::Values(BrokenCase{"HealthNoShotCanEndInTime", "{" + Good + R"(, "defaultCubeHealth": 2147483647})",
                                 "defaultCubeHealth must be from 1 to 1000, not 2147483647"},
                      BrokenCase{"HealthBeyond32Bits", "{" + Good + R"(, "defaultCubeHealth": 4294967296})",
                                 "defaultCubeHealth: value out of range"},
                      BrokenCase{"AllTransparentPicture",
                                 R"({"wall": {"image": "levels/clear", "excludeAlpha": true}})",
                                 "wall.image \"levels/clear\" cannot be played: no pixel of the picture makes a cube"},
                      BrokenCase{"PictureOneByFourThousand", R"({"wall": {"image": "levels/tall"}})",
                                 "cannot be played: the picture is 1 x 4000; a level's wall may be at most 256 cubes "
                                 "on each side"},
                      BrokenCase{"MoreCubesThanALevelMayHave", R"({"wall": {"image": "levels/crowded"}})",
                                 "cannot be played: it would make 51200 cubes, more than the 32768 a level's wall "
                                 "may have"},
                      BrokenCase{"SingleObjectWall",
                                 R"({"wall": {"image": "levels/tiny", "excludeAlpha": true, "singleObject": true}})",
                                 "wall.singleObject merges the wall into one mesh that shots cannot break"},
                      BrokenCase{"SpawnPointFarAway", "{" + Good + R"(, "spawnPoint": {"x": -1e30}})",
                                 "spawnPoint must lie within 1000 units of the wall's centre"},
                      BrokenCase{"CrosshairFarAway", "{" + Good + R"(, "crosshair": {"y": 5000}})",
                                 "crosshair must lie within 1000 units of the wall's centre"},
                      BrokenCase{"OnlyCameraTargetWeighsNothing", "{" + Good + R"(, "cameraTargets": [{"weight": 0}]})",
                                 "cameraTargets: at least one target must have a weight above 0"},
                      BrokenCase{"CameraTargetFarAway",
                                 "{" + Good + R"(, "cameraTargets": [{"position": {"z": 1e9}}]})",
                                 "cameraTargets[0].position must lie within 1000 units of the wall's centre"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Receives stb's output for the tests below. The context must be the std::string to append to, and
// it has to outlive the call that writes the picture.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// The picture is sound and fully opaque, so its size is the only thing that can be refused. The
// error must give both sides, and the scene must be untouched.
TEST_F(LevelSceneTest, APictureOfTooManyCubesIsRefusedBeforeAnythingIsBuilt) {
    Veltra::Testing::TemporaryFolder assets;
    // One column more than a 1024 x 1024 picture: 1,024 cubes past the limit.
    constexpr int width = 1025;
    constexpr int height = 1024;
    // Every byte is 255, alpha included, so each pixel would become a cube. The first factor is a
    // std::size_t so that the whole product is computed in that type.
    const std::vector<std::uint8_t> opaqueRed(std::size_t{width} * height * 4, 255);
    std::string png;
    ASSERT_NE(stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, opaqueRed.data(), width * 4), 0);
    WriteFile(assets.Path() / "levels" / "huge.png", png);
    WriteFile(assets.Path() / "levels" / "huge.json", R"({"wall": {"image": "levels/huge"}})");
    // From here on resource paths lead to the temporary folder. As it is declared after assets,
    // the variable is restored before that folder is removed.
    const AssetsFolderOverride folder(assets.Path());
    const std::size_t rootsBefore = MainScene().RootCount();

    EXPECT_EQ(LevelWall::Load("levels/huge"), nullptr);

    EXPECT_EQ(MainScene().RootCount(), rootsBefore);
    // ElementsAre with one element means exactly one error: nothing else may complain about the
    // picture before or after it.
    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::ElementsAre("Level \"levels/huge\": wall.image \"levels/huge\" cannot be played: the "
                                       "picture is 1025 x 1024; a level's wall may be at most 256 cubes on each "
                                       "side; no wall is built."))
        << log;
}

// A picture of `width` x `height` pixels, bottom row first.
void WritePicture(const std::filesystem::path& path, int width, int height, std::vector<std::uint8_t> rgba) {
    std::string png;
    // rgba must hold width x height x 4 bytes; stb reads that many without checking. For the 3 x 2
    // picture below that is 24.
    ASSERT_NE(stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, rgba.data(), width * 4), 0);
    WriteFile(path, png);
}

// For levels written by the test itself and loaded through the scene loader, all sharing one small
// picture with faint pixels.
class LevelFileSceneTest : public LevelSceneTest {
protected:
    LevelFileSceneTest() {
        // Two opaque grey pixels, three at alpha 40 and one clear one.
        WritePicture(assets.Path() / "levels" / "faint.png", 3, 2,
                     {128, 128, 128, 255, 128, 128, 128, 40, 128, 128, 128, 40,  //
                      128, 128, 128, 40, 128, 128, 128, 255, 0, 0, 0, 0});
    }

    // Writes the level's text and registers it under the scene name. The list is put together by
    // hand and not parsed, so LevelList does not look into the file and whatever is wrong with it
    // comes out when the scene loads.
    void RegisterLevel(const char* scene, const char* file, const std::string& text) {
        WriteFile(assets.Path() / (std::string(file) + ".json"), text);
        LevelList list;
        list.levels.push_back({scene, file});
        LevelScenes::RegisterAll(GetEngine().GetScenes(), list);
    }

    // The base fixture is constructed before these members, so it still starts with the shipped
    // assets. The order of the two matters: the override takes its path from the folder and must
    // end before it.
    Veltra::Testing::TemporaryFolder assets;
    AssetsFolderOverride folder{assets.Path()};
};

// The message has to be enough to repair the file by: where it lies, which member is wrong and
// what it should be called. It is compared in full, down to the "?." where the loader's full stop
// follows the reason's question mark.
TEST_F(LevelFileSceneTest, ALevelWithAMisspeltMemberFailsToLoadNamingTheFileTheMemberAndTheRightName) {
    RegisterLevel("Typo", "levels/typo", R"({"wall": {"image": "levels/faint"}, "defaultCubeHelth": 5})");

    EXPECT_EQ(GetEngine().GetScenes().LoadScene("Typo"), nullptr);

    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::ElementsAre("Scene 'Typo' could not be loaded from '" +
                                       (assets.Path() / "levels/typo.json").string() +
                                       "': \"defaultCubeHelth\": unknown field; did you mean \"defaultCubeHealth\"?."))
        << log;
}

// Alpha 40 is above the threshold of 20, so the three faint pixels become cubes that look nothing
// like the picture's. The two opaque pixels are fine and the clear one is left out, which makes
// the count 3.
TEST_F(LevelFileSceneTest, SemiTransparentPixelsThatBecomeCubesAreWarnedAboutOnceARun) {
    RegisterLevel("Faint", "levels/faint",
                  R"({"wall": {"image": "levels/faint", "excludeAlpha": true, "alphaThreshold": 20}})");

    ASSERT_NE(GetEngine().GetScenes().LoadScene("Faint"), nullptr) << log;
    // The second load goes through the same file again and must add no second warning, which
    // ElementsAre with a single entry checks.
    ASSERT_NE(GetEngine().GetScenes().LoadScene("Faint"), nullptr) << log;

    EXPECT_THAT(log.Messages(LogType::Warning),
                ::testing::ElementsAre("levels/faint.json: 3 pixels of levels/faint.png are semi-transparent (alpha "
                                       "40) and become opaque cubes; raise wall.alphaThreshold above 40 to leave them "
                                       "out, or make them opaque"))
        << log;
}

// The other side of the limit, and the advice the warning gives: with the threshold at 41, alpha
// 40 falls below it, the faint pixels make no cubes and there is nothing to warn about.
TEST_F(LevelFileSceneTest, APictureWhoseFaintPixelsAreLeftOutIsNotWarnedAbout) {
    RegisterLevel("Faint", "levels/faint",
                  R"({"wall": {"image": "levels/faint", "excludeAlpha": true, "alphaThreshold": 41}})");

    ASSERT_NE(GetEngine().GetScenes().LoadScene("Faint"), nullptr) << log;

    EXPECT_THAT(log.Messages(LogType::Warning), ::testing::IsEmpty()) << log;
}

// Calls the count directly, with a picture in memory and no scene, file or fixture.
TEST(LevelWallDataTest, ALevelCheckCountsThemFromThePictureAndTheWallSettings) {
    const Veltra::Color32 faint{128, 128, 128, 40};
    // Four pixels for four reasons to count or not: two faint ones that count, a white one at
    // alpha 200 that is semi-transparent but has an excluded colour, and a clear one below the
    // threshold.
    const Veltra::Texture2D picture =
        Veltra::Texture2D::FromPixels(2, 2, {faint, faint, {255, 255, 255, 200}, {0, 0, 0, 0}});
    LevelWallSettings wall;
    wall.excludeAlpha = true;
    wall.alphaThreshold = 20;
    // The colour is matched without regard to alpha. If the white pixel were not excluded, the
    // count would be 3 and the highest alpha 200.
    wall.excludeColors = {"FFFFFF"};

    const SemiTransparentPixels found = LevelWallData::SemiTransparentCubes(picture, wall);

    EXPECT_EQ(found.count, 2u) << "the white pixel is an excluded colour";
    EXPECT_EQ(found.lowestAlpha, 40);
    EXPECT_EQ(found.highestAlpha, 40);
}

// A path with no file behind it ends like a broken file: no wall and an error naming the level,
// rather than a crash.
TEST_F(LevelSceneTest, AMissingLevelFileBuildsNoWall) {
    EXPECT_EQ(LevelWall::Load("levels/absent"), nullptr);

    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::Contains(::testing::HasSubstr("Level \"levels/absent\": the level file cannot be read")))
        << log;
}

// The smallest file that builds a wall: just a picture. It goes through the whole load, so the
// defaults are checked where they arrive, on the wall and its controller.
TEST_F(LevelSceneTest, AFileLeavingOutOptionalMembersGetsTheDefaults) {
    Veltra::Testing::TemporaryFolder assets;
    std::filesystem::create_directories(assets / "levels");
    // Has to come before the override below: PathOf would otherwise look for the shipped picture
    // in the temporary folder.
    std::filesystem::copy_file(Veltra::Resources::PathOf("levels/heart", ".png"), assets / "levels" / "tiny.png");
    WriteFile(assets / "levels" / "plain.json", R"({"wall": {"image": "levels/tiny"}})");
    AssetsFolderOverride folder(assets.Path());

    LevelWall* wall = LevelWall::Load("levels/plain");

    ASSERT_NE(wall, nullptr) << log;
    // The picture is 16 by 14, so all 224 pixels become cubes, the transparent ones around the
    // heart included.
    EXPECT_EQ(wall->Controller().AllCubes().size(), 16u * 14u) << "without excludeAlpha every pixel is a cube";
    EXPECT_EQ(wall->Controller().defaultCubeHealth, 10);
    EXPECT_EQ(wall->TargetDestructionPercent(), 95);
    // The layers are compared with the game's constants and not with numbers, so renumbering them
    // does not break the test as long as the defaults follow.
    EXPECT_EQ(wall->Controller().cubeConfig->ActiveLayerIndex(), PhysicsLayers::ActiveCube);
    EXPECT_EQ(wall->Controller().cubeConfig->FallLayerIndex(), PhysicsLayers::FallingCube);
}

}  // namespace
}  // namespace Ferrox::Testing
