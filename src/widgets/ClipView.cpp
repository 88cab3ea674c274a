/*
 * Subscribes a clip label to an amount and then writes its current value; a second Init replaces
 * the binding, so the earlier amount no longer drives the label.
 */
#include "widgets/ClipView.h"

#include <fmt/format.h>

namespace Ferrox {

void ClipView::Init(General::ObservableObject<int>& currentClipAmount) {
    binding_ = currentClipAmount.ChangedCallback().SubscribeScoped([this](int amount) { Show(amount); });
    Show(currentClipAmount.Value());
}

void ClipView::Show(int amount) {
    if (Veltra::Text* text = currentClipAmountText.Get()) text->SetText(fmt::format("X {}", amount));
}

}  // namespace Ferrox
