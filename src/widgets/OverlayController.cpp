/*
 * Puts the component in the mediator's registry as it awakes.
 */
#include "widgets/OverlayController.h"

#include "core/mediator/MC.h"

namespace Ferrox {

void OverlayController::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

}  // namespace Ferrox
