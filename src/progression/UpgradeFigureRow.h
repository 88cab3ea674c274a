#pragma once
// One figure line of an upgrade card: the value now, an arrow and the value after the
// upgrade with its unit ("150 > 165 rounds" with a drawn arrow), or one value alone
// ("220 rounds"). The three parts are laid out when a figure is shown, centred together on
// the row as their texts are wide, so nothing is measured per frame.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "progression/UpgradeFigure.h"

namespace Veltra {
class Image;
class Text;
}  // namespace Veltra

namespace Ferrox {

class UpgradeFigureRow final : public Veltra::Component {
public:
    // Authored: the parts, children of the row, each centred on it.
    Veltra::Handle<Veltra::Text> fromText;
    Veltra::Handle<Veltra::Image> arrow;
    Veltra::Handle<Veltra::Text> toText;
    // Room on each side of the arrow, in canvas units.
    float spacing = 6.0f;

    void Show(const UpgradeFigure& figure);
    void Hide();

private:
    void ShowAlone(const UpgradeFigure& figure);
};

}  // namespace Ferrox
