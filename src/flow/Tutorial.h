#pragma once
// The first-time player's hint: a pulsing label that stays on screen until the first touch
// on the aiming area, after which it is gone for good. TutorialDb remembers across launches
// that it was done.
//
// States: not started (no label), shown (label pulsing, listening for the touch), completed
// (the record's flag set; Setup does nothing in any level of any later launch).
//
// Setup runs at every start of a try, so a restart before the first touch finds the hint
// already shown and leaves it as it is: one label and one handler, however many restarts.
//
// On creation it registers itself in the registry with SetMode::Force.

#include <memory>
#include <string>

#include "core/GameEventSystem.h"
#include "core/ScopedSubscription.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox {

struct TutorialDb;

class Tutorial final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float PulseScale = 1.25f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float PulseHoldSeconds = 0.1f;
    // The game's hint label, and its wording.
    static constexpr const char* TextTemplateName = "TutorialText";
    static constexpr const char* HintText = "Hold to fire, drag to aim";

    static void RegisterTextTemplate(Veltra::TemplateLibrary& templates);

    // Authored settings: where the hint is shown, and the label template with its wording.
    Veltra::Handle<Veltra::SceneObject> canvasTransform;
    std::string tutorialTextTemplate = TextTemplateName;

    void Setup();

    bool IsShown() const { return tutorialText_.IsAlive(); }
    Veltra::SceneObject* TutorialText() const { return tutorialText_.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void StartTutorial();
    void CompleteTutorial();
    void LeaveBus();

    Veltra::Handle<Veltra::SceneObject> tutorialText_;
    Veltra::Sequence tutorialTextSequence_;
    Veltra::TweenHandle fadeIn_;
    std::shared_ptr<TutorialDb> tutorialDb_;
    Veltra::Handle<GameEventSystem> eventSystem_;
    // While the hint shows.
    General::ScopedSubscription firstTouches_;
};

}  // namespace Ferrox
