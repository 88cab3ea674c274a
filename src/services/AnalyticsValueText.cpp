/*
 * Picks the text form by the type the value holds, then puts the "null" marker in place of an
 * empty result at one single point.
 */
#include "services/AnalyticsValueText.h"

#include <type_traits>

#include <fmt/core.h>

namespace Ferrox {

std::string AnalyticsValueText::Of(const Veltra::AnalyticsValue& value) {
    std::string text = std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Held, bool>) {
                return held ? "true" : "false";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
    // An unset value and an empty string both arrive here empty; 0 and false do not, and stay "0"
    // and "false".
    return text.empty() ? Missing : text;
}

}  // namespace Ferrox
