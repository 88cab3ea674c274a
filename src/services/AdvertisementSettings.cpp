/*
 * Turns the settings resource into checked settings or nothing. The text passes through JSON
 * parsing, the field reader and the check of the rates, and a failure at one step returns before
 * the next; the stored SDK key is laid over the authored one last.
 */
#include "services/AdvertisementSettings.h"

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/saveload/JsonSerializer.h"
#include "platform/core/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "platform/system/Settings.h"

namespace Ferrox {

namespace {

// Rejects NaN and infinity too. Advertisement::Every would never reach its co_await with a rate of
// 0, and so would loop forever inside one frame.
bool IsRate(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

}  // namespace

std::optional<AdvertisementSettings> AdvertisementSettings::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Veltra::Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;  // the resources have said why
    // The false turns exceptions off: broken text comes back as a discarded value, tested below.
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    AdvertisementSettings settings;
    std::string error = "the text is no JSON object";
    if (json.is_discarded() || !json.is_object() ||
        !General::SaveLoad::JsonSerializer::Read(json, settings, &error, General::SaveLoad::ReadMode::Strict)) {
        Veltra::Log::Error(fmt::format("Advertisement \"{}\": {}; no ads this run.", resourcePath, error));
        return std::nullopt;
    }
    // Checked even for a routine that is switched off.
    if (!IsRate(settings.bannerRefreshRate) || !IsRate(settings.invokeRepeatingInterstitialRate)) {
        Veltra::Log::Error(
            fmt::format("Advertisement \"{}\": the two rates must be seconds above 0; no ads this run.", resourcePath));
        return std::nullopt;
    }
    const std::string key = Veltra::Engine::Current().GetSettings().GetString(LumarineData::SdkKeySetting);
    if (!key.empty()) settings.lumarineData.sdkKey = key;
    return settings;
}

}  // namespace Ferrox
