#pragma once
// Lets each warning text through once and counts the repeats: a warning that some code
// writes at every event (analytics off a phone writes one per event) would otherwise bury
// everything else on a terminal. Only warnings are held back; information lines, errors,
// asserts and exceptions always pass, and so does every warning whose text is new.
//
// Not thread-safe on its own: its owner calls it from one thread at a time (a log handler
// does, since the log delivers one line at a time).

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/system/Log.h"

namespace Veltra {

class RepeatedWarningFilter {
public:
    // Texts remembered at most; past that a new warning text is let through without being
    // remembered, so a log full of distinct warnings cannot grow the filter without end.
    static constexpr std::size_t MaxTexts = 1024;

    // Whether the line should be written; counts it when not.
    bool Admit(const LogMessage& line);

    struct Repeat {
        std::string text;
        int timesHeldBack = 0;
    };
    // The warnings held back at least once, in the order they were first written.
    std::vector<Repeat> Repeats() const;

private:
    // Per remembered text: when it was first written, and how often it was held back since.
    struct Seen {
        std::size_t order = 0;
        int timesHeldBack = 0;
    };
    std::unordered_map<std::string, Seen> seen_;
};

}  // namespace Veltra
