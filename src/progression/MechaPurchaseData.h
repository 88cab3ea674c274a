#pragma once
// The offer of a mecha: its price and which mecha it gives.

#include "core/GameEnums.h"

namespace Ferrox::Mecha {

struct MechaPurchaseData {
    int price = 0;
    MechaType mechaType = MechaType::Small;
};

}  // namespace Ferrox::Mecha
