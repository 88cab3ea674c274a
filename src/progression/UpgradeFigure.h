#pragma once
// One line of what an upgrade card says it gives: a quantity now and after the upgrade
// ("150", "165", "rounds" reads "150 > 165 rounds", with an arrow between the numbers), or
// one value alone when it rises no more or is a change already ("220", "", "rounds";
// "+30%", "", "damage").

#include <string>

namespace Ferrox {

struct UpgradeFigure {
    std::string from;
    // Empty: the line is `from` and the unit alone.
    std::string to;
    std::string unit;

    friend bool operator==(const UpgradeFigure&, const UpgradeFigure&) = default;
};

}  // namespace Ferrox
