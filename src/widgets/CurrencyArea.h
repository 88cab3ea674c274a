#pragma once
// A money display: a text label showing an amount in the compact money format.
//
// Bound to an observable amount (Init with the value), it shows the value now and after
// every write, also of an unchanged value, until the display is destroyed (the
// subscription is a member, so it goes with it). Given a plain number and a prefix, it
// shows the prefix and the number once ("+1.2k" for earnings of 1234).

#include <string>

#include "core/ScopedSubscription.h"
#include "data/SerializedObservableData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace Ferrox {

class CurrencyArea : public Veltra::Component {
public:
    // Authored.
    Veltra::Handle<Veltra::Text> currencyText;

    void Init(SerializedObservableData<int>& currencyAmount);
    void Init(int currencyAmount, const std::string& prefix);

    // Up to 1000 the plain number (negative ones too); above it thousands with "k" and
    // one truncated decimal when the hundreds are not zero: 1001 "1k", 1100 "1.1k".
    static std::string FormatNumber(int number);

    void OnDestroy() override { binding_ = {}; }

private:
    void Show(int amount);

    General::ScopedSubscription binding_;
};

}  // namespace Ferrox
