#pragma once
// One reminder a designer writes: its texts, icons and how many hours after scheduling it
// may fire, MinTime inclusive to MaxTime exclusive.

#include <string>
#include <tuple>

#include "data/saveload/Field.h"

namespace Ferrox {

struct MobileNotificationsData {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    int MinTime = 24;
    int MaxTime = 48;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"Title", &MobileNotificationsData::Title},
                          Field{"Text", &MobileNotificationsData::Text},
                          Field{"SmallIcon", &MobileNotificationsData::SmallIcon},
                          Field{"LargeIcon", &MobileNotificationsData::LargeIcon},
                          Field{"MinTime", &MobileNotificationsData::MinTime},
                          Field{"MaxTime", &MobileNotificationsData::MaxTime}};
    }
};

}  // namespace Ferrox
