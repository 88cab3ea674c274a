#pragma once
// Plays an AnimatorController on a scene object: holds its parameters and its current
// state, and once a frame (in Update, on game time) advances the state's normalized time
// and takes at most one transition whose conditions hold.
//
// A trigger lasts until the next evaluation: the transition it fires uses it up, and if
// none does it is dropped then. So one "Shoot" is one recoil, never a late second one
// after the state that ignored it has ended.

#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace Veltra {

class Animator final : public Component {
public:
    static int StringToHash(std::string_view name) { return AnimatorParameters::StringToHash(name); }

    // Starts over: the parameters at their defaults, the default state at time 0.
    void SetController(AnimatorController controller);
    const AnimatorController& Controller() const { return controller_; }
    // Replaces the named states; a name the controller lacks is warned about and skipped.
    // The current state keeps its normalized time.
    void ApplyOverride(const AnimatorOverride& replacements);

    AnimatorParameters& Parameters() { return parameters_; }
    void SetTrigger(std::string_view name) { parameters_.SetTrigger(name); }
    void SetTrigger(int id) { parameters_.SetTrigger(id); }
    void SetInteger(std::string_view name, int value) { parameters_.SetInteger(name, value); }
    void SetInteger(int id, int value) { parameters_.SetInteger(id, value); }
    int GetInteger(std::string_view name) { return parameters_.GetInteger(name); }
    int GetInteger(int id) { return parameters_.GetInteger(id); }
    void SetBool(std::string_view name, bool value) { parameters_.SetBool(name, value); }
    void SetBool(int id, bool value) { parameters_.SetBool(id, value); }
    bool GetBool(std::string_view name) { return parameters_.GetBool(name); }
    bool GetBool(int id) { return parameters_.GetBool(id); }

    // Null without a controller.
    const AnimatorState* CurrentState() const;
    // Passes of the current state's clip since it was entered: 0.5 is halfway through the first.
    float NormalizedTime() const { return normalizedTime_; }

    // (state left, state entered), after the change.
    Signal<const std::string&, const std::string&>& StateChanged() { return stateChanged_; }

    // One frame of deltaTime seconds; Update calls it with the frame's game time.
    void Evaluate(float deltaTime);
    void Update() override;

private:
    int IndexOf(std::string_view state) const;
    bool Holds(const TransitionCondition& condition);
    bool Ready(const AnimatorTransition& transition);
    void Enter(int state);

    AnimatorController controller_;
    AnimatorParameters parameters_;
    int current_ = -1;
    float normalizedTime_ = 0.0f;
    Signal<const std::string&, const std::string&> stateChanged_;
};

}  // namespace Veltra
