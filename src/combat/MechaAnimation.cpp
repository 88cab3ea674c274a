#include "combat/MechaAnimation.h"

#include <string>
#include <vector>

#include "combat/MechaLook.h"

namespace Ferrox::Weapons {

namespace {

using Veltra::AnimatorState;
using Veltra::AnimatorTransition;
using Veltra::ConditionMode;
using Veltra::TransitionCondition;

constexpr float StanceLength = 1.0f;
constexpr float DefaultKickLength = 0.15f;
constexpr float DefaultSwayLength = 2.0f;

std::string Text(std::string_view view) { return std::string(view); }

TransitionCondition When(std::string_view parameter, ConditionMode mode, int value = 0) {
    return {Text(parameter), mode, value};
}

// Tried first from every state: a shot always kicks its arm, whatever the stance.
std::vector<AnimatorTransition> ShotTransitions() {
    return {
        {Text(MechaAnimation::ShootLeftState),
         {When(MechaAnimation::Shoot, ConditionMode::TriggerSet),
          When(MechaAnimation::ShootIndex, ConditionMode::IntEquals, 0)}},
        {Text(MechaAnimation::ShootRightState),
         {When(MechaAnimation::Shoot, ConditionMode::TriggerSet),
          When(MechaAnimation::ShootIndex, ConditionMode::IntEquals, 1)}},
    };
}

AnimatorTransition To(std::string_view state, std::vector<TransitionCondition> conditions, float exitTime = 0.0f) {
    return {Text(state), std::move(conditions), exitTime};
}

AnimatorState Stance(std::string_view name, std::string_view clip, float length, std::vector<AnimatorTransition> ways) {
    AnimatorState state{Text(name), Text(clip), length, ShotTransitions()};
    state.transitions.insert(state.transitions.end(), ways.begin(), ways.end());
    return state;
}

// Back after one pass to the stance the bools ask for.
AnimatorState Kick(std::string_view name, std::string_view clip, float length) {
    return Stance(
        name, clip, length,
        {To(MechaAnimation::BracedState, {When(MechaAnimation::IsShooting, ConditionMode::BoolEquals, 1)}, 1.0f),
         To(MechaAnimation::IdleState, {When(MechaAnimation::IsIdle, ConditionMode::BoolEquals, 1)}, 1.0f),
         To(MechaAnimation::ReadyState, {}, 1.0f)});
}

AnimatorState Idle(float length) {
    return Stance(MechaAnimation::IdleState, MechaAnimation::SwayClip, length,
                  {To(MechaAnimation::BracedState, {When(MechaAnimation::IsShooting, ConditionMode::BoolEquals, 1)}),
                   To(MechaAnimation::ReadyState, {When(MechaAnimation::IsIdle, ConditionMode::BoolEquals, 0)})});
}

}  // namespace

Veltra::AnimatorController MechaAnimation::Controller() {
    Veltra::AnimatorController controller;
    controller.parameters = {
        {Text(Shoot), Veltra::ParameterKind::Trigger, 0},
        {Text(ShootIndex), Veltra::ParameterKind::Integer, 0},
        {Text(IsShooting), Veltra::ParameterKind::Bool, 0},
        {Text(IsIdle), Veltra::ParameterKind::Bool, 1},
    };
    controller.states = {
        Idle(DefaultSwayLength),
        Stance(ReadyState, StandClip, StanceLength,
               {To(BracedState, {When(IsShooting, ConditionMode::BoolEquals, 1)}),
                To(IdleState, {When(IsIdle, ConditionMode::BoolEquals, 1)})}),
        Stance(BracedState, BraceClip, StanceLength,
               {To(IdleState,
                   {When(IsShooting, ConditionMode::BoolEquals, 0), When(IsIdle, ConditionMode::BoolEquals, 1)}),
                To(ReadyState, {When(IsShooting, ConditionMode::BoolEquals, 0)})}),
        Kick(ShootLeftState, RecoilLeftClip, DefaultKickLength),
        Kick(ShootRightState, RecoilRightClip, DefaultKickLength),
    };
    controller.defaultState = Text(IdleState);
    return controller;
}

Veltra::AnimatorOverride MechaAnimation::OverrideFor(MechaType mechaType, WeaponType weaponType) {
    const float sway = MechaLook::Of(mechaType).swayPeriod;
    const float kick = MechaLook::Of(weaponType).recoilSeconds;
    return {{Idle(sway), Kick(ShootLeftState, RecoilLeftClip, kick), Kick(ShootRightState, RecoilRightClip, kick)}};
}

}  // namespace Ferrox::Weapons
