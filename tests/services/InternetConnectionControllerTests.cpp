// The connectivity controller: active safeTime seconds after Setup, inactive again at a
// session start, and off the event bus once it is gone.

#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/network/PingOutcome.h"
#include "services/InternetConnectionChecker.h"
#include "services/InternetConnectionController.h"
#include "services/NoInternetWindow.h"
#include "services/ServicesFixture.h"
#include "widgets/OverlayController.h"

namespace Ferrox::Testing {
namespace {

// Puts the event bus and the controller on objects of their own in one scene. Setup is left to the
// tests, as the safe time counts from that call.
class InternetConnectionControllerTest : public ServicesFixture {
protected:
    InternetConnectionControllerTest()
        : bus_(MainScene().CreateObject("Events").AddComponent<GameEventSystem>()),
          controller_(MainScene().CreateObject("Connectivity").AddComponent<InternetConnectionController>()) {
        // Two seconds are 120 frames, and the tests step to either side of that.
        controller_.safeTime = 2.0f;
    }

    GameEventSystem& bus_;
    InternetConnectionController& controller_;
};

// Frame 110 is at about 1.83 s and frame 130 at about 2.17 s, so the switch to active must fall
// between them.
TEST_F(InternetConnectionControllerTest, ActiveAfterTheSafeTimeUntilTheNextSessionStarts) {
    controller_.Setup();
    Step(110);
    EXPECT_FALSE(controller_.IsActivate());
    Step(20);
    EXPECT_TRUE(controller_.IsActivate());
    bus_.HandleSessionStart();
    EXPECT_FALSE(controller_.IsActivate());
}

// The count of 1 shows that the second Setup added no further handler to the bus.
TEST_F(InternetConnectionControllerTest, ASecondSetupSubscribesOnceAndAGoneControllerLeavesTheBus) {
    controller_.Setup();
    controller_.Setup();
    Step(130);
    bus_.HandleSessionStart();
    EXPECT_FALSE(controller_.IsActivate());
    EXPECT_EQ(bus_.SessionStartCallback().Count(), 1u);

    // The destroyed object is gone after the next frame. From here only the bus may be asked,
    // because controller_ no longer refers to a live component.
    Veltra::Object::Destroy(controller_.GetSceneObject());
    Step();
    EXPECT_EQ(bus_.SessionStartCallback().Count(), 0u);
}

struct WindowCase {
    const char* name;
    // Frames between Setup and the connection going.
    int framesBeforeLoss;
    bool sessionStarted;
    bool shown;
};

class NoInternetWindowTest : public InternetConnectionControllerTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Registers the window's template and adds an overlay controller before a connection can be
    // lost. Periodic pinging is switched off before the first frame, so checks run only when
    // SetConnection asks, until a loss starts the one-second ones.
    NoInternetWindowTest() {
        NoInternetWindow::Register(GetEngine().GetTemplates());
        MainScene().CreateObject("Overlay").AddComponent<OverlayController>();
        checker_ = &MainScene().CreateObject("Checker").AddComponent<InternetConnectionChecker>();
        checker_->onStartPinging = false;
    }
    // Steers the engine's own ping service through a setting instead of a scripted one. The
    // outcome is written before the check starts, and ten frames let that check finish.
    void SetConnection(const char* outcome) {
        GetEngine().GetSettings().SetString(Veltra::PingOutcome::KindKey, outcome);
        checker_->ImmediatePing();
        Step(10);
    }
    InternetConnectionChecker* checker_;
};

// Starts from a good connection, so that the later failure is a real change of belief. The session
// start comes before the loss, as it makes the controller inactive again.
TEST_P(NoInternetWindowTest, TheWindowShowsOnlyWhileTheControllerIsActiveAndGoesWithTheConnectionBack) {
    SetConnection("Reachable");
    controller_.Setup();
    Step(GetParam().framesBeforeLoss);
    if (GetParam().sessionStarted) bus_.HandleSessionStart();
    SetConnection("Unreachable");
    EXPECT_EQ(controller_.WindowShown(), GetParam().shown);
    // Back online: the checker tries again every second.
    GetEngine().GetSettings().SetString(Veltra::PingOutcome::KindKey, "Reachable");
    // 90 frames are 1.5 s, enough for one fast check. In WithinTheSafeTime the controller turns
    // active during this wait, since 60 + 10 + 90 = 160 frames exceed 120, and still no window may
    // be left at the end.
    Step(90);
    EXPECT_FALSE(controller_.WindowShown());
}

// With 120 frames of safe time, 130 frames put the loss after it and 60 frames plus the check's 10
// keep it inside. DuringASession has the safe time behind it but is made inactive by the session
// start.
INSTANTIATE_TEST_SUITE_P(Windows, NoInternetWindowTest,
                         ::testing::Values(WindowCase{"AfterTheSafeTime", 130, false, true},
                                           WindowCase{"WithinTheSafeTime", 60, false, false},
                                           WindowCase{"DuringASession", 130, true, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
