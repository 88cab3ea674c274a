/*
 * Puts the wrapper in the registry before Init, so start-up begins with it published.
 */
#include "services/Analytics.h"

#include "core/mediator/MC.h"

namespace Ferrox {

void Analytics::Awake() {
    General::Mediator::MC::Instance().Add<AnalyticsWrapper>(analyticsWrapper_, General::Mediator::SetMode::None);
    analyticsWrapper_->Init();
}

}  // namespace Ferrox
