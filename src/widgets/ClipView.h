#pragma once
// A clip counter: shows "X {amount}" for an observable amount, now and on every write.
// infinityImage stands beside it for an endless clip; no code drives it.

#include "core/ScopedSubscription.h"
#include "data/containers/ObservableObject.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ferrox {

class ClipView : public Veltra::Component {
public:
    // Authored.
    Veltra::Handle<Veltra::Text> currentClipAmountText;
    Veltra::Handle<Veltra::Image> infinityImage;

    void Init(General::ObservableObject<int>& currentClipAmount);
    void OnDestroy() override { binding_ = {}; }

private:
    void Show(int amount);

    General::ScopedSubscription binding_;
};

}  // namespace Ferrox
