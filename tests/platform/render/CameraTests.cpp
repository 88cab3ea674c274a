// Camera maths without a window: known points on the screen, screen-world round
// trips at a depth, rays, and agreement with the matrices the renderer uses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/MathMatchers.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using Testing::IsNearVector;

// A 90-degree camera on an 800 x 400 screen: at depth d the view is 2d high and 4d wide.
class CameraTest : public Testing::EngineFixture {
protected:
    // The object is declared before the camera and so exists when the component is added to it.
    // With this lens and screen, one unit at depth d covers 200 / d pixels along both axes, which
    // is how the expected pixels in these tests are worked out.
    CameraTest() : object(MainScene().CreateObject("Camera")), camera(object.AddComponent<Camera>()) {
        Screen::SetSize(800, 400);
        camera.SetFieldOfView(90.0f);
    }
    // The screen size is shared by the whole process, so without this the 800 x 400 size would
    // carry over into later tests.
    ~CameraTest() override { Screen::Reset(); }

    SceneObject& object;
    Camera& camera;
};

struct ProjectionCase {
    const char* name;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
    Vector3 screen;  // x, y in pixels, z the depth
};

void PrintTo(const ProjectionCase& c, std::ostream* out) { *out << c.name; }

class CameraProjectionTest : public CameraTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraProjectionTest, PutsAKnownPointWhereTheLensSays) {
    const ProjectionCase& c = GetParam();
    object.GetTransform().SetPosition(c.cameraPosition);
    object.GetTransform().SetEulerAngles(c.cameraEuler);
    EXPECT_THAT(camera.WorldToScreenPoint(c.world), IsNearVector(c.screen, 1e-3f));
}

// Pixels count from the bottom left, with y upwards. For the moved camera the point is 5 up and 10
// ahead, so y = 200 + 5 * 20 = 300. Turned right by 90 degrees, world x becomes depth and world +z
// points left: (4, 0, 2) is at depth 4 and 2 to the left, so x = 400 - 2 * 50 = 300. Pitched down
// 45 degrees, the origin lies straight ahead at sqrt(200), about 14.1421.
INSTANTIATE_TEST_SUITE_P(
    Points, CameraProjectionTest,
    ::testing::Values(
        ProjectionCase{"AheadIsTheCentre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {400, 200, 10}},
        ProjectionCase{"TopRightCorner", {0, 0, 0}, {0, 0, 0}, {10, 5, 5}, {800, 400, 5}},
        ProjectionCase{"BottomLeftCorner", {0, 0, 0}, {0, 0, 0}, {-4, -2, 2}, {0, 0, 2}},
        ProjectionCase{"HalfwayToTheRightEdge", {0, 0, 0}, {0, 0, 0}, {5, 0, 5}, {600, 200, 5}},
        ProjectionCase{"FromAMovedCamera", {10, 3, -20}, {0, 0, 0}, {10, 8, -10}, {400, 300, 10}},
        ProjectionCase{"TurnedRightTheWorldsRightIsAhead", {0, 0, 0}, {0, 90, 0}, {7, 0, 0}, {400, 200, 7}},
        ProjectionCase{"TurnedRightTheWorldsForwardIsLeft", {0, 0, 0}, {0, 90, 0}, {4, 0, 2}, {300, 200, 4}},
        ProjectionCase{
            "PitchedDownTheGroundAheadIsCentred", {0, 10, -10}, {45, 0, 0}, {0, 0, 0}, {400, 200, 14.1421f}}),
    [](const auto& test) { return std::string(test.param.name); });

struct RoundTripCase {
    const char* name;
    Vector2 screen;
    float depth;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTripTest, AScreenPointAtADepthComesBackToTheSamePixel) {
    // The camera is moved and turned about all three axes, so a swapped axis or a wrong sign
    // cannot hide behind a zero.
    object.GetTransform().SetPosition({3.0f, 4.0f, -25.0f});
    object.GetTransform().SetEulerAngles({12.0f, -30.0f, 5.0f});
    const RoundTripCase& c = GetParam();
    const Vector3 world = camera.ScreenToWorldPoint(c.screen, c.depth);
    const Vector3 back = camera.WorldToScreenPoint(world);
    EXPECT_THAT(back, IsNearVector(Vector3::FromVector2(c.screen, c.depth), 1e-2f));
    const Vector3 forward = object.GetTransform().Forward();
    // Projecting on the forward direction gives the depth. For the corner at depth 25 the distance
    // along the ray is 25 * sqrt(6), about 61.2, so the two readings of depth are easy to tell
    // apart.
    EXPECT_NEAR(Vector3::Dot(world - object.GetTransform().Position(), forward), c.depth, 1e-3f)
        << "depth is along the camera's forward, not along the ray";
}

INSTANTIATE_TEST_SUITE_P(Points, CameraRoundTripTest,
                         ::testing::Values(RoundTripCase{"Centre", {400, 200}, 10.0f},
                                           RoundTripCase{"Corner", {0, 0}, 25.0f},
                                           RoundTripCase{"OffCentreNear", {123, 321}, 0.5f},
                                           RoundTripCase{"OffCentreFar", {799, 17}, 400.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CameraTest, ATouchLandsInThePlaneAtItsDepthWhereverItIs) {
    // The side view: the camera looks along +Z at the plane z = 0 from 30 units away.
    object.GetTransform().SetPosition({5.0f, 2.0f, -30.0f});
    // The camera is not turned, so its depth runs along world z and -30 + 30 = 0 for every pixel.
    // Measured along the ray instead, the corners would stop short of the plane.
    for (const Vector2 touch : {Vector2{0, 0}, Vector2{800, 400}, Vector2{250, 130}})
        EXPECT_NEAR(camera.ScreenToWorldPoint(touch, 30.0f).z, 0.0f, 1e-4f);
}

TEST_F(CameraTest, ARayStartsAtTheCameraAndPassesThroughThePointAtEveryDepth) {
    object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    object.GetTransform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    const Camera::Ray ray = camera.ScreenPointToRay({600.0f, 100.0f});
    EXPECT_THAT(ray.origin, IsNearVector(Vector3{1.0f, 2.0f, 3.0f}, 1e-5f));
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    const Vector3 far = camera.ScreenToWorldPoint({600.0f, 100.0f}, 50.0f);
    // The ray takes a distance, not a depth. This pixel is 1 to the right and 0.5 down for each
    // unit of depth, a ray length of 1.5, so depth 50 is reached at distance 75.
    EXPECT_THAT(ray.GetPoint(Vector3::Distance(far, ray.origin)), IsNearVector(far, 1e-3f));
}

TEST_F(CameraTest, TheMatricesPutAPointOnTheSamePixel) {
    object.GetTransform().SetPosition({-4.0f, 6.0f, -18.0f});
    object.GetTransform().SetEulerAngles({15.0f, 25.0f, 0.0f});
    const Vector3 world{2.0f, 1.0f, 3.0f};
    // The right-hand matrix applies first: world to camera space, then the projection.
    const Vector3 ndc = (camera.ProjectionMatrix() * camera.WorldToCameraMatrix()).MultiplyPoint(world);
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Normalised coordinates run from -1 to 1, so adding 1 and multiplying by half the screen's
    // size, 400 across and 200 up, gives pixels.
    EXPECT_NEAR((ndc.x + 1.0f) * 400.0f, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1.0f) * 200.0f, screen.y, 1e-2f);
    // A depth strictly between -1 and 1 means the point lies between the near and far clip planes.
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

TEST_F(CameraTest, TheAspectFollowsTheScreen) {
    // The size changes after the camera was set up, so the aspect has to come from the current
    // screen: 1000 / 250 = 4. At depth 1 the view then reaches 4 to the right and 1 up, which puts
    // the point below in the top right corner.
    Screen::SetSize(1000, 250);
    EXPECT_FLOAT_EQ(camera.Aspect(), 4.0f);
    EXPECT_THAT(camera.WorldToScreenPoint({4.0f, 1.0f, 1.0f}), IsNearVector(Vector3{1000, 250, 1}, 1e-3f));
}

TEST_F(CameraTest, BadLensValuesAreRefusedWithAWarning) {
    // Made before the setters are called, so that it catches their warnings.
    Testing::LogCapture log;
    // Half of 180 degrees has no finite tangent, and the next call puts the near plane behind the
    // far one. Each refused call leaves the old value in place and logs one warning, two in all.
    camera.SetFieldOfView(180.0f);
    camera.SetClipPlanes(5.0f, 1.0f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 90.0f);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.3f);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 2u) << log;
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOne) {
    SceneObject& second = MainScene().CreateObject("Second");
    Camera& other = second.AddComponent<Camera>();
    // The fixture's camera was created first, so it wins while both are enabled. Below, one camera
    // drops out through its own switch and the other through its inactive object; with none left
    // the result is null.
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &other);
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Veltra
