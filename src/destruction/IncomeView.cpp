/*
 * Stores a label's amount and writes it as text when one exists.
 */
#include "destruction/IncomeView.h"

#include <fmt/format.h>

namespace Ferrox {

void IncomeView::ChangeValue(int newValue) {
    incomeValue_ = newValue;
    if (Veltra::Text* text = valueText.Get()) text->SetText(fmt::format("+{0}", newValue));
}

}  // namespace Ferrox
