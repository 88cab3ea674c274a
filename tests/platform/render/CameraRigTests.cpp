// The camera rig framing groups of targets: everything in view once it settles,
// the weighted centre in the middle, and no farther back than it has to be.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/math/MathMatchers.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/window/Screen.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using Testing::IsNearVector;

// Drives a camera rig with groups of targets and judges the result through the camera's own
// projection. The fixture puts the camera and the rig on one object; the parameterised test adds a
// case's targets, steps until the glide has settled, then projects points on their spheres to the
// screen. The smaller tests ask the rig for its goal directly and compare it with where the camera
// stands. The screen size outlives a test, so the fixture resets it at the end.
struct TargetSetup {
    Vector3 position;
    float weight;
    float radius;
};

// The angles are in degrees. At least one target needs a weight above zero, because the expected
// centre is divided by the sum of the weights.
struct FramingCase {
    const char* name;
    std::vector<TargetSetup> targets;
    Vector3 viewEuler;
    int screenWidth;
    int screenHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FramingCase; a failure then prints the case's name instead of its raw bytes.
void PrintTo(const FramingCase& c, std::ostream* out) { *out << c.name; }

class CameraRigTest : public Testing::EngineFixture {
protected:
    CameraRigTest()
        : cameraObject(MainScene().CreateObject("Camera")),
          camera(cameraObject.AddComponent<Camera>()),
          rig(cameraObject.AddComponent<CameraRig>()) {
        // Far from where the cases' framings lie, so a camera that ends up in the right place was
        // moved there by the rig.
        cameraObject.GetTransform().SetPosition({100.0f, 50.0f, -300.0f});
        rig.SetDampingTime(0.2f);
    }
    ~CameraRigTest() override { Screen::Reset(); }

    SceneObject& AddTarget(const TargetSetup& setup) {
        SceneObject& target = MainScene().CreateObject("Target");
        target.GetTransform().SetPosition(setup.position);
        rig.AddTarget(target, setup.weight, setup.radius);
        return target;
    }

    // Points all over each target's sphere, as the camera sees them.
    std::vector<Vector3> SphereOnScreen(const TargetSetup& setup) const {
        std::vector<Vector3> points;
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    // The middle of the grid, (0, 0, 0), has no direction and is skipped below,
                    // which leaves 26 points: 6 on the axes, 12 between two axes and 8 between
                    // three.
                    const Vector3 direction = Vector3{float(x), float(y), float(z)}.Normalized();
                    if (direction == Vector3::Zero()) continue;
                    points.push_back(camera.WorldToScreenPoint(setup.position + direction * setup.radius));
                }
        return points;
    }

    // Weights 3 at x = 0 and 1 at x = 8 give (0 * 3 + 8 * 1) / 4 = 2. A target of weight 0 does
    // not move the result.
    static Vector3 WeightedCentre(const std::vector<TargetSetup>& targets) {
        Vector3 sum = Vector3::Zero();
        float weights = 0.0f;
        for (const TargetSetup& t : targets) {
            sum += t.position * t.weight;
            weights += t.weight;
        }
        return sum / weights;
    }

    // Members are initialised in this order, and the other two are components added to
    // cameraObject, so it has to stay first.
    SceneObject& cameraObject;
    Camera& camera;
    CameraRig& rig;
};

class CameraRigFramingTest : public CameraRigTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(CameraRigFramingTest, AfterSettlingEveryTargetIsInViewAroundTheWeightedCentre) {
    const FramingCase& c = GetParam();
    Screen::SetSize(c.screenWidth, c.screenHeight);
    rig.SetViewRotation(Quaternion::Euler(c.viewEuler));
    for (const TargetSetup& setup : c.targets) AddTarget(setup);
    // The rig glides with a damping time of 0.2, so the checks below hold only after enough steps
    // for the remaining distance to fade.
    Step(180);

    const float width = static_cast<float>(c.screenWidth);
    const float height = static_cast<float>(c.screenHeight);
    const Vector3 centre = camera.WorldToScreenPoint(WeightedCentre(c.targets));
    EXPECT_NEAR(centre.x, width * 0.5f, 0.5f);
    EXPECT_NEAR(centre.y, height * 0.5f, 0.5f);
    // How close the nearest sphere comes to an edge, as a share of the screen.
    float closest = 1.0f;
    for (const TargetSetup& setup : c.targets) {
        for (const Vector3& point : SphereOnScreen(setup)) {
            EXPECT_GT(point.z, camera.NearClipPlane());
            EXPECT_GE(point.x, -0.5f);
            EXPECT_LE(point.x, width + 0.5f);
            EXPECT_GE(point.y, -0.5f);
            EXPECT_LE(point.y, height + 0.5f);
            // Shares of the width or height left to each of the four edges: a point at x = 64 on a
            // 1280-pixel screen is 0.05 from the left and 0.95 from the right.
            closest =
                std::min({closest, point.x / width, 1.0f - point.x / width, point.y / height, 1.0f - point.y / height});
        }
    }
    // The checks in the loop would also pass from very far away; this bound rules that out. On a
    // 1280-pixel width it allows a gap of just under 77 pixels.
    EXPECT_LT(closest, 0.06f) << "the framing is no farther back than the targets need";
    // Targets could be in view and centred from many directions, so the requested rotation is
    // checked on its own.
    EXPECT_THAT(cameraObject.GetTransform().Rotation(), Testing::IsSameRotation(Quaternion::Euler(c.viewEuler), 0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CameraRigFramingTest,
    ::testing::Values(
        FramingCase{"OneTarget", {{{3, 4, 5}, 1, 2}}, {0, 0, 0}, 1280, 720},
        FramingCase{"AWideRowOfEqualTargets",
                    {{{-20, 0, 0}, 1, 1}, {{0, 0, 0}, 1, 1}, {{20, 0, 0}, 1, 1}},
                    {0, 0, 0},
                    1280,
                    720},
        FramingCase{"ATallColumnOnAPortraitScreen", {{{0, 0, 0}, 1, 1}, {{0, 30, 0}, 1, 1}}, {0, 0, 0}, 720, 1280},
        FramingCase{"AHeavyTargetPullsTheCentre", {{{0, 0, 0}, 3, 1}, {{8, 0, 0}, 1, 1}}, {0, 0, 0}, 1280, 720},
        FramingCase{"TargetsAtDifferentDepths", {{{-5, 0, -10}, 1, 1.5f}, {{5, 2, 15}, 1, 0.5f}}, {0, 0, 0}, 1280, 720},
        FramingCase{
            "AWeightlessTargetIsStillKeptInView", {{{0, 0, 0}, 1, 1}, {{12, 6, 0}, 0, 1}}, {0, 0, 0}, 1280, 720},
        FramingCase{"AnOrbitedView", {{{-10, 0, 0}, 1, 1}, {{10, 5, 3}, 2, 1}}, {20, -35, 0}, 1280, 720}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CameraRigTest, SnappingPlacesTheCameraAtOnce) {
    AddTarget({{0, 0, 0}, 1, 1});
    // No step is taken, so the position can come only from this call.
    rig.SnapToTargets();
    const auto framing = rig.ComputeFraming();
    ASSERT_TRUE(framing.has_value());
    EXPECT_THAT(cameraObject.GetTransform().Position(), IsNearVector(framing->position, 1e-4f));
}

TEST_F(CameraRigTest, TheCameraGlidesTowardsTheFramingInsteadOfJumping) {
    AddTarget({{0, 0, 0}, 1, 1});
    const Vector3 start = cameraObject.GetTransform().Position();
    const Vector3 goal = rig.ComputeFraming()->position;
    Step(1);
    const Vector3 after = cameraObject.GetTransform().Position();
    EXPECT_LT(Vector3::Distance(after, goal), Vector3::Distance(start, goal));
    // One step may cover less than half of the way, which tells a glide from a jump.
    EXPECT_GT(Vector3::Distance(after, goal), 0.5f * Vector3::Distance(start, goal));
}

TEST_F(CameraRigTest, ZoomScalesTheDistance) {
    AddTarget({{0, 0, 0}, 1, 2});
    const float base = rig.ComputeFraming()->distance;
    rig.SetZoom(0.5f);
    EXPECT_NEAR(rig.ComputeFraming()->distance, base * 0.5f, 1e-4f);
}

TEST_F(CameraRigTest, DestroyedTargetsAreSkippedAndNoneLeftMeansNoFraming) {
    SceneObject& kept = AddTarget({{0, 0, 0}, 1, 1});
    SceneObject& gone = AddTarget({{50, 0, 0}, 1, 1});
    GetWorld().Destroy(gone);
    Step(1);
    // If the destroyed target still counted, the centre would lie at x = 25, halfway between the
    // two equal weights.
    EXPECT_THAT(rig.ComputeFraming()->centre, IsNearVector(Vector3::Zero(), 1e-5f));
    GetWorld().Destroy(kept);
    Step(1);
    // Taken early in the glide, after two steps, so a rig that kept moving towards its last goal
    // would fail the exact comparison below.
    const Vector3 before = cameraObject.GetTransform().Position();
    EXPECT_FALSE(rig.ComputeFraming().has_value());
    Step(5);
    EXPECT_EQ(cameraObject.GetTransform().Position(), before) << "with nothing to frame the camera stays";
}

}  // namespace
}  // namespace Veltra
