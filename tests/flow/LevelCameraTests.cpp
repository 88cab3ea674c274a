// The level's camera keeps the mecha whole in the part of the window left free, whatever
// its size: the main menu's part above the upgrade cards, in each window shape.

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "combat/MechaFixture.h"
#include "destruction/CameraTargetPoint.h"
#include "flow/LevelCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/Screen.h"

namespace Ferrox::Testing {
namespace {

struct MenuCase {
    const char* name;
    MechaType mecha;
    int width;
    int height;
    // The part above the cards and below the wallet, as shares of the window.
    Veltra::Rect part;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure message;
// without it the whole struct would be dumped as bytes.
void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class LevelCameraTest : public MechaFixture, public ::testing::WithParamInterface<MenuCase> {
protected:
    // The window size is static state that the test changes with SetSize, so it is put back here
    // or the next test would start with this case's window.
    ~LevelCameraTest() override { Veltra::Screen::Reset(); }

    // A stage's targets: the wall's corners right of the spawn point, and the pull.
    Veltra::SceneObject& StageTargets() {
        Veltra::SceneObject& root = MainScene().CreateObject("CameraTargets");
        // Each pair is a position and a weight: the two corners have weight 0 and only the last
        // point, inside the wall, has weight 1.
        for (const auto& [position, weight] :
             {std::pair{Veltra::Vector3{0.0f, 0.0f, 0.0f}, 0.0f}, std::pair{Veltra::Vector3{30.0f, 24.0f, 0.0f}, 0.0f},
              std::pair{Veltra::Vector3{9.0f, 12.0f, 0.0f}, 1.0f}}) {
            Veltra::SceneObject& point = MainScene().CreateObject("CameraTarget");
            point.SetParent(&root, false);
            point.GetTransform().SetPosition(position);
            point.AddComponent<CameraTargetPoint>().weight = weight;
        }
        return root;
    }
};

TEST_P(LevelCameraTest, TheWholeMechaIsInThePartLeftFree) {
    const MenuCase& c = GetParam();
    // The window gets its shape before the rig takes its rectangle and before any frame runs, so
    // all the framing below is worked out for this one shape.
    Veltra::Screen::SetSize(c.width, c.height);
    Veltra::SceneObject& eye = MainScene().CreateObject("Camera");
    Veltra::Camera& camera = eye.AddComponent<Veltra::Camera>();
    auto& rig = eye.AddComponent<Veltra::CameraRig>();
    // This stops the test at once if the part is refused, since each check below measures against
    // that same part.
    ASSERT_TRUE(rig.SetScreenRect(c.part));
    auto& framing = eye.AddComponent<LevelCamera>();
    framing.stageTargets = StageTargets();
    framing.playerLoader = loader;
    Weapons::Player& player = Place(c.mecha);
    // The mecha is placed and the components get their frames first, and the snap comes last, so
    // the checks see the camera at its goal and not on the way there.
    Step(2);
    rig.SnapToTargets();

    const float width = static_cast<float>(c.width);
    const float height = static_cast<float>(c.height);
    // Counts the points checked, because a mecha without renderers would skip the loops and pass
    // without testing anything.
    int corners = 0;
    for (const Veltra::MeshRenderer* renderer :
         player.GetSceneObject().GetComponentsInChildren<Veltra::MeshRenderer>()) {
        const Veltra::Bounds box = renderer->Bounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Bit 0 of the corner number picks the right or left side and bit 1 the top or bottom,
            // on the plane z = 0. Corner 5 is binary 101, so it takes Max().x and Min().y.
            const Veltra::Vector3 point = camera.WorldToScreenPoint(
                {(corner & 1) ? box.Max().x : box.Min().x, (corner & 2) ? box.Max().y : box.Min().y, 0.0f});
            // Pixels are divided by the window size because the part is given in shares. For
            // SmallOnADesktop y must lie between 0.55 and 0.88, which is pixel 396 to about 634 of
            // 720; the slack of 0.001 is less than one pixel there.
            EXPECT_GE(point.x / width, c.part.x - 1e-3f);
            EXPECT_LE(point.x / width, c.part.x + c.part.width + 1e-3f);
            EXPECT_GE(point.y / height, c.part.y - 1e-3f);
            EXPECT_LE(point.y / height, c.part.y + c.part.height + 1e-3f);
            ++corners;
        }
    }
    EXPECT_GT(corners, 0) << "the mecha has drawn parts";
}

// The three mechas share one window to vary the size alone, then the large one is tried in a tall
// and a wide window. The last case also leaves a margin at the sides: x runs from 0.05 to 0.95.
INSTANTIATE_TEST_SUITE_P(
    MechasAndWindows, LevelCameraTest,
    ::testing::Values(MenuCase{"SmallOnADesktop", MechaType::Small, 1280, 720, {0.0f, 0.55f, 1.0f, 0.33f}},
                      MenuCase{"MediumOnADesktop", MechaType::Medium, 1280, 720, {0.0f, 0.55f, 1.0f, 0.33f}},
                      MenuCase{"LargeOnADesktop", MechaType::Large, 1280, 720, {0.0f, 0.55f, 1.0f, 0.33f}},
                      MenuCase{"LargeOnAPhoneUpright", MechaType::Large, 1080, 2340, {0.0f, 0.45f, 1.0f, 0.45f}},
                      MenuCase{"LargeOnAPhoneSideways", MechaType::Large, 2340, 1080, {0.05f, 0.5f, 0.9f, 0.38f}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
