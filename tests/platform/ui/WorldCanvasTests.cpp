// World-space canvases: a label over a point of the scene, facing the camera, smaller
// when farther, hidden behind the camera.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"

namespace Veltra::Testing {
namespace {

// Places a camera at z = -10 and a world-space canvas at the origin, lays the canvas out for a
// 1280 x 720 screen and checks where it lands and how large it is. Some tests call Layout
// directly, others go through the engine's draw list; both must run after a move for the results
// to reflect it. The screen size is shared state, so the destructor resets it.
class WorldCanvasTest : public UiFixture {
protected:
    WorldCanvasTest() : camera_(MainScene().CreateObject("Camera").AddComponent<Camera>()) {
        Screen::SetSize(1280, 720);
        camera_.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        SceneObject& object = MainScene().CreateObject("Popup");
        world_ = &object.AddComponent<Canvas>();
        // At 0.01 world units per canvas unit, the 200 x 100 root is 2 x 1 units in the scene.
        world_->SetWorldSpace(0.01f);
        world_->Root().SetSizeDelta({200.0f, 100.0f});
        object.AddComponent<Image>();
    }
    ~WorldCanvasTest() override { Screen::Reset(); }
    // Corners 0 and 2 lie opposite each other, so their mean is the middle.
    Vector2 Centre() { return (world_->Root().ScreenCorners()[0] + world_->Root().ScreenCorners()[2]) * 0.5f; }

    Camera& camera_;
    Canvas* world_ = nullptr;
};

TEST_F(WorldCanvasTest, StandsOnItsWorldPointAndShrinksWithDistance) {
    ASSERT_TRUE(world_->Layout(1280, 720));
    EXPECT_NEAR(Centre().x, 640.0f, 0.1f);
    EXPECT_NEAR(Centre().y, 360.0f, 0.1f);
    const float near = world_->ScaleFactor();
    world_->GetTransform().SetPosition({1.0f, 0.0f, 10.0f});
    ASSERT_TRUE(world_->Layout(1280, 720));
    // The depth grew from 10 to 20 units, which halves the scale.
    EXPECT_NEAR(world_->ScaleFactor(), near * 0.5f, near * 0.01f);
    EXPECT_GT(Centre().x, 640.0f);
    // Two world units wide at ten units of depth: the canvas is as wide as its share of the view.
    const Vector3 left = camera_.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(Centre().x - left.x, camera_.WorldToScreenPoint({1.0f, 0.0f, 10.0f}).x - left.x, 0.5f);
}

TEST_F(WorldCanvasTest, ItsObjectsScaleScalesIt) {
    ASSERT_TRUE(world_->Layout(1280, 720));
    const float plain = world_->ScaleFactor();
    world_->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    ASSERT_TRUE(world_->Layout(1280, 720));
    EXPECT_NEAR(world_->ScaleFactor(), plain * 1.5f, plain * 0.01f);
}

TEST_F(WorldCanvasTest, BehindTheCameraItIsHiddenAndDrawsNothing) {
    // Ten units behind the camera, which stands at z = -10.
    world_->GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    const UiDrawList& list = GetEngine().GetInterface().BuildDrawList(1280, 720);
    EXPECT_FALSE(world_->Visible());
    EXPECT_TRUE(list.Vertices().empty());
    world_->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // The canvas holds one image, a single quad of four vertices.
    EXPECT_EQ(GetEngine().GetInterface().BuildDrawList(1280, 720).Vertices().size(), 4u);
}

}  // namespace
}  // namespace Veltra::Testing
