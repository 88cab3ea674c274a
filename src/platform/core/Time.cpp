/*
 * Turns measured frame lengths into game time and cuts that time into fixed steps. BeginFrame
 * comes first in a frame, as it advances game time and resets the step count. NextFixedStep is
 * then called until it returns false, each true moving fixed time on by one step.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Log.h"

namespace Veltra {

void Time::SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

void Time::SetFixedDeltaTime(float step) {
    // The negated comparison refuses NaN as well.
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

void Time::SetMaximumFixedStepsPerFrame(int steps) {
    if (steps < 1) {
        Log::Warning("Time: a frame must be allowed at least one fixed step; the limit stays unchanged.");
        return;
    }
    maximumFixedSteps_ = steps;
}

void Time::BeginFrame(float unscaledDelta) {
    // The limit applies before scaling: a 1 s stall at the default limit and time scale 2 gives a
    // deltaTime_ of 2/3 s.
    const float clamped = std::clamp(unscaledDelta, 0.0f, maximumDeltaTime_);
    ++frameCount_;
    unscaledDeltaTime_ = clamped;
    unscaledTime_ += clamped;
    deltaTime_ = clamped * timeScale_;
    gameTime_ += deltaTime_;
    fixedStepsThisFrame_ = 0;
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
    if (fixedStepsThisFrame_ >= maximumFixedSteps_) {
        DropOwedFixedSteps(tolerance);
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    ++fixedStepsThisFrame_;
    inFixedStep_ = true;
    return true;
}

// With 1/60 s steps and a limit of 4, a 0.1 s frame owes 6 steps: four run, then 2 are dropped
// here.
void Time::DropOwedFixedSteps(double tolerance) {
    // Whole steps only, so fixed time stays on the same grid of steps.
    const double owed = std::floor((gameTime_ + tolerance - fixedTime_) / fixedDeltaTime_);
    fixedTime_ += owed * fixedDeltaTime_;
    droppedFixedSteps_ += static_cast<std::int64_t>(owed);
}

// Matters to a loop that stops before NextFixedStep has returned false, which would have cleared
// the flag itself.
void Time::EndFixedSteps() { inFixedStep_ = false; }

}  // namespace Veltra
