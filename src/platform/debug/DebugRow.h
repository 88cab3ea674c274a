#pragma once
// One row of the debug menu: a label and a button that calls back into the game, with the
// input the row kind has (none, one text field, three fields, or a toggle). The menu panel
// edits the inputs and calls press when the button is pressed.

#include <array>
#include <functional>
#include <string>

#include "platform/math/Color.h"

namespace Veltra {

struct DebugRow {
    enum class Kind { Button, Field, Vector, Toggle };

    int id = 0;
    // The part of the game that registered it; the panel groups rows by it.
    std::string group;
    std::string label;
    std::string buttonLabel;
    // All zero: the panel's own colour.
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    Kind kind = Kind::Button;
    std::string field;
    std::array<std::string, 3> vector;
    bool toggle = false;
    std::function<void(const DebugRow&)> press;
};

}  // namespace Veltra
