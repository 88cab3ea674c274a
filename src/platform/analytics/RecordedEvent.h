#pragma once
// One line of an analytics event file read back (see AnalyticsEventFile for the format),
// and its readable form for people:
//
//     2026-12-30 05:17:05.123  corvane    ads  ad_type=interstitial count=2
//
// A text value is shown as it is unless it is empty or holds a space, quote or '=', then as
// a quoted JSON text; other values as JSON.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Veltra {

struct RecordedEvent {
    std::string time;
    std::string eventName;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();

    // Nothing for a line that is not an event: not JSON, or without a text "time" and
    // "event" and an object "parameters".
    static std::optional<RecordedEvent> Parse(std::string_view line);
    // source: which SDK recorded it, shown in a column of its own.
    std::string Readable(std::string_view source) const;
};

}  // namespace Veltra
