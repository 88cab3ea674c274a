// The crosshair: drags move it by the finger's movement on any screen, kept inside the
// canvas; touches start and end firing only while the game is on; a restart puts it back;
// and the camera component's one setting.

#include <string>

#include <gtest/gtest.h>

#include "combat/CameraTargetController.h"
#include "combat/CombatHudTemplates.h"
#include "combat/CrosshairController.h"
#include "combat/MechaFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchArea.h"
#include "platform/window/Screen.h"

namespace Ferrox::Testing {
namespace {

using Veltra::PointerEvent;
using Veltra::Vector2;
using Veltra::Vector3;
using Weapons::CrosshairController;

// Make has to run first in each test, because crosshair stays null until then and both At and Drag
// go through it. Tests that look at shooting also call Place, since the mecha is not there after
// Make alone.
class CrosshairTest : public MechaFixture {
protected:
    // The screen size is static state shared by the whole process, so it is put back here;
    // otherwise a 2560 by 1440 case would leak its scale into whatever test runs next.
    ~CrosshairTest() override { Veltra::Screen::Reset(); }

    // The crosshair canvas on a screen of the given size, a camera looking along +z at the
    // spawn point's plane, and the crosshair set up for the level.
    CrosshairController& Make(int width = 1280, int height = 720) {
        // The screen gets its size before the canvas is instantiated, and the same width and
        // height go to Layout, so the canvas scale and the camera agree on one screen.
        Veltra::Screen::SetSize(width, height);
        Veltra::SceneObject& eye = MainScene().CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 5.0f, -40.0f});
        eye.AddComponent<Veltra::Camera>();
        Veltra::SceneObject* object =
            GetEngine().GetTemplates().Instantiate(Weapons::CombatHudTemplates::CrosshairCanvas);
        crosshair = object->GetComponent<CrosshairController>();
        // The layout comes before Setup so that the canvas already has its size and scale when the
        // crosshair is set up for the spawn point.
        crosshair->canvas->Layout(width, height);
        crosshair->Setup(spawn->GetTransform());
        // Touches and drags count only in the Game state, so without this event the drags in the
        // tests would move nothing.
        bus->HandleChangeGameState(GameState::Game);
        return *crosshair;
    }
    Vector2 At() const { return crosshair->crosshairRect->AnchoredPosition(); }
    // The pixels are the finger's movement since the last event, and at is where the finger is.
    // The default is the middle of a 1280 by 720 screen, and the result must not depend on it.
    void Drag(Vector2 pixels, Vector2 at = {640.0f, 360.0f}) {
        crosshair->touchArea->OnPointerDrag(PointerEvent{0, at, pixels});
    }

    CrosshairController* crosshair = nullptr;
};

struct DragCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    std::vector<Vector2> drags;
    // From the default position, in canvas units.
    Vector2 moved;
};

class CrosshairDragTest : public CrosshairTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CrosshairDragTest, MovesByTheFingersMovementTimesTheDragSpeedInsideTheCanvas) {
    const DragCase& c = GetParam();
    Make(c.screenWidth, c.screenHeight);
    // Fixed here so that the table holds whatever the default speed is. At scale 1 a drag of 10
    // pixels gives 10 * 1.5 = 15 units; at scale 2 a drag of 20 pixels is 10 units and gives 15 as
    // well.
    crosshair->dragSpeed = 1.5f;
    const Vector2 start = At();
    for (const Vector2& drag : c.drags) Drag(drag);
    const Vector2 size = crosshair->canvas->Size();
    // The expected point is clamped the way the crosshair should be, so the edge cases need only a
    // movement that is large enough. A drag of 5000 pixels moves 7500 units, yet the listed 5000
    // ends on the same edge.
    const Vector2 expected{std::clamp(start.x + c.moved.x, 0.0f, size.x),
                           std::clamp(start.y + c.moved.y, 0.0f, size.y)};
    EXPECT_NEAR(At().x, expected.x, 1e-3f);
    EXPECT_NEAR(At().y, expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CrosshairDragTest,
    ::testing::Values(DragCase{"Small", 1280, 720, {{10.0f, -4.0f}}, {15.0f, -6.0f}},
                      DragCase{"TwoDragsAddUp", 1280, 720, {{10.0f, 0.0f}, {0.0f, 20.0f}}, {15.0f, 30.0f}},
                      // Scale factor 2: 20 pixels are 10 canvas units.
                      DragCase{"DoubleScaleScreen", 2560, 1440, {{20.0f, 20.0f}}, {15.0f, 15.0f}},
                      DragCase{"PastTheRightEdgeStaysOnIt", 1280, 720, {{5000.0f, 0.0f}}, {5000.0f, 0.0f}},
                      DragCase{"PastTheBottomStaysOnIt", 1280, 720, {{0.0f, -5000.0f}}, {0.0f, -5000.0f}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CrosshairTest, DraggingBackFromTheEdgeMovesAtOnce) {
    Make();
    crosshair->dragSpeed = 1.0f;
    Drag({5000.0f, 0.0f});
    const float edge = crosshair->canvas->Size().x;
    EXPECT_FLOAT_EQ(At().x, edge);
    // The overshoot must not be remembered. If the position were clamped only for display,
    // thousands of units would have to be dragged back before the crosshair left the edge.
    Drag({-10.0f, 0.0f});
    EXPECT_FLOAT_EQ(At().x, edge - 10.0f);
}

TEST_F(CrosshairTest, TheMovementDoesNotDependOnWhereTheFingerIs) {
    Make();
    const Vector2 start = At();
    Drag({10.0f, 0.0f}, {5.0f, 700.0f});
    const Vector2 first = At() - start;
    Drag({10.0f, 0.0f}, {1200.0f, 10.0f});
    // The drag speed is left at its default, so the first drag serves as the measure: two equal
    // drags at opposite ends of the screen must add up to twice its movement.
    EXPECT_NEAR((At() - start).x, 2.0f * first.x, 1e-3f);
}

TEST_F(CrosshairTest, ADragAimsTheMechaAtTheCrosshairsPointInTheSpawnPlane) {
    Make();
    Place().Activate();
    Drag({0.0f, 200.0f});
    const Vector3 aimed = bus->LastCrosshairPosition();
    // The camera stands at z = -40 and the spawn point at z = 0, so the aimed point has to lie at
    // the spawn point's depth and not somewhere else along the camera's ray.
    EXPECT_NEAR(aimed.z, spawn->GetTransform().Position().z, 1e-3f);
    // The world point lies under the crosshair on the screen.
    const Vector3 screen = Veltra::Camera::Main()->WorldToScreenPoint(aimed);
    // The anchored position is in canvas units and the camera answers in pixels, hence the scale
    // factor. Projecting the world point back checks the whole way from crosshair to aim.
    EXPECT_NEAR(screen.x, At().x * crosshair->canvas->ScaleFactor(), 0.05f);
    EXPECT_NEAR(screen.y, At().y * crosshair->canvas->ScaleFactor(), 0.05f);
}

TEST_F(CrosshairTest, TouchesStartAndEndFiringOnlyInTheGame) {
    Make();
    Place().Activate();
    crosshair->touchArea->OnPointerDown({});
    EXPECT_TRUE(Shooting().IsShooting());
    crosshair->touchArea->OnPointerUp({}, true);
    EXPECT_FALSE(Shooting().IsShooting());

    bus->HandleChangeGameState(GameState::MainMenu);
    const Vector2 before = At();
    // Both the canvas position and the last aim sent are kept, because a drag in the menu must
    // neither move the crosshair nor send a new aim over the bus.
    const Vector3 aimed = bus->LastCrosshairPosition();
    crosshair->touchArea->OnPointerDown({});
    Drag({50.0f, 50.0f});
    EXPECT_FALSE(Shooting().IsShooting());
    EXPECT_EQ(At(), before);
    EXPECT_EQ(bus->LastCrosshairPosition(), aimed);
}

TEST_F(CrosshairTest, ARestartPutsTheCrosshairBackAndTheMechaAimsThere) {
    Make();
    Place().Activate();
    const Vector2 home = At();
    Drag({300.0f, 200.0f});
    const Vector3 away = bus->LastCrosshairPosition();

    crosshair->ResetPosition();

    EXPECT_EQ(At(), home);
    EXPECT_NE(bus->LastCrosshairPosition(), away);
    // The reset has to send the aim itself, since no drag follows it; otherwise the mecha would go
    // on aiming at the old point until the next touch.
    EXPECT_EQ(bus->LastCrosshairPosition(), crosshair->GetCrosshairWorldPosition());
}

TEST_F(CrosshairTest, AGoneCrosshairLeavesTheBusAndTheTouchArea) {
    Make();
    // Counted after Make, so the crosshair's own subscription is included and exactly one has to
    // go when it is destroyed.
    const std::size_t listeners = bus->ChangedGameStateCallback().Count();
    // Taken before the destruction, because the touch area can no longer be reached through
    // crosshair afterwards. Only the controller component is destroyed, so the area lives on.
    Veltra::TouchArea& area = *crosshair->touchArea;
    Veltra::Object::DestroyImmediate(*crosshair);
    EXPECT_EQ(bus->ChangedGameStateCallback().Count(), listeners - 1);
    EXPECT_EQ(area.Down().Count(), 0u);
    // Neither call may reach the destroyed controller; a subscription left behind would be invoked
    // here.
    area.OnPointerDown({});
    bus->HandleChangeGameState(GameState::Game);
}

TEST(CameraTargetControllerTest, SetsTheRadiusOfTheRigsFirstTargetOnly) {
    Veltra::Engine engine;
    Veltra::SceneObject& eye = engine.GetWorld().CreateObject("Rig");
    auto& rig = eye.AddComponent<Veltra::CameraRig>();
    Veltra::SceneObject& mecha = engine.GetWorld().CreateObject("Mecha");
    Veltra::SceneObject& wall = engine.GetWorld().CreateObject("Wall");
    rig.AddTarget(mecha, 1.0f, 2.0f);
    // The wall's weight and radius differ from the mecha's and from the new 6.5, so a write to the
    // wrong target or to the wrong field would show.
    rig.AddTarget(wall, 3.0f, 30.0f);
    auto& camera = eye.AddComponent<Weapons::CameraTargetController>();
    camera.targetGroup = rig;

    camera.SetWeaponRadiusValue(6.5f);

    ASSERT_EQ(rig.Targets().size(), 2u);
    EXPECT_EQ(rig.Targets()[0].object.Get(), &mecha);
    EXPECT_FLOAT_EQ(rig.Targets()[0].radius, 6.5f);
    EXPECT_FLOAT_EQ(rig.Targets()[1].radius, 30.0f);
    EXPECT_FLOAT_EQ(rig.Targets()[1].weight, 3.0f);
    // This test has no fixture to clean up after it, so it resets the process-wide mediator
    // itself.
    General::Mediator::MC::ResetForTesting();
}

}  // namespace
}  // namespace Ferrox::Testing
