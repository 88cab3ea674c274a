/*
 * Decides whether a mecha offer is open: ordinary offers are, while a placeholder needs a player
 * record naming another mecha.
 */
#include "progression/MechaPurchaseEntityConfig.h"

#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"

namespace Ferrox::Mecha {

bool MechaPurchaseEntityConfig::CanRelease() const {
    if (!isMaxMecha) return true;
    PlayerDb* playerDb = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(this, playerDb);
    return playerDb && playerDb->currentMechaType != mechaType;
}

}  // namespace Ferrox::Mecha
