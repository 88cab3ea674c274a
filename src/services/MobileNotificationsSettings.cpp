/*
 * Turns the authored reminder text into checked settings. Loading goes from resource text through
 * a JSON parse and a strict field read to the delay check, and the first step that fails ends it.
 * A missing resource is left to the resource loader to report, while later failures share one
 * error line here.
 */
#include "services/MobileNotificationsSettings.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/saveload/JsonSerializer.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox {

// A reminder due before the player has left would greet them the moment they go.
std::string MobileNotificationsSettings::Problem(const MobileNotificationsSettings& settings) {
    // Stops at the first bad entry, so one message names one index: if entry 1 has MinTime -1 and
    // MaxTime 48, the text starts with "mobileNotificationsDatas[1]: MinTime -1". Zero hours pass.
    for (std::size_t i = 0; i < settings.mobileNotificationsDatas.size(); ++i) {
        const MobileNotificationsData& data = settings.mobileNotificationsDatas[i];
        if (data.MinTime < 0 || data.MaxTime < 0)
            return fmt::format("mobileNotificationsDatas[{}]: MinTime {} and MaxTime {} must be hours of 0 or more", i,
                               data.MinTime, data.MaxTime);
    }
    return {};
}

std::optional<MobileNotificationsSettings> MobileNotificationsSettings::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Veltra::Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;  // the resources have said why
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which is tested below.
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    MobileNotificationsSettings settings;
    // This reason stands when the parse fails or the root is, say, an array, because Read is then
    // not reached.
    std::string error = "the text is no JSON object";
    if (!json.is_discarded() && json.is_object() && General::SaveLoad::JsonSerializer::Read(json, settings, &error, General::SaveLoad::ReadMode::Strict)) {
        error = Problem(settings);
        if (error.empty()) return settings;
    }
    Veltra::Log::Error(
        fmt::format("MobileNotifications \"{}\": {}; no reminder will be scheduled.", resourcePath, error));
    return std::nullopt;
}

}  // namespace Ferrox
