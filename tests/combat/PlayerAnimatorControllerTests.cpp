// The mecha's animation component: it installs the shared controller with the model's
// override, and its four parameters drive the idle, ready, braced and recoil states.

#include <string>

#include <gtest/gtest.h>

#include "combat/MechaAnimation.h"
#include "combat/PlayerAnimatorController.h"
#include "core/GameEnums.h"
#include "platform/animation/Animator.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using Weapons::PlayerAnimatorController;

// Builds one mecha that carries an animator and the animation component, then drives it through
// the component's own setters and reads back the name of the state the animator is in. A change of
// parameter shows only once frames have been stepped, so each setter is followed by a step before
// the state is checked. The log capture runs alongside, and a test that expects silence compares
// its lines at the end.
class PlayerAnimatorControllerTest : public Veltra::Testing::EngineFixture {
protected:
    PlayerAnimatorControllerTest() {
        Veltra::SceneObject& mecha = MainScene().CreateObject("Mecha");
        animator = &mecha.AddComponent<Veltra::Animator>();
        animation = &mecha.AddComponent<PlayerAnimatorController>();
        animation->animator = *animator;
        // The model's own idle: a slower sway.
        animation->overrideController.states.push_back(
            {"Idle", "heavy-sway", 3.0f, {{"Ready", {{"IsIdle", Veltra::ConditionMode::BoolEquals, 0}}}}});
        // The animator and the override must both be in place by now, since the first test expects
        // the override's clip straight after Setup.
        animation->Setup();
    }
    // Gives "none" while no state is entered, so a failed check prints a name instead of
    // dereferencing null.
    std::string State() const { return animator->CurrentState() ? animator->CurrentState()->name : "none"; }

    Veltra::Animator* animator = nullptr;
    PlayerAnimatorController* animation = nullptr;
    Veltra::Testing::LogCapture log;
};

TEST_F(PlayerAnimatorControllerTest, InstallsTheSharedControllerWithTheModelsOverride) {
    EXPECT_TRUE(animation->IsInitialized());
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->CurrentState()->clip, "heavy-sway");
    // The override replaces a state's clip and speed but leaves the shared controller's set of
    // parameters as large as it was.
    EXPECT_EQ(animator->Controller().parameters.size(), Weapons::MechaAnimation::Controller().parameters.size());
    EXPECT_TRUE(log.Lines().empty()) << log;
}

TEST_F(PlayerAnimatorControllerTest, TheParametersLeadFromIdleThroughTheBraceToEachArmsRecoilAndBack) {
    animation->ChangeIdleState(false);
    Step();
    EXPECT_EQ(State(), "Ready");
    animation->ChangeShootingState(true);
    Step();
    EXPECT_EQ(State(), "Brace");
    animation->ShootingAnimation(static_cast<int>(ArmType::RightArm));
    // The arm's enum value goes into the parameter unchanged: RightArm arrives as 1, readable
    // before any frame has passed.
    EXPECT_EQ(animator->GetInteger(Veltra::Animator::StringToHash("ShootIndex")), 1);
    Step();
    EXPECT_EQ(State(), "RecoilRight");
    animation->ShootingAnimation(static_cast<int>(ArmType::LeftArm));
    Step();
    EXPECT_EQ(State(), "RecoilLeft") << "a new shot restarts the recoil";
    Step(12);
    EXPECT_EQ(State(), "Brace") << "back after one pass";
    animation->ChangeShootingState(false);
    animation->ChangeIdleState(true);
    // Both flags were turned back together, and two frames are allowed for the way from Brace to
    // Idle.
    Step(2);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(log.Lines().empty()) << log;
}

TEST_F(PlayerAnimatorControllerTest, WithoutAnAnimatorNothingIsDrivenAndNothingBreaks) {
    Veltra::SceneObject& bare = MainScene().CreateObject("Bare");
    auto& alone = bare.AddComponent<PlayerAnimatorController>();
    // The animator field is deliberately left unset here, so Setup and each setter have to return
    // without touching it or logging.
    alone.Setup();
    alone.ChangeIdleState(false);
    alone.ShootingAnimation(0);
    alone.ChangeShootingState(true);
    EXPECT_TRUE(log.Lines().empty()) << log;
}

}  // namespace
}  // namespace Ferrox::Testing
