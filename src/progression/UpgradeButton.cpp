/*
 * Turns the mode the panel chooses into what the card shows and whether it can be pressed, and
 * plays the confirmation. Setup comes first: it subscribes to the click and records where the gain
 * text rests. Each of the three mode setters then stores buttonType_ and switches the mode's
 * visuals through ActualizationViewObjects. The look of the two states is applied apart from that
 * by ChangeBackgroundImage, which reads buttonType_, so the mode has to be set before it. A part
 * whose handle is empty is skipped.
 */
#include "progression/UpgradeButton.h"

#include "core/SignalSubscription.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "progression/UpgradeFigureRow.h"
#include "widgets/CurrencyArea.h"

namespace Ferrox {

void UpgradeButton::Setup() {
    // A live subscription means Setup has run. Going on would subscribe anew, and could record
    // gainRest_ while a confirmation holds the gain text above its authored place.
    if (clicks_.Active()) return;
    if (Veltra::Text* gain = gainText.Get())
        if (auto* rect = gain->GetSceneObject().GetComponent<Veltra::RectTransform>())
            gainRest_ = rect->AnchoredPosition();
    clicks_ = General::SubscribeScoped(button, &Veltra::Button::Click, [this] { InvokeClickCallback(); });
}

void UpgradeButton::OnDestroy() {
    // Both the click subscription and the sequence hold callbacks that capture this, so both are
    // let go here.
    clicks_ = {};
    confirmation_.Kill();
}

void UpgradeButton::UpdateView(const std::string& upgradeName, const Veltra::Sprite& icon) {
    if (Veltra::Text* text = label.Get()) text->SetText(upgradeName);
    if (Veltra::Image* image = iconImage.Get()) {
        image->SetSprite(icon);
        // An offer without artwork shows its name alone rather than a solid square.
        image->GetSceneObject().SetActive(!icon.Empty());
    }
}

void UpgradeButton::SetPrice(int price, bool isActive) {
    // Stored first, because ActualizationViewObjects compares every view's type with it.
    buttonType_ = UpgradeButtonType::Purchase;
    ActualizationViewObjects();
    if (CurrencyArea* area = priceCurrencyArea.Get()) area->Init(price, "");
    // An offer the player cannot afford keeps its price on show; isActive decides the pressing and
    // CanUpgrade, while the grey look has to come from ChangeBackgroundImage.
    SetClickable(isActive);
    canUpgrade_ = isActive;
}

void UpgradeButton::SetRewarded() {
    buttonType_ = UpgradeButtonType::Rewarded;
    canUpgrade_ = true;
    SetClickable(true);
    ActualizationViewObjects();
}

void UpgradeButton::SetMaxUpgradeView() {
    buttonType_ = UpgradeButtonType::Max;
    canUpgrade_ = false;
    // Set directly, since ChangeBackgroundImage leaves the background alone in Max mode.
    SetBackground(UpgradeState::NonAvailable);
    ActualizationViewObjects();
    SetClickable(false);
}

void UpgradeButton::ChangeBackgroundImage(UpgradeState upgradeState) {
    if (const Veltra::Color* color = textColorsByUpgradeState.Find(upgradeState)) {
        if (Veltra::Text* text = label.Get()) text->SetColor(*color);
        if (Veltra::Text* text = priceText.Get()) text->SetColor(*color);
    }
    if (Veltra::Image* image = moneyIcon.Get())
        if (const Veltra::Sprite* sprite = moneyIconSpritesByUpgradeState.Find(upgradeState)) image->SetSprite(*sprite);
    // In Max mode the background and face keep the NonAvailable look even when Available is
    // passed; the text colours and the money icon above still follow the argument.
    if (buttonType_ != UpgradeButtonType::Max) SetBackground(upgradeState);
}

void UpgradeButton::SetBackground(UpgradeState upgradeState) {
    if (Veltra::Image* background = backgroundImage.Get())
        if (const Veltra::Sprite* sprite = backgroundSpritesByUpgradeState.Find(upgradeState))
            background->SetSprite(*sprite);
    if (Veltra::Image* face = faceImage.Get())
        if (const Veltra::Color* color = faceColorsByUpgradeState.Find(upgradeState)) face->SetColor(*color);
}

void UpgradeButton::ShowDetails(const std::string& level, const std::vector<UpgradeFigure>& figures) {
    if (Veltra::Text* text = levelText.Get()) {
        text->SetText(level);
        text->GetSceneObject().SetActive(!level.empty());
    }
    // Every row is either filled or hidden, so nothing of an earlier offer stays: with two rows
    // and one figure the second row hides. Figures beyond the rows are dropped.
    for (std::size_t i = 0; i < figureRows.size(); ++i)
        if (UpgradeFigureRow* row = figureRows[i].Get()) {
            if (i < figures.size())
                row->Show(figures[i]);
            else
                row->Hide();
        }
}

void UpgradeButton::PlayConfirmation(const std::string& gain) {
    auto* card = GetComponent<Veltra::RectTransform>();
    if (!card) return;
    // A confirmation still playing starts over from the card's resting look.
    confirmation_.Kill();
    card->SetScale(1.0f);
    // The two scalings follow each other and end at 0.12 + 0.3 = 0.42 seconds. The flash and the
    // gain are inserted at fixed times and run beside them.
    Veltra::Sequence sequence =
        Veltra::Tween::NewSequence()
            .Append(Veltra::UiTween::Scale(*card, {PopScale, PopScale}, PopSeconds).SetEase(Veltra::Ease::OutQuad))
            .Append(Veltra::UiTween::Scale(*card, {1.0f, 1.0f}, SettleSeconds).SetEase(Veltra::Ease::OutBack));
    if (Veltra::Image* flash = flashImage.Get()) {
        flash->GetSceneObject().SetActive(true);
        // The last run faded the alpha to 0, so it is raised again before the new fade; the gain's
        // alpha below likewise.
        flash->SetColor(flash->GetColor().WithAlpha(FlashAlpha));
        sequence.Insert(0.0f, Veltra::UiTween::Fade(*flash, 0.0f, FlashSeconds).SetEase(Veltra::Ease::OutQuad));
    }
    Veltra::Text* text = gainText.Get();
    auto* gainRect = text ? text->GetSceneObject().GetComponent<Veltra::RectTransform>() : nullptr;
    if (gainRect) {
        text->SetText(gain);
        text->SetColor(text->GetColor().WithAlpha(1.0f));
        text->GetSceneObject().SetActive(true);
        // An earlier run leaves the text up to 70 units higher; without this, repeated
        // confirmations would start from there.
        gainRect->SetAnchoredPosition(gainRest_);
        // The rise takes the whole second, and the fade starts at 1.0 - 0.4 = 0.6, so both end
        // together.
        sequence
            .Insert(0.0f,
                    Veltra::UiTween::AnchoredMove(*gainRect, gainRest_ + Veltra::Vector2{0.0f, GainRise}, GainSeconds)
                        .SetEase(Veltra::Ease::OutCubic))
            .Insert(GainSeconds - GainFadeSeconds, Veltra::UiTween::Fade(*text, 0.0f, GainFadeSeconds));
    }
    // The sequence dies with the card, so its completion never reaches a card that is gone.
    confirmation_ = sequence.SetLink(GetSceneObject()).OnComplete([this] { EndConfirmation(); });
}

void UpgradeButton::EndConfirmation() {
    if (Veltra::Image* flash = flashImage.Get()) flash->GetSceneObject().SetActive(false);
    if (Veltra::Text* text = gainText.Get()) text->GetSceneObject().SetActive(false);
}

void UpgradeButton::ActualizationViewObjects() {
    for (const auto& [type, view] : viewObjectsByButtonType)
        if (Veltra::SceneObject* object = view.Get()) object->SetActive(type == buttonType_);
    // The same condition as for a view listed under Max, so one object may serve as both without
    // the two settings disagreeing.
    if (Veltra::SceneObject* blackout = blackoutObject.Get())
        blackout->SetActive(buttonType_ == UpgradeButtonType::Max);
}

void UpgradeButton::SetClickable(bool clickable) {
    if (Veltra::Button* control = button.Get()) control->SetClickable(clickable);
}

}  // namespace Ferrox
