/*
 * Awake adds the component to the registry; it does no other work.
 */
#include "services/CorvaneRemoteConfigComponent.h"

#include "core/mediator/MC.h"

namespace Ferrox {

void CorvaneRemoteConfigComponent::Awake() {
    General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::None);
}

}  // namespace Ferrox
