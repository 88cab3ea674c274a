#include "core/extensions/Int32Extensions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace General::Extensions {

namespace {

// Two digits at least, the sign in front of them: -5 is "-05".
std::string TwoDigits(int value) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

}  // namespace

std::string Int32Extensions::AsTimer(int seconds, char separator, int minDigitsNumber) {
    std::string text;
    bool withHours = false;
    if (seconds >= 3600 || minDigitsNumber == 3) {
        text += fmt::format("{}{}", seconds / 3600, separator);
        seconds %= 3600;
        withHours = true;
    }
    if (withHours || minDigitsNumber == 2 || seconds >= 60) {
        text += TwoDigits(seconds / 60);
        text += separator;
    }
    text += TwoDigits(seconds % 60);
    return text;
}

int Int32Extensions::SaturatingAdd(int value, std::int64_t amount) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    // Cut the amount first, so the 64-bit sum cannot wrap either.
    const std::int64_t sum = value + std::clamp(amount, 2 * lowest, 2 * highest);
    return static_cast<int>(std::clamp(sum, lowest, highest));
}

}  // namespace General::Extensions
