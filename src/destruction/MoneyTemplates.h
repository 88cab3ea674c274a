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
    // The pop-up's canvas sorts above the screens' overlay (20), so a "+N" rising from a
    // hole near the bottom is drawn over the weapon panel instead of vanishing behind it,
    // and below the no-internet window and the ads, which cover the whole game.
    static constexpr int PopupSortOrder = 30;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
