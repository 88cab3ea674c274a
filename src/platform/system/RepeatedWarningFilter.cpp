/*
 * Tells repeated warnings from new ones by keeping each remembered text in a hash map with its
 * order and a count, which Admit fills and Repeats reads back.
 */
#include "platform/system/RepeatedWarningFilter.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Veltra {

bool RepeatedWarningFilter::Admit(const LogMessage& line) {
    if (line.type != LogType::Warning) return true;
    const auto found = seen_.find(line.message);
    if (found == seen_.end()) {
        // The size before the insertion is the order: 0 for the first text, 1 for the next.
        // Nothing is erased, so no two texts share one.
        if (seen_.size() < MaxTexts) seen_.emplace(line.message, Seen{seen_.size(), 0});
        return true;
    }
    // Saturates: a count that wraps would report a negative number of repeats at exit.
    if (found->second.timesHeldBack < std::numeric_limits<int>::max()) ++found->second.timesHeldBack;
    return false;
}

std::vector<RepeatedWarningFilter::Repeat> RepeatedWarningFilter::Repeats() const {
    std::vector<std::pair<std::size_t, Repeat>> ordered;
    for (const auto& [text, seen] : seen_)
        if (seen.timesHeldBack > 0) ordered.push_back({seen.order, Repeat{text, seen.timesHeldBack}});
    // The hash map iterates in no useful order; sorting by the stored number restores the order of
    // first writing.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Repeat> repeats;
    for (auto& entry : ordered) repeats.push_back(std::move(entry.second));
    return repeats;
}

}  // namespace Veltra
