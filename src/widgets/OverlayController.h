#pragma once
// The overlay layer on the first scene's canvas: every screen, the booster button and
// the skin window are made under it. It registers itself in the registry under its own
// type (replacing an earlier one) when it is created.

#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"

namespace Ferrox {

class OverlayController final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    void Awake() override;
};

}  // namespace Ferrox
