/*
 * Shows the hint label and takes it down on the first crosshair input. Setup fetches the bus and
 * the record and decides whether a hint is due; StartTutorial copies the template, fades and
 * pulses the label, then subscribes; CompleteTutorial undoes all of this and sets the record's
 * flag. The label's handle doubles as the shown state.
 */
#include "flow/Tutorial.h"

#include "core/mediator/MC.h"
#include "data/db/TutorialDb.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"

namespace Ferrox {

using General::Mediator::MC;
using General::Mediator::SetMode;

void Tutorial::RegisterTextTemplate(Veltra::TemplateLibrary& templates) {
    templates.Register(TextTemplateName, [](Veltra::SceneObject& root) {
        auto& rect = root.AddComponent<Veltra::RectTransform>();
        rect.Place({0.5f, 0.5f}, {0.0f, -120.0f}, {700.0f, 80.0f});
        auto& label = root.AddComponent<Veltra::Text>();
        label.SetText(HintText);
        label.SetFontSize(44.0f);
        label.SetColor(Veltra::Color::White());
        label.SetEffect(Veltra::Text::Effect::Shadow);
        // Keeps the label out of UI hit tests, so it does not take the very touch it is waiting
        // for.
        label.SetRaycastTarget(false);
    });
}

void Tutorial::Awake() { MC::Instance().Add(this, SetMode::Force); }

void Tutorial::OnDestroy() { LeaveBus(); }

void Tutorial::Setup() {
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    MC::Instance().GetSingleComponent(this, tutorialDb_);
    // A missing record is treated like a completed one: no hint.
    if (!tutorialDb_ || tutorialDb_->isTutorialCompleted || IsShown()) return;
    StartTutorial();
}

void Tutorial::StartTutorial() {
    Veltra::SceneObject* text =
        Veltra::Engine::Current().GetTemplates().Instantiate(tutorialTextTemplate, canvasTransform.Get());
    // The handle stays empty when no label could be made, so the next Setup tries again.
    if (!text) return;
    tutorialText_ = text;
    auto* rect = text->GetComponent<Veltra::RectTransform>();
    if (auto* label = text->GetComponent<Veltra::Text>()) {
        Veltra::Color color = label->GetColor();
        // The fade runs up to 1 from the current alpha, so the label has to start at 0.
        color.a = 0.0f;
        label->SetColor(color);
        fadeIn_ = Veltra::UiTween::Fade(*label, 1.0f, FadeInSeconds);
    }
    if (rect) {
        // One loop lasts 1.1 s: 0.5 s up to 1.25, 0.1 s held, 0.5 s back to 1. The link ties the
        // endless loop to the label's object.
        tutorialTextSequence_ = Veltra::Tween::NewSequence()
                                    .Append(Veltra::UiTween::Scale(*rect, {PulseScale, PulseScale}, PulseSeconds))
                                    .AppendInterval(PulseHoldSeconds)
                                    .Append(Veltra::UiTween::Scale(*rect, {1.0f, 1.0f}, PulseSeconds))
                                    .SetLoops(Veltra::TweenHandle::InfiniteLoops)
                                    .SetLink(*text);
    }
    if (GameEventSystem* bus = eventSystem_.Get())
        firstTouches_ = bus->CrosshairInputStartCallback().SubscribeScoped(this, &Tutorial::CompleteTutorial);
}

void Tutorial::CompleteTutorial() {
    LeaveBus();
    tutorialTextSequence_.Complete();
    // A touch in the first 0.5 s arrives while the fade still runs, so it is killed before its
    // label is destroyed.
    fadeIn_.Kill();
    if (Veltra::SceneObject* text = tutorialText_.Get()) Veltra::Object::Destroy(*text);
    // Makes IsShown false at once, whenever the object itself goes.
    tutorialText_.Reset();
    // Changes the record in memory only; no save is made here.
    if (tutorialDb_) tutorialDb_->isTutorialCompleted = true;
}

void Tutorial::LeaveBus() { firstTouches_.Reset(); }

}  // namespace Ferrox
