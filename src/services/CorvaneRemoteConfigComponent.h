#pragma once
// Where remote configuration will be fetched and applied; for now it only takes its place
// in the registry so that code asking for it finds it.

#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"

namespace Ferrox {

class CorvaneRemoteConfigComponent final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    void Awake() override;
};

}  // namespace Ferrox
