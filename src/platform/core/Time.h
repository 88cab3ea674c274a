#pragma once
// Game time, as the frame loop advances it.
//
// Game time is scaled by the time scale; unscaled time is not. Fixed steps run
// on game time: at time scale 0.5 half as many fixed steps happen per second.
// Inside a fixed step DeltaTime() is the fixed step, as game code expects.

#include <cstdint>

namespace Veltra {

class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 1.0f / 60.0f;
    // A frame longer than this (a stall, a debugger break) counts as this long,
    // so the game does not try to catch up with a burst of fixed steps.
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    double GameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    // Frames begun so far; the first frame is frame 1.
    std::int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    // Negative scales count as 0.
    void SetTimeScale(float scale);
    // Non-positive steps are refused (the loop would never advance).
    void SetFixedDeltaTime(float step);
    void SetMaximumDeltaTime(float seconds);

    // Driven by the frame loop.
    void BeginFrame(float unscaledDelta);
    // True while another fixed step is due this frame; enters that step.
    bool NextFixedStep();
    void EndFixedSteps();

private:
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = DefaultFixedDeltaTime;
    float maximumDeltaTime_ = DefaultMaximumDeltaTime;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace Veltra
