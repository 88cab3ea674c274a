#pragma once
// The level's goal as a bar: a track filled by the destruction progress, a flag on it at the
// level's target with the target's figure ("95 %"), and the level's number ("LVL 3") when
// the template has a label for it.
//
// The progress value is what the destruction controller writes and the win is decided on:
// the share of the target amount knocked loose, compared with the target fraction. Filled by
// that value with the flag at the target fraction, the fill meets the flag exactly when the
// level is won. The track past the flag stands for the rest of the target amount, which a
// level never needs.
//
// Bound with Init, the bar shows the value at once and then glides to every later one over
// FillSeconds; each change restarts the glide from where the fill stands. When a knocked-loose
// cube brings the value to the target the fill turns to reachedColor and flashes (a target of
// 0 is reached by the first cube, not before it). The binding, the glide and the flash end
// with the bar.

#include <string>

#include "core/ScopedSubscription.h"
#include "data/SerializedObservableData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ferrox {

class DestructionProgressBar final : public Veltra::Component {
public:
    static constexpr float FillSeconds = 0.25f;
    static constexpr float FlashSeconds = 0.18f;
    static constexpr int FlashCount = 3;

    // Authored. The fill stretches over the track from its left edge; its maximum anchor's x
    // is the share shown. The mark is the flag's element on the track, placed at the target.
    Veltra::Handle<Veltra::RectTransform> fill;
    Veltra::Handle<Veltra::Graphic> fillGraphic;
    Veltra::Handle<Veltra::RectTransform> mark;
    Veltra::Handle<Veltra::Text> targetText;
    Veltra::Handle<Veltra::Text> levelText;
    Veltra::Color fillColor = Veltra::Color::White();
    Veltra::Color reachedColor = Veltra::Color::White();

    // targetFraction: the level's target as a fraction (0.95 for 95 %), kept within [0, 1].
    void Init(SerializedObservableData<float>& progress, float targetFraction);
    // currentLevel counts from 0; the label counts from 1.
    void SetLevel(int currentLevel);

    // The share the fill stands at now, mid-glide included, and the one it glides to.
    float ShownFill() const { return shownFill_; }
    float GoalFill() const { return goalFill_; }
    float TargetFraction() const { return targetFraction_; }
    bool TargetReached() const { return reached_; }

    // The bar's share of a progress value: within [0, 1], infinity full, NaN empty.
    static float FillOf(float progress);
    // A share as a whole percent, never rounded up (0.9495 is "94 %", not yet the 95 % that
    // wins), within 0 to 100: "87 %".
    static std::string PercentText(float share);
    static std::string LevelText(int currentLevel);
    // Whether the progress value has won: a cube has fallen and the value reached the target.
    static bool Reaches(float progress, float targetFraction);

    void OnDestroy() override;

private:
    void Show(float progress);
    void ApplyFill(float share);
    void Flash();

    General::ScopedSubscription binding_;
    Veltra::TweenHandle glide_;
    float shownFill_ = 0.0f;
    float goalFill_ = 0.0f;
    float targetFraction_ = 0.0f;
    bool reached_ = false;
};

}  // namespace Ferrox
