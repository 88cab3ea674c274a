#pragma once
// The figures the designers' commands give for a set of seeds: the median, with the lowest
// and highest seed beside it, so a reader sees how far one run can stray.

#include <optional>
#include <vector>

namespace Ferrox {

struct Spread {
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;

    // Nothing for no values; the median of an even count is the mean of the middle two.
    static std::optional<Spread> Of(std::vector<double> values);
};

}  // namespace Ferrox
