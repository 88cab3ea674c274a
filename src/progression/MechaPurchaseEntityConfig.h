#pragma once
// The offer of the next mecha, shown while its key mecha is the current one. On the last
// mecha it is a closed placeholder (isMaxMecha).

#include "progression/BaseUpgradeEntityConfig.h"
#include "progression/MechaPurchaseData.h"

namespace Ferrox::Mecha {

class MechaPurchaseEntityConfig final : public BaseUpgradeEntityConfig {
public:
    MechaPurchaseData mechaPurchaseData;
    bool isMaxMecha = false;

    // A placeholder stays closed while its own mecha is the player's; the player record is
    // looked up in the registry at every question.
    bool CanRelease() const override;
    int GetPrice() const override { return mechaPurchaseData.price; }
    MechaType GetNewMechaType() const { return mechaPurchaseData.mechaType; }
};

}  // namespace Ferrox::Mecha
