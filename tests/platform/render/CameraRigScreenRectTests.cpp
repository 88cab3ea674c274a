// The camera rig framing a level-like stage into the part of the window an interface leaves
// free: in every window shape, every target's sphere lands inside that part, the weighted
// centre in its middle, and the camera is no farther back than the part needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/window/Screen.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

struct Sphere {
    Vector3 position;
    float weight;
    float radius;
};

// A wall of the given size standing on the floor at y = 0 from x = 0, holes at the floor
// below it, the mecha's room to its left, and the pull at the middle of all of them, as a
// level's stage has them.
struct Stage {
    const char* name;
    float wallWidth;
    float wallHeight;
    std::vector<float> holes;

    std::vector<Sphere> Targets() const {
        std::vector<Sphere> targets{{{0.0f, 0.0f, 0.0f}, 0.0f, 1.0f},
                                    {{wallWidth, wallHeight, 0.0f}, 0.0f, 1.0f},
                                    {{-12.0f, 2.0f, 0.0f}, 0.0f, 4.0f}};
        for (float x : holes) targets.push_back({{x, 0.0f, 0.0f}, 0.0f, 5.0f});
        float low = 1e9f, high = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const Sphere& s : targets) {
            low = std::min(low, s.position.x - s.radius);
            high = std::max(high, s.position.x + s.radius);
            bottom = std::min(bottom, s.position.y - s.radius);
            top = std::max(top, s.position.y + s.radius);
        }
        targets.push_back({{(low + high) * 0.5f, (bottom + top) * 0.5f, 0.0f}, 1.0f, 0.0f});
        return targets;
    }
};

// A window and the part of it left free, in pixels: a top bar and a bottom panel cut away.
struct Window {
    const char* name;
    int width;
    int height;
    Rect free;
};

const Stage Stages[] = {
    {"LevelLike", 40.0f, 30.0f, {-4.0f, 20.0f}},
    {"AWideWall", 128.0f, 24.0f, {-30.0f, 60.0f, 140.0f}},
    {"ATallWall", 20.0f, 110.0f, {10.0f}},
};

const Window Windows[] = {
    {"Desktop", 1280, 720, {16.0f, 176.0f, 1248.0f, 448.0f}},
    {"PhoneUpright", 1080, 2340, {0.0f, 330.0f, 1080.0f, 1780.0f}},
    {"PhoneSideways", 2340, 1080, {130.0f, 220.0f, 2080.0f, 730.0f}},
};

struct ScreenRectCase {
    Stage stage;
    Window window;
};

void PrintTo(const ScreenRectCase& c, std::ostream* out) { *out << c.stage.name << "In" << c.window.name; }

class CameraRigPartTest : public Testing::EngineFixture {
protected:
    CameraRigPartTest()
        : cameraObject(MainScene().CreateObject("Camera")),
          camera(cameraObject.AddComponent<Camera>()),
          rig(cameraObject.AddComponent<CameraRig>()) {}
    ~CameraRigPartTest() override { Screen::Reset(); }

    SceneObject& cameraObject;
    Camera& camera;
    CameraRig& rig;
};

class CameraRigScreenRectTest : public CameraRigPartTest, public ::testing::WithParamInterface<ScreenRectCase> {};

TEST_P(CameraRigScreenRectTest, EverySphereIsInsideTheFreePartAroundItsMiddle) {
    const ScreenRectCase& c = GetParam();
    Screen::SetSize(c.window.width, c.window.height);
    const float width = static_cast<float>(c.window.width);
    const float height = static_cast<float>(c.window.height);
    const Rect& free = c.window.free;
    ASSERT_TRUE(rig.SetScreenRect({free.x / width, free.y / height, free.width / width, free.height / height}));
    const std::vector<Sphere> targets = c.stage.Targets();
    for (const Sphere& s : targets) {
        SceneObject& target = MainScene().CreateObject("Target");
        target.GetTransform().SetPosition(s.position);
        rig.AddTarget(target, s.weight, s.radius);
    }
    rig.SnapToTargets();

    const Vector3 centre = camera.WorldToScreenPoint(targets.back().position);
    EXPECT_NEAR(centre.x, free.Center().x, 0.5f);
    EXPECT_NEAR(centre.y, free.Center().y, 0.5f);
    float closest = 1.0f;
    for (const Sphere& s : targets) {
        for (const Vector3 direction : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, -1, 0}}) {
            const Vector3 point = camera.WorldToScreenPoint(s.position + direction * s.radius);
            EXPECT_GT(point.z, camera.NearClipPlane());
            EXPECT_GE(point.x, free.x - 0.5f);
            EXPECT_LE(point.x, free.x + free.width + 0.5f);
            EXPECT_GE(point.y, free.y - 0.5f);
            EXPECT_LE(point.y, free.y + free.height + 0.5f);
            closest = std::min({closest, (point.x - free.x) / free.width, (free.x + free.width - point.x) / free.width,
                                (point.y - free.y) / free.height, (free.y + free.height - point.y) / free.height});
        }
    }
    // The points are on the sphere's axes; off the middle its outline reaches a little further.
    EXPECT_LT(closest, 0.02f) << "the stage fills the free part along one of its axes";
}

std::vector<ScreenRectCase> AllCases() {
    std::vector<ScreenRectCase> cases;
    for (const Stage& stage : Stages)
        for (const Window& window : Windows) cases.push_back({stage, window});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(StagesAndWindows, CameraRigScreenRectTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& test) {
                             return std::string(test.param.stage.name) + "In" + test.param.window.name;
                         });

TEST_F(CameraRigPartTest, APartWithNoAreaOrOutsideTheScreenIsRefusedAndChangesNothing) {
    const Rect half{0.0f, 0.5f, 1.0f, 0.5f};
    ASSERT_TRUE(rig.SetScreenRect(half));
    EXPECT_FALSE(rig.SetScreenRect({0.2f, 0.2f, 0.0f, 0.5f}));
    EXPECT_FALSE(rig.SetScreenRect({0.6f, 0.0f, 0.6f, 1.0f}));
    EXPECT_FALSE(rig.SetScreenRect({-0.2f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(rig.ScreenRect(), half);
}

TEST_F(CameraRigPartTest, TheWholeScreenFramesAsBefore) {
    SceneObject& target = MainScene().CreateObject("Target");
    target.GetTransform().SetPosition({3.0f, 4.0f, 5.0f});
    rig.AddTarget(target, 1.0f, 2.0f);
    const auto whole = rig.ComputeFraming();
    ASSERT_TRUE(rig.SetScreenRect({0.0f, 0.0f, 0.5f, 1.0f}));
    const auto left = rig.ComputeFraming();
    ASSERT_TRUE(whole && left);
    EXPECT_NEAR(whole->position.x, 3.0f, 1e-4f) << "the centre straight ahead";
    EXPECT_GT(left->position.x, 3.0f) << "the camera moves right, so the target is seen on the left";
    EXPECT_GT(left->distance, whole->distance) << "half the width needs more distance";
}

}  // namespace
}  // namespace Veltra
