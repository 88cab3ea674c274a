#pragma once
// The registry's static access point, and a component that a scene may carry to control
// the registry's life.
//
// MC::Instance() is the process-wide registry, made on first use. It lives across scene
// loads and engine restarts until the process ends, or until an MC component with
// removeMediatorOnDestroy set is destroyed; the next access then makes a fresh, empty one.
// Do not keep the returned reference across that: look it up with MC::Instance() each time.

#include <memory>

#include "core/mediator/IMediator.h"
#include "platform/core/Component.h"

namespace General::Mediator {

class MC final : public Veltra::Component {
public:
    // Authored settings.
    // When the component is enabled, its scene object is kept across scene loads.
    bool dontDestroyOnLoadOnEnable = false;
    // When the component is destroyed, the registry is dropped with everything in it.
    bool removeMediatorOnDestroy = false;

    static IMediator& Instance();
    static bool HasInstance() { return instance_ != nullptr; }
    // Drops the registry, so that each test starts from an empty one. Game code uses
    // removeMediatorOnDestroy instead.
    static void ResetForTesting() { instance_.reset(); }

    void OnEnable() override;
    void OnDestroy() override;

private:
    static std::unique_ptr<IMediator> instance_;
};

}  // namespace General::Mediator
