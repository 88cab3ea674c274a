#pragma once
// The analytics component of the first scene: on creation it makes the analytics wrapper,
// registers it in the registry under AnalyticsWrapper (SetMode::None: once per run) and
// asks for the SDK's start-up.

#include <memory>

#include "platform/core/Component.h"
#include "services/AnalyticsWrapper.h"

namespace Ferrox {

class Analytics final : public Veltra::Component {
public:
    void Awake() override;

    const std::shared_ptr<AnalyticsWrapper>& Wrapper() const { return analyticsWrapper_; }

private:
    std::shared_ptr<AnalyticsWrapper> analyticsWrapper_ = std::make_shared<AnalyticsWrapper>();
};

}  // namespace Ferrox
