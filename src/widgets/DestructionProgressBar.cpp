/*
 * Drives a fill element, a target flag and their labels from an observable progress value. Init
 * places everything at once and subscribes last; each later write reaches Show, which replaces the
 * running glide with one towards the new share. shownFill_ is where the fill stands and goalFill_
 * where it is heading, while reached_ remembers that the target was met, so that the flash plays
 * once per attempt.
 */
#include "widgets/DestructionProgressBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiTween.h"

namespace Ferrox {

float DestructionProgressBar::FillOf(float progress) {
    // std::clamp hands NaN back unchanged, as both its comparisons are false, so NaN is caught
    // first.
    if (std::isnan(progress)) return 0.0f;
    return std::clamp(progress, 0.0f, 1.0f);
}

// 0.95f times 100 is about 94.9999988, which floor alone would make 94; with 0.0001 added it gives
// 95, while 94.95 still gives 94.
std::string DestructionProgressBar::PercentText(float share) {
    // In doubles, so that a share such as 0.95f, a hair below 0.95, still reads 95.
    const double percent = std::floor(static_cast<double>(FillOf(share)) * 100.0 + 1e-4);
    return fmt::format("{} %", static_cast<int>(percent));
}

std::string DestructionProgressBar::LevelText(int currentLevel) { return fmt::format("LVL {}", currentLevel + 1); }

bool DestructionProgressBar::Reaches(float progress, float targetFraction) {
    // Nothing counts before the first cube falls: the win is tested as cubes fall.
    return progress > 0.0f && progress >= targetFraction;
}

void DestructionProgressBar::Init(SerializedObservableData<float>& progress, float targetFraction) {
    targetFraction_ = FillOf(targetFraction);
    if (Veltra::RectTransform* flag = mark.Get()) {
        // Only the x anchors move; with both at the target they pin the flag to that share of the
        // track's width.
        flag->SetAnchorMin({targetFraction_, flag->AnchorMin().y});
        flag->SetAnchorMax({targetFraction_, flag->AnchorMax().y});
    }
    if (Veltra::Text* text = targetText.Get()) text->SetText(PercentText(targetFraction_));
    glide_.Kill();
    reached_ = false;
    goalFill_ = FillOf(progress.Value());
    ApplyFill(goalFill_);
    if (Veltra::Graphic* graphic = fillGraphic.Get()) graphic->SetColor(fillColor);
    // Has to follow the plain colour above, which would otherwise overwrite the reached colour.
    if (Reaches(progress.Value(), targetFraction_)) Flash();
    binding_ = progress.DataChanged().SubscribeScoped([this](float value) { Show(value); });
}

void DestructionProgressBar::SetLevel(int currentLevel) {
    if (Veltra::Text* text = levelText.Get()) text->SetText(LevelText(currentLevel));
}

void DestructionProgressBar::OnDestroy() {
    binding_ = {};
    glide_.Kill();
}

void DestructionProgressBar::Show(float progress) {
    goalFill_ = FillOf(progress);
    glide_.Kill();
    Veltra::Handle<DestructionProgressBar> self(this);
    glide_ = Veltra::Tween::Float([self] { return self ? self->shownFill_ : 0.0f; },
                                  [self](float share) {
                                      if (DestructionProgressBar* bar = self.Get()) bar->ApplyFill(share);
                                  },
                                  goalFill_, FillSeconds)
                 .SetEase(Veltra::Ease::OutQuad)
                 .SetLink(GetSceneObject());
    const bool reached = Reaches(progress, targetFraction_);
    if (reached && !reached_) Flash();
    // A new attempt starts from 0 with the plain fill again.
    if (!reached && reached_) {
        reached_ = false;
        if (Veltra::Graphic* graphic = fillGraphic.Get()) graphic->SetColor(fillColor);
    }
}

void DestructionProgressBar::ApplyFill(float share) {
    shownFill_ = share;
    if (Veltra::RectTransform* rect = fill.Get()) rect->SetAnchorMax({share, rect->AnchorMax().y});
}

void DestructionProgressBar::Flash() {
    // Set before the graphic is checked, so TargetReached holds even for a bar without a fill
    // graphic.
    reached_ = true;
    Veltra::Graphic* graphic = fillGraphic.Get();
    if (!graphic) return;
    graphic->SetColor(reachedColor);
    // One loop is 0.09 s to white and 0.18 s back, 0.27 s; three loops take 0.81 s and end on
    // reachedColor.
    Veltra::Tween::NewSequence()
        .Append(Veltra::UiTween::ColorTo(*graphic, Veltra::Color::White(), FlashSeconds * 0.5f))
        .Append(Veltra::UiTween::ColorTo(*graphic, reachedColor, FlashSeconds))
        .SetLoops(FlashCount)
        .SetLink(GetSceneObject());
}

}  // namespace Ferrox
