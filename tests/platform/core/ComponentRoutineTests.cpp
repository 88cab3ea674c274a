// Routines started by components: they run on game time inside the frame and
// end with their owner.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace Veltra {
namespace {

// Checks that routines started by a component follow game time and end with their owner. Blinker's
// routine loops forever and adds one after each wait, so its count tells how often it was resumed,
// and it ends only when something stops it. The tests start routines on the fixture's one Blinker,
// step frames of 1/60 s and read the blinks or the engine's number of routines.
class Blinker : public Component {
public:
    int blinks = 0;
    Routine BlinkEvery(float seconds) {
        while (true) {
            co_await WaitForSeconds{seconds};
            ++blinks;
        }
    }
};

class ComponentRoutineTest : public Testing::EngineFixture {
protected:
    ComponentRoutineTest() : blinker(MainScene().CreateObject("Lamp").AddComponent<Blinker>()) {}
    Blinker& blinker;
};

TEST_F(ComponentRoutineTest, WaitsCountGameTimeUnderTheTimeScale) {
    blinker.StartRoutine(blinker.BlinkEvery(0.5f));
    Step(60);  // one second
    EXPECT_EQ(blinker.blinks, 2);

    GetEngine().GetTime().SetTimeScale(0.5f);
    Step(60);  // half a second of game time
    EXPECT_EQ(blinker.blinks, 3);
}

TEST_F(ComponentRoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    blinker.StartRoutine(blinker.BlinkEvery(0.1f));
    Step(10);
    EXPECT_EQ(GetEngine().GetRoutines().CountFor(&blinker), 1u);
    Object::Destroy(blinker.GetSceneObject());
    Step();
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
}

TEST_F(ComponentRoutineTest, DisablingTheOwnerEndsItsRoutines) {
    blinker.StartRoutine(blinker.BlinkEvery(0.1f));
    Step(12);
    // Taken before disabling: the 30 frames that follow last 0.5 s, time for several more blinks.
    const int before = blinker.blinks;
    blinker.SetEnabled(false);
    Step(30);
    EXPECT_EQ(blinker.blinks, before);
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
}

TEST_F(ComponentRoutineTest, ARoutineStopsByItsHandleAndOthersGoOn) {
    const RoutineHandle fast = blinker.StartRoutine(blinker.BlinkEvery(0.1f));
    blinker.StartRoutine(blinker.BlinkEvery(1.0f));
    // Stopped before its first wait is over, so the single blink after one second comes from the
    // slow routine.
    blinker.StopRoutine(fast);
    Step(60);
    EXPECT_EQ(blinker.blinks, 1);
}

TEST_F(ComponentRoutineTest, AnInactiveComponentCannotStartARoutine) {
    blinker.GetSceneObject().SetActive(false);
    // The refused routine is not kept for later: the handle is invalid and the engine counts none.
    EXPECT_FALSE(blinker.StartRoutine(blinker.BlinkEvery(0.1f)).IsValid());
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
}

}  // namespace
}  // namespace Veltra
