#pragma once
// How the boot sequence reaches a component's set-up without knowing the component: the
// component registers itself a second time, under IBootSetup<its own type>, and the boot
// looks that key up by a forward declaration of the type alone.
//
//     class ScreensController final : public Veltra::Component, public IBootSetup<ScreensController> { ... };
//     void ScreensController::Awake() {
//         MC::Instance().Add(this, SetMode::None);
//         MC::Instance().Add<IBootSetup<ScreensController>>(this, SetMode::None);
//     }
//
// The key carries the registry's single-component marker, so a component that derives from
// it must not name ISingleComponent as a base of its own. A component that is not built or
// not in the scene is simply not registered, and the boot's lookup reports it with the
// registry's not-found warning, which names the key, e.g. "Ferrox::IBootSetup<Ferrox::ScreensController>".

#include "core/mediator/ISingleComponent.h"

namespace Ferrox {

template <typename Component>
class IBootSetup : public General::Mediator::ISingleComponent {
public:
    virtual ~IBootSetup() = default;

    virtual void Setup() = 0;
};

}  // namespace Ferrox
