#include "platform/core/Time.h"

#include <algorithm>

#include "platform/system/Log.h"

namespace Veltra {

void Time::SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

void Time::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f)) {
        Log::Warning("Time: the fixed step must be positive; it stays unchanged.");
        return;
    }
    fixedDeltaTime_ = step;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Warning("Time: the maximum frame time must be positive; it stays unchanged.");
        return;
    }
    maximumDeltaTime_ = seconds;
}

void Time::BeginFrame(float unscaledDelta) {
    const float clamped = std::clamp(unscaledDelta, 0.0f, maximumDeltaTime_);
    ++frameCount_;
    unscaledDeltaTime_ = clamped;
    unscaledTime_ += clamped;
    deltaTime_ = clamped * timeScale_;
    gameTime_ += deltaTime_;
    inFixedStep_ = false;
}

bool Time::NextFixedStep() {
    // A small tolerance keeps a frame of exactly one fixed step from missing it
    // through rounding of the accumulated sums.
    const double tolerance = fixedDeltaTime_ * 1e-4;
    if (fixedTime_ + fixedDeltaTime_ > gameTime_ + tolerance) {
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

void Time::EndFixedSteps() { inFixedStep_ = false; }

}  // namespace Veltra
