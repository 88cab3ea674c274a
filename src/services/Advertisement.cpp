#include "services/Advertisement.h"

#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"
#include "services/LumarineWrapper.h"

namespace Ferrox {

void Advertisement::Awake() {
    wrapper_ = std::make_shared<LumarineWrapper>(settings.lumarineData, Veltra::Engine::Current().GetAds());
    General::Mediator::MC::Instance().Add<IAdsWrapper>(wrapper_, General::Mediator::SetMode::None);
    if (settings.onStartInitBanner) {
        wrapper_->OnInitialized().Subscribe([wrapper = wrapper_.get()] { wrapper->CreatBanner(true); });
    }
}

// The routines start with the component's first frame: a component is not yet enabled while
// it wakes.
void Advertisement::Start() {
    LumarineWrapper* wrapper = wrapper_.get();
    if (settings.refreshRate)
        StartRoutine(Every(settings.bannerRefreshRate, [wrapper] { wrapper->CreatBanner(true); }));
    if (settings.invokeRepeatingInterstitial) {
        StartRoutine(Every(settings.invokeRepeatingInterstitialRate, [wrapper] { wrapper->CreatInterstitial(true); }));
    }
}

void Advertisement::OnDestroy() {
    StopAllRoutines();
    if (wrapper_) wrapper_->Shutdown();
}

IAdsWrapper* Advertisement::AdsWrapper() const { return wrapper_.get(); }

// Only play counts: time while a full-screen ad or the opened banner is up does not.
Veltra::Routine Advertisement::Every(const float& seconds, std::function<void()> action) {
    for (;;) {
        float elapsed = 0.0f;
        while (elapsed < seconds) {
            co_await Veltra::NextFrame{};
            if (!wrapper_->IsShowingAds()) elapsed += Veltra::Engine::Current().GetTime().DeltaTime();
        }
        if (wrapper_->IsInitialized()) action();
    }
}

}  // namespace Ferrox
