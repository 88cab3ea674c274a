#include "platform/animation/Animator.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/system/Log.h"

namespace Veltra {

void Animator::SetController(AnimatorController controller) {
    controller_ = std::move(controller);
    parameters_ = AnimatorParameters(controller_.parameters);
    normalizedTime_ = 0.0f;
    current_ = controller_.states.empty() ? -1 : 0;
    if (controller_.defaultState.empty()) return;
    const int start = IndexOf(controller_.defaultState);
    if (start < 0) {
        Log::Warning(
            fmt::format("Animator: no state '{}' to start in; starting in the first.", controller_.defaultState));
        return;
    }
    current_ = start;
}

void Animator::ApplyOverride(const AnimatorOverride& replacements) {
    for (const AnimatorState& replacement : replacements.states) {
        const int index = IndexOf(replacement.name);
        if (index < 0) {
            Log::Warning(fmt::format("Animator: the override names no state of the controller ('{}'); skipped.",
                                     replacement.name));
            continue;
        }
        controller_.states[static_cast<std::size_t>(index)] = replacement;
    }
}

const AnimatorState* Animator::CurrentState() const {
    return current_ < 0 ? nullptr : &controller_.states[static_cast<std::size_t>(current_)];
}

void Animator::Evaluate(float deltaTime) {
    const AnimatorState* state = CurrentState();
    if (!state) return;
    if (state->length > 0.0f) normalizedTime_ += deltaTime / state->length;
    for (const AnimatorTransition& transition : state->transitions) {
        if (!Ready(transition)) continue;
        const int target = IndexOf(transition.target);
        if (target < 0) {
            Log::Warning(
                fmt::format("Animator: state '{}' leads to no state '{}'; it stays.", state->name, transition.target));
            continue;
        }
        Enter(target);
        break;
    }
    parameters_.ClearTriggers();
}

void Animator::Update() { Evaluate(Engine::Current().GetTime().DeltaTime()); }

int Animator::IndexOf(std::string_view state) const {
    const auto& states = controller_.states;
    const auto found =
        std::find_if(states.begin(), states.end(), [state](const AnimatorState& s) { return s.name == state; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

namespace {

ParameterKind KindAsked(ConditionMode mode) {
    switch (mode) {
        case ConditionMode::TriggerSet:
            return ParameterKind::Trigger;
        case ConditionMode::BoolEquals:
            return ParameterKind::Bool;
        case ConditionMode::IntEquals:
        case ConditionMode::IntNotEquals:
        case ConditionMode::IntGreater:
        case ConditionMode::IntLess:
            return ParameterKind::Integer;
    }
    return ParameterKind::Integer;
}

}  // namespace

// A condition on a parameter that is missing or of another kind never holds, whatever
// value it asks for.
bool Animator::Holds(const TransitionCondition& condition) {
    const std::optional<int> value = parameters_.Lookup(condition.parameter, KindAsked(condition.mode));
    if (!value) return false;
    switch (condition.mode) {
        case ConditionMode::TriggerSet:
            return *value != 0;
        case ConditionMode::BoolEquals:
            return (*value != 0) == (condition.value != 0);
        case ConditionMode::IntEquals:
            return *value == condition.value;
        case ConditionMode::IntNotEquals:
            return *value != condition.value;
        case ConditionMode::IntGreater:
            return *value > condition.value;
        case ConditionMode::IntLess:
            return *value < condition.value;
    }
    return false;
}

// Every condition is looked at, not only up to the first that fails, so a condition on
// an unknown parameter is warned about even while an earlier one does not hold.
bool Animator::Ready(const AnimatorTransition& transition) {
    bool ready = normalizedTime_ >= transition.exitTime;
    for (const TransitionCondition& condition : transition.conditions) ready = Holds(condition) && ready;
    return ready;
}

void Animator::Enter(int state) {
    const std::string from = controller_.states[static_cast<std::size_t>(current_)].name;
    current_ = state;
    normalizedTime_ = 0.0f;
    stateChanged_.Notify(from, controller_.states[static_cast<std::size_t>(state)].name);
}

}  // namespace Veltra
