#pragma once
// What an animator plays, as plain data a mecha can build or load: its parameters,
// its states with the transitions between them, and the state it starts in.

#include <string>
#include <vector>

namespace Veltra {

enum class ParameterKind { Trigger, Integer, Bool };

struct ParameterDefinition {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    // The starting value; a bool counts any non-zero value as true. Triggers start unset.
    int defaultValue = 0;
};

enum class ConditionMode {
    TriggerSet,
    // value 0 asks for false, anything else for true.
    BoolEquals,
    IntEquals,
    IntNotEquals,
    IntGreater,
    IntLess,
};

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::TriggerSet;
    int value = 0;
};

struct AnimatorTransition {
    std::string target;
    // Every condition must hold; a transition without any fires on exit time alone.
    std::vector<TransitionCondition> conditions;
    // The normalized time the state must have reached first; 0 does not wait.
    float exitTime = 0.0f;
};

struct AnimatorState {
    std::string name;
    // The pose or clip the game plays while in this state.
    std::string clip;
    // Seconds one pass of the clip lasts; normalized time 1 is one pass.
    float length = 1.0f;
    // Tried in order; the first whose conditions hold fires.
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<ParameterDefinition> parameters;
    std::vector<AnimatorState> states;
    // Empty starts in the first state.
    std::string defaultState;
};

// A mecha's own versions of some of a controller's states: each replaces the state of
// the same name whole (clip, length and transitions); the others stay as they are.
struct AnimatorOverride {
    std::vector<AnimatorState> states;
};

}  // namespace Veltra
