#pragma once
// A money display with a multiplier beside it ("x3"), for a reward that can be multiplied.

#include "widgets/CurrencyArea.h"

namespace Ferrox {

class MultiplierCurrencyArea : public CurrencyArea {
public:
    // Authored.
    Veltra::Handle<Veltra::Text> multiplierText;

    using CurrencyArea::Init;
    // Binds to the amount like CurrencyArea::Init and shows "x{coefficient}".
    void Init(SerializedObservableData<int>& currencyAmount, int multiplierCoefficient);
};

}  // namespace Ferrox
