/*
 * Formats money for a label that either follows an observable value or is written once; each Init
 * replaces or drops the binding of the one before.
 */
#include "widgets/CurrencyArea.h"

#include <fmt/format.h>

namespace Ferrox {

std::string CurrencyArea::FormatNumber(int number) {
    if (number <= 1000) return fmt::format("{}", number);
    const int thousands = number / 1000;
    const int rest = number % 1000;
    if (rest < 100) return fmt::format("{}k", thousands);
    // Integer division cuts and never rounds up: 1999 has rest 999 and reads "1.9k".
    return fmt::format("{}.{}k", thousands, rest / 100);
}

void CurrencyArea::Init(SerializedObservableData<int>& currencyAmount) {
    binding_ = currencyAmount.DataChanged().SubscribeScoped([this](int amount) { Show(amount); });
    Show(currencyAmount.Value());
}

void CurrencyArea::Init(int currencyAmount, const std::string& prefix) {
    // Otherwise the next write to a value bound earlier would replace the prefixed text.
    binding_ = {};
    if (Veltra::Text* text = currencyText.Get()) text->SetText(prefix + FormatNumber(currencyAmount));
}

void CurrencyArea::Show(int amount) {
    if (Veltra::Text* text = currencyText.Get()) text->SetText(FormatNumber(amount));
}

}  // namespace Ferrox
