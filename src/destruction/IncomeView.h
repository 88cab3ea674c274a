#pragma once
// The rising "+N" label a hole shows for each cube it pays for: a pooled world-space
// canvas with one text. The text is rebuilt only when the value changes, so a label taken
// from the pool for the same value keeps the text it has.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace Ferrox {

class IncomeView final : public Veltra::Component {
public:
    // Authored.
    Veltra::Handle<Veltra::Text> valueText;

    // The value, and the text "+{0}" of it.
    void ChangeValue(int newValue);
    int IncomeValue() const { return incomeValue_; }

private:
    int incomeValue_ = 1;
};

}  // namespace Ferrox
