#include "platform/analytics/RecordedEvent.h"

#include <algorithm>

#include <fmt/core.h>

namespace Veltra {

namespace {

bool NeedsQuotes(const std::string& text) {
    return text.empty() || std::any_of(text.begin(), text.end(), [](char c) {
               return c == ' ' || c == '"' || c == '=' || c == '\t';
           });
}

std::string ValueText(const nlohmann::ordered_json& value) {
    if (value.is_string() && !NeedsQuotes(value.get_ref<const std::string&>())) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// "2026-12-30T05:17:05.123Z" as "2026-12-30 05:17:05.123"; any other text as it is.
std::string ReadableTime(std::string time) {
    if (time.size() > 10 && time[10] == 'T') time[10] = ' ';
    if (!time.empty() && time.back() == 'Z') time.pop_back();
    return time;
}

}  // namespace

std::optional<RecordedEvent> RecordedEvent::Parse(std::string_view line) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto time = json.find("time");
    const auto event = json.find("event");
    const auto parameters = json.find("parameters");
    if (time == json.end() || !time->is_string() || event == json.end() || !event->is_string() ||
        parameters == json.end() || !parameters->is_object()) {
        return std::nullopt;
    }
    return RecordedEvent{time->get<std::string>(), event->get<std::string>(), *parameters};
}

std::string RecordedEvent::Readable(std::string_view source) const {
    std::string text = fmt::format("{}  {:<10} {}", ReadableTime(time), source, eventName);
    const char* separator = "  ";
    for (const auto& [key, value] : parameters.items()) {
        text += separator;
        text += key;
        text += '=';
        text += ValueText(value);
        separator = " ";
    }
    return text;
}

}  // namespace Veltra
