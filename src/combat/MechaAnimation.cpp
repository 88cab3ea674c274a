/*
 * Builds the one state machine the mechas share and hands out the same instance on each call. Each
 * state is put together as a local value, given its transitions and then copied into the
 * controller, so a transition has to be added before the copy or it is lost. The states that can
 * fire get their shot transitions from one helper, which keeps both arms alike.
 */
#include "combat/MechaAnimation.h"

#include <string>

namespace Ferrox::Weapons {

namespace {

using Veltra::AnimatorState;
using Veltra::AnimatorTransition;
using Veltra::ConditionMode;
using Veltra::TransitionCondition;

TransitionCondition BoolIs(std::string_view name, bool value) {
    return {std::string(name), ConditionMode::BoolEquals, value ? 1 : 0};
}

// The recoil of each arm, from any state that can fire.
void AddRecoils(AnimatorState& state) {
    // The trigger alone would match both arms, so the index decides: Shoot with ShootIndex 1 leads
    // to RecoilRight.
    for (int arm = 0; arm < 2; ++arm) {
        state.transitions.push_back({arm == 0 ? "RecoilLeft" : "RecoilRight",
                                     {{std::string(MechaAnimation::Shoot), ConditionMode::TriggerSet, 0},
                                      {std::string(MechaAnimation::ShootIndex), ConditionMode::IntEquals, arm}}});
    }
}

Veltra::AnimatorController Build() {
    Veltra::AnimatorController controller;
    controller.parameters = {{std::string(MechaAnimation::Shoot), Veltra::ParameterKind::Trigger, 0},
                             {std::string(MechaAnimation::ShootIndex), Veltra::ParameterKind::Integer, 1},
                             {std::string(MechaAnimation::IsShooting), Veltra::ParameterKind::Bool, 0},
                             {std::string(MechaAnimation::IsIdle), Veltra::ParameterKind::Bool, 1}};
    // Idle gets no recoils: a shot shows only after IsIdle goes off and Ready is entered.
    AnimatorState idle{"Idle", "idle", 2.0f, {{"Ready", {BoolIs(MechaAnimation::IsIdle, false)}}}};
    AnimatorState ready{"Ready", "ready", 1.0f, {}};
    AddRecoils(ready);
    ready.transitions.push_back({"Idle", {BoolIs(MechaAnimation::IsIdle, true)}});
    ready.transitions.push_back({"Brace", {BoolIs(MechaAnimation::IsShooting, true)}});
    AnimatorState brace{"Brace", "brace", 1.0f, {}};
    AddRecoils(brace);
    brace.transitions.push_back({"Ready", {BoolIs(MechaAnimation::IsShooting, false)}});
    controller.states = {idle, ready, brace};
    for (const char* recoil : {"RecoilLeft", "RecoilRight"}) {
        // Index 6 is the letter after "Recoil", 'L' or 'R'; a renamed state would break this test.
        AnimatorState state{recoil, recoil[6] == 'L' ? "recoil-left" : "recoil-right", 0.12f, {}};
        AddRecoils(state);
        state.transitions.push_back({"Brace", {}, 1.0f});
        controller.states.push_back(state);
    }
    controller.defaultState = "Idle";
    return controller;
}

}  // namespace

const Veltra::AnimatorController& MechaAnimation::Controller() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static const Veltra::AnimatorController controller = Build();
    return controller;
}

}  // namespace Ferrox::Weapons
