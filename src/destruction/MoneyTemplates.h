#pragma once
// The object templates of holes and money. The game registers them at start, before the
// object pool builds its pools from them (the pool list names "Money" and
// "MoneyIncomeText").

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox {

class MoneyTemplates {
public:
    MoneyTemplates() = delete;

    // A gold coin, a little smaller than a cube, with a body that falls and tumbles.
    static constexpr const char* Money = "Money";
    // The "+N" pop-up: a world-space canvas with one bold label.
    static constexpr const char* MoneyIncomeText = "MoneyIncomeText";

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
