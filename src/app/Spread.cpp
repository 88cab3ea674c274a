/*
 * Sorts a copy of the numbers, then reads the median and both extremes from their places in it.
 */
#include "app/Spread.h"

#include <algorithm>

namespace Ferrox {

std::optional<Spread> Spread::Of(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // 1, 2, 3, 4 gives middle 2, so (2 + 3) / 2 = 2.5.
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    return Spread{median, values.front(), values.back()};
}

}  // namespace Ferrox
