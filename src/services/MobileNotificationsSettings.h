#pragma once
// The reminder component's authored settings as a designer writes them:
// assets/Services/MobileNotifications.json.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/saveload/Field.h"
#include "services/MobileNotificationsData.h"

namespace Ferrox {

struct MobileNotificationsSettings {
    static constexpr const char* ResourcePath = "Services/MobileNotifications";

    bool useTestMode = false;
    std::vector<MobileNotificationsData> mobileNotificationsDatas;

    // The resource read whole, or nullopt with one error naming it and the reason: a text
    // that is no settings object, or a reminder with a delay below 0 hours.
    static std::optional<MobileNotificationsSettings> Load(std::string_view resourcePath = ResourcePath);
    // Why read settings cannot be used, or an empty text.
    static std::string Problem(const MobileNotificationsSettings& settings);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"useTestMode", &MobileNotificationsSettings::useTestMode},
                          Field{"mobileNotificationsDatas", &MobileNotificationsSettings::mobileNotificationsDatas}};
    }
};

}  // namespace Ferrox
