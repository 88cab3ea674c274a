/*
 * Leaves binding the amount to the base class and writes the coefficient once; changing it takes
 * another Init.
 */
#include "widgets/MultiplierCurrencyArea.h"

#include <fmt/format.h>

namespace Ferrox {

void MultiplierCurrencyArea::Init(SerializedObservableData<int>& currencyAmount, int multiplierCoefficient) {
    CurrencyArea::Init(currencyAmount);
    if (Veltra::Text* text = multiplierText.Get()) text->SetText(fmt::format("x{}", multiplierCoefficient));
}

}  // namespace Ferrox
