#pragma once
// The names of the rewards as the configuration files, the analytics events and the bot's
// report spell them: the enumerators' own names.

#include <optional>
#include <string_view>

#include "core/GameEnums.h"

namespace Ferrox {

std::string_view RewardedTypeName(RewardedType type);
// The reward a name spells, None included; nothing for a name that is none of them.
std::optional<RewardedType> RewardedTypeNamed(std::string_view name);

}  // namespace Ferrox
