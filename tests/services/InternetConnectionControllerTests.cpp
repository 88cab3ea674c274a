// The connectivity controller: active safeTime seconds after Setup, inactive again at a
// session start, and off the event bus once it is gone.

#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "services/InternetConnectionController.h"
#include "services/ServicesFixture.h"

namespace Ferrox::Testing {
namespace {

class InternetConnectionControllerTest : public ServicesFixture {
protected:
    InternetConnectionControllerTest()
        : bus_(MainScene().CreateObject("Events").AddComponent<GameEventSystem>()),
          controller_(MainScene().CreateObject("Connectivity").AddComponent<InternetConnectionController>()) {
        controller_.safeTime = 2.0f;
    }

    GameEventSystem& bus_;
    InternetConnectionController& controller_;
};

TEST_F(InternetConnectionControllerTest, ActiveAfterTheSafeTimeUntilTheNextSessionStarts) {
    controller_.Setup();
    Step(110);
    EXPECT_FALSE(controller_.IsActivate());
    Step(20);
    EXPECT_TRUE(controller_.IsActivate());
    bus_.HandleSessionStart();
    EXPECT_FALSE(controller_.IsActivate());
}

TEST_F(InternetConnectionControllerTest, ASecondSetupSubscribesOnceAndAGoneControllerLeavesTheBus) {
    controller_.Setup();
    controller_.Setup();
    Step(130);
    bus_.HandleSessionStart();
    EXPECT_FALSE(controller_.IsActivate());
    EXPECT_EQ(bus_.SessionStartCallback().Count(), 1u);

    Veltra::Object::Destroy(controller_.GetSceneObject());
    Step();
    EXPECT_EQ(bus_.SessionStartCallback().Count(), 0u);
}

}  // namespace
}  // namespace Ferrox::Testing
