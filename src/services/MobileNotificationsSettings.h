#pragma once
// The reminder component's authored settings as a designer writes them:
// assets/Services/MobileNotifications.json.

#include <optional>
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

    // The resource read whole, or nullopt with one error naming it and the reason.
    static std::optional<MobileNotificationsSettings> Load(std::string_view resourcePath = ResourcePath);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"useTestMode", &MobileNotificationsSettings::useTestMode},
                          Field{"mobileNotificationsDatas", &MobileNotificationsSettings::mobileNotificationsDatas}};
    }
};

}  // namespace Ferrox
