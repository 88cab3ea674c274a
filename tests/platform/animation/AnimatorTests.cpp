// The animator's states: transitions on each kind of condition, triggers used up by the
// transition they fire or dropped, exit times, overrides and the state-changed signal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Drives an animator frame by frame and checks which state it ends up in. The fixture loads the
// two-state controller built here and records each change that the signal reports; tests that need
// other states load their own controller. A frame, run by Step or by a direct Evaluate, moves the
// state's time on, tries the current state's transitions in order and then drops the triggers
// still set. A parameter must therefore be set before the frame that should react to it. The
// condition suite builds a single transition per row to check each mode by itself.
AnimatorController MechaController() {
    AnimatorController controller;
    controller.parameters = {{"Shoot", ParameterKind::Trigger, 0},
                             {"ShootIndex", ParameterKind::Integer, 0},
                             {"IsShooting", ParameterKind::Bool, 0}};
    // A state holds its name, clip, length in seconds and transitions; a transition holds its
    // target, conditions and exit time, counted in passes of the clip. Idle leaves on Shoot at any
    // moment, since its exit time is 0. Recoil has no condition and leaves after one pass, 0.25 s.
    controller.states = {
        {"Idle", "idle-sway", 2.0f, {{"Recoil", {{"Shoot", ConditionMode::TriggerSet, 0}}, 0.0f}}},
        {"Recoil", "arm-recoil", 0.25f, {{"Idle", {}, 1.0f}}},
    };
    controller.defaultState = "Idle";
    return controller;
}

class AnimatorTest : public Testing::EngineFixture {
protected:
    AnimatorTest() : animator(MainScene().CreateObject("Mecha").AddComponent<Animator>()) {
        animator.SetController(MechaController());
        // The lambda writes into the fixture's list, which is already constructed when the
        // constructor's body runs. Each entry holds the state left, then the state entered.
        animator.StateChanged().Subscribe(
            [this](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    }

    // Needs a current state, as the pointer is not checked. The test without a controller asks
    // CurrentState() directly instead.
    std::string State() const { return animator.CurrentState()->name; }

    Animator& animator;
    std::vector<std::pair<std::string, std::string>> changes;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAtTimeZero) {
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator.CurrentState()->clip, "idle-sway");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, NormalizedTimeCountsPassesOfTheClip) {
    animator.Evaluate(0.5f);
    // Idle lasts 2 s: 0.5 / 2 = 0.25, then 3.5 / 2 = 1.75. The value is not wrapped at 1, so exit
    // times beyond one pass can be reached.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    animator.Evaluate(3.0f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.75f);
}

TEST_F(AnimatorTest, UpdateEvaluatesOnceAFrameOnGameTime) {
    animator.SetTrigger("Shoot");
    Step();
    EXPECT_EQ(State(), "Recoil");
    Step(15);  // 0.25 s of recoil reaches its exit time
    EXPECT_EQ(State(), "Idle");
    // The list must match exactly, so a third change, such as a second recoil from the same
    // trigger, would fail here.
    EXPECT_THAT(changes, ElementsAre(Pair("Idle", "Recoil"), Pair("Recoil", "Idle")));
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp) {
    animator.SetTrigger(Animator::StringToHash("Shoot"));
    animator.Evaluate(0.01f);
    EXPECT_EQ(State(), "Recoil");
    EXPECT_FALSE(animator.Parameters().IsTriggerSet("Shoot"));
    // A full pass of the recoil leads back to Idle. The short frame after it would enter Recoil
    // again if Shoot were still set.
    animator.Evaluate(0.25f);
    animator.Evaluate(0.01f);
    EXPECT_EQ(State(), "Idle") << "the one Shoot is spent; idle stays";
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(AnimatorTest, ATriggerNoTransitionUsesIsDroppedAfterTheFrame) {
    animator.SetTrigger("Shoot");
    animator.Evaluate(0.01f);
    animator.SetTrigger("Shoot");  // in the recoil, which has no transition on Shoot
    animator.Evaluate(0.01f);
    // The trigger is gone although no transition took it: what a frame leaves unused does not wait
    // for a state that could use it.
    EXPECT_FALSE(animator.Parameters().IsTriggerSet("Shoot"));
    animator.Evaluate(0.25f);
    animator.Evaluate(0.01f);
    EXPECT_EQ(State(), "Idle") << "a dropped trigger gives no late second recoil";
}

TEST_F(AnimatorTest, ExitTimeHoldsATransitionBack) {
    animator.SetTrigger("Shoot");
    animator.Evaluate(0.01f);
    // 0.2 s of a 0.25 s clip is 0.8 passes, short of the exit time 1. The next 0.05 s reaches 1,
    // and reaching it is enough.
    animator.Evaluate(0.2f);
    EXPECT_EQ(State(), "Recoil");
    animator.Evaluate(0.05f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, OneTransitionAFrameAtMost) {
    AnimatorController chain;
    // Without conditions and with exit time 0, the transitions of A and B can both fire as soon as
    // their state is evaluated. The two frames show that the animator still goes A to B, then B to
    // C, and does not run through to C at once.
    chain.states = {{"A", "", 1.0f, {{"B", {}, 0.0f}}}, {"B", "", 1.0f, {{"C", {}, 0.0f}}}, {"C", "", 1.0f, {}}};
    animator.SetController(chain);
    animator.Evaluate(0.1f);
    EXPECT_EQ(State(), "B");
    animator.Evaluate(0.1f);
    EXPECT_EQ(State(), "C");
}

TEST_F(AnimatorTest, TheFirstTransitionThatHoldsWins) {
    AnimatorController controller;
    controller.parameters = {{"Go", ParameterKind::Bool, 1}};
    // Both transitions could fire in the first frame: Go starts as true, and the one to C has no
    // conditions. Their order in the list decides, so B is reached.
    controller.states = {{"A", "", 1.0f, {{"B", {{"Go", ConditionMode::BoolEquals, 1}}}, {"C", {}}}},
                         {"B", "", 1.0f, {}},
                         {"C", "", 1.0f, {}}};
    animator.SetController(controller);
    animator.Evaluate(0.1f);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTest, AnOverrideReplacesItsStatesAndKeepsTheRest) {
    Testing::LogCapture log;
    AnimatorOverride twoArms;
    // Override states are matched by name. Recoil gets a new clip, length and exit time, while
    // Jump matches nothing, so it is skipped with a warning and not added.
    twoArms.states = {{"Recoil", "both-arms-recoil", 0.5f, {{"Idle", {}, 2.0f}}}, {"Jump", "jump", 1.0f, {}}};
    animator.ApplyOverride(twoArms);

    // Controller() shows the merged result, in which Idle keeps its place and its clip.
    EXPECT_EQ(animator.Controller().states[0].clip, "idle-sway");
    animator.SetTrigger("Shoot");
    animator.Evaluate(0.01f);
    EXPECT_EQ(animator.CurrentState()->clip, "both-arms-recoil");
    animator.Evaluate(0.5f);
    EXPECT_EQ(State(), "Recoil") << "the override's exit time, two passes of 0.5 s";
    animator.Evaluate(0.5f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Animator: the override names no state of the controller ('Jump'); skipped."))
        << log;
}

TEST_F(AnimatorTest, SwappingTheControllerStartsOverWithoutASignal) {
    animator.SetTrigger("Shoot");
    animator.Evaluate(0.01f);
    // Forgets the change from Idle to Recoil, so that an empty list afterwards speaks for the swap
    // alone.
    changes.clear();
    animator.SetController(MechaController());
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(AnimatorTest, MissingStatesAreWarnedAboutAndNothingMoves) {
    Testing::LogCapture log;
    AnimatorController broken;
    // Two broken names in one controller. The missing start state falls back to the first state,
    // A, and the transition to Nowhere, free to fire at once, leaves the animator in A.
    broken.states = {{"A", "", 1.0f, {{"Nowhere", {}, 0.0f}}}};
    broken.defaultState = "Start";
    animator.SetController(broken);
    animator.Evaluate(0.1f);
    EXPECT_EQ(State(), "A");
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("Animator: no state 'Start' to start in; starting in the first.",
                            "Animator: state 'A' leads to no state 'Nowhere'; it stays."));
}

TEST_F(AnimatorTest, WithoutAControllerThereIsNoStateAndEvaluatingDoesNothing) {
    // An empty controller has no states to start in, so the current state is null and callers must
    // check for it.
    animator.SetController({});
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentState(), nullptr);
}

// One condition on one parameter, the value set before the frame, and whether the
// transition then fires.
struct ConditionCase {
    const char* label;
    ConditionMode mode;
    // What the parameter is compared with. For BoolEquals, 1 asks for true and 0 for false; for
    // the integer modes it is the number itself.
    int threshold;
    ParameterKind kind;
    // For a trigger or a bool, anything but 0 means set or true.
    int value;
    bool fires;
};

// The engine fixture is already a test class, so only the parameter interface is added to it;
// TestWithParam would bring in the test base a second time.
class AnimatorConditionTest : public Testing::EngineFixture, public testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, FiresExactlyWhenTheConditionHolds) {
    const ConditionCase& c = GetParam();
    AnimatorController controller;
    // The parameter starts at 0 whatever its kind, and the row's value reaches it through the
    // setter below.
    controller.parameters = {{"P", c.kind, 0}};
    controller.states = {{"From", "", 1.0f, {{"To", {{"P", c.mode, c.threshold}}}}}, {"To", "", 1.0f, {}}};
    Animator& animator = MainScene().CreateObject("Mecha").AddComponent<Animator>();
    animator.SetController(controller);
    switch (c.kind) {
        case ParameterKind::Trigger:
            // A trigger has no setter for "unset", so a row with value 0 leaves it alone.
            if (c.value != 0) animator.SetTrigger("P");
            break;
        case ParameterKind::Integer:
            animator.SetInteger("P", c.value);
            break;
        case ParameterKind::Bool:
            animator.SetBool("P", c.value != 0);
            break;
    }
    // 0.01 s is a hundredth of a pass. The transition gives no exit time, so the condition alone
    // decides whether it fires.
    animator.Evaluate(0.01f);
    EXPECT_EQ(animator.CurrentState()->name, c.fires ? "To" : "From");
}

// The rows at the threshold show that IntGreater and IntLess are strict: 2 against 2 fires
// neither. In the last row an integer of 0 would equal the wanted 0 as a bare number, but a bool
// condition does not hold for an integer parameter.
const ConditionCase conditionCases[] = {
    {"TriggerSet", ConditionMode::TriggerSet, 0, ParameterKind::Trigger, 1, true},
    {"TriggerUnset", ConditionMode::TriggerSet, 0, ParameterKind::Trigger, 0, false},
    {"BoolTrueWanted", ConditionMode::BoolEquals, 1, ParameterKind::Bool, 1, true},
    {"BoolTrueWantedFalse", ConditionMode::BoolEquals, 1, ParameterKind::Bool, 0, false},
    {"BoolFalseWanted", ConditionMode::BoolEquals, 0, ParameterKind::Bool, 0, true},
    {"BoolFalseWantedTrue", ConditionMode::BoolEquals, 0, ParameterKind::Bool, 1, false},
    {"IntEquals", ConditionMode::IntEquals, 2, ParameterKind::Integer, 2, true},
    {"IntEqualsOther", ConditionMode::IntEquals, 2, ParameterKind::Integer, 3, false},
    {"IntNotEquals", ConditionMode::IntNotEquals, 2, ParameterKind::Integer, 3, true},
    {"IntNotEqualsSame", ConditionMode::IntNotEquals, 2, ParameterKind::Integer, 2, false},
    {"IntGreater", ConditionMode::IntGreater, 2, ParameterKind::Integer, 3, true},
    {"IntGreaterAtThreshold", ConditionMode::IntGreater, 2, ParameterKind::Integer, 2, false},
    {"IntLess", ConditionMode::IntLess, 2, ParameterKind::Integer, 1, true},
    {"IntLessAtThreshold", ConditionMode::IntLess, 2, ParameterKind::Integer, 2, false},
    {"IntLessNegative", ConditionMode::IntLess, 0, ParameterKind::Integer, -1, true},
    {"WrongKindNeverHolds", ConditionMode::BoolEquals, 0, ParameterKind::Integer, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Conditions, AnimatorConditionTest, testing::ValuesIn(conditionCases),
                         [](const testing::TestParamInfo<ConditionCase>& row) { return std::string(row.param.label); });

TEST_F(AnimatorTest, AllConditionsOfATransitionMustHold) {
    AnimatorController controller;
    controller.parameters = {{"Shoot", ParameterKind::Trigger, 0}, {"IsShooting", ParameterKind::Bool, 0}};
    // Both conditions are needed in the same frame. Frame one has Shoot without the bool and drops
    // Shoot; frame two has the bool but no trigger; frame three has both and reaches Brace.
    controller.states = {
        {"Idle",
         "",
         1.0f,
         {{"Brace", {{"Shoot", ConditionMode::TriggerSet, 0}, {"IsShooting", ConditionMode::BoolEquals, 1}}}}},
        {"Brace", "", 1.0f, {}}};
    animator.SetController(controller);
    animator.SetTrigger("Shoot");
    animator.Evaluate(0.01f);
    EXPECT_EQ(State(), "Idle");
    animator.SetBool("IsShooting", true);
    animator.Evaluate(0.01f);
    EXPECT_EQ(State(), "Idle") << "the earlier Shoot was dropped with its frame";
    animator.SetTrigger("Shoot");
    animator.Evaluate(0.01f);
    EXPECT_EQ(State(), "Brace");
}

TEST_F(AnimatorTest, AConditionOnAnUnknownParameterNeverHoldsAndWarnsOnce) {
    Testing::LogCapture log;
    AnimatorController controller;
    // The condition asks for false. If an unknown parameter simply counted as false it would hold,
    // so staying in Idle shows that the condition fails outright.
    controller.states = {{"Idle", "", 1.0f, {{"Brace", {{"IsBracing", ConditionMode::BoolEquals, 0}}}}},
                         {"Brace", "", 1.0f, {}}};
    animator.SetController(controller);
    animator.Evaluate(0.01f);
    // The second frame tests the same condition again and must add no second warning.
    animator.Evaluate(0.01f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre("Animator: no parameter 'IsBracing'; nothing changes."));
}

}  // namespace
}  // namespace Veltra
