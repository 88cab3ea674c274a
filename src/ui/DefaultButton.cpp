/*
 * Passes the control's clicks on to OnClicked from Start until OnDestroy.
 */
#include "ui/DefaultButton.h"

namespace Ferrox {

void DefaultButton::Start() {
    if (!button) button = GetComponent<Veltra::Button>();
    if (Veltra::Button* control = button.Get()) {
        clickSubscription_ = control->Click().Subscribe([this] { OnClicked(); });
    }
}

void DefaultButton::OnDestroy() {
    // An id of 0 means no subscription, as when the object goes before Start.
    if (Veltra::Button* control = button.Get(); control != nullptr && clickSubscription_ != 0) {
        control->Click().Unsubscribe(clickSubscription_);
    }
    clickSubscription_ = 0;
}

}  // namespace Ferrox
