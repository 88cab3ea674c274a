#pragma once
// Game time, as the frame loop advances it.
//
// Game time is scaled by the time scale; unscaled time is not. Fixed steps run
// on game time: at time scale 0.5 half as many fixed steps happen per second.
// Inside a fixed step DeltaTime() is the fixed step, as game code expects.
//
// A frame runs at most MaximumFixedStepsPerFrame() fixed steps. When a frame
// owes more (it ran long, or the time scale is high), the rest are dropped:
// fixed time jumps to within one step of game time without running them, so
// physics falls behind game time for that frame instead of trying to catch up,
// which would make the next frame longer still and the one after that longer
// again. Game time itself advances as ever.

#include <cstdint>

namespace Veltra {

class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 1.0f / 60.0f;
    // A frame longer than this (a stall, a debugger break) counts as this long,
    // so the game does not try to catch up with a burst of fixed steps.
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;
    // Four steps keep game and fixed time together down to 15 frames a second.
    static constexpr int DefaultMaximumFixedStepsPerFrame = 4;

    double GameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    int MaximumFixedStepsPerFrame() const { return maximumFixedSteps_; }
    // Fixed steps owed but dropped by that limit since the start.
    std::int64_t DroppedFixedSteps() const { return droppedFixedSteps_; }
    // Frames begun so far; the first frame is frame 1.
    std::int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    // Negative scales count as 0.
    void SetTimeScale(float scale);
    // Non-positive steps are refused (the loop would never advance).
    void SetFixedDeltaTime(float step);
    void SetMaximumDeltaTime(float seconds);
    // Fewer than one step is refused (fixed steps would never run).
    void SetMaximumFixedStepsPerFrame(int steps);

    // Driven by the frame loop.
    void BeginFrame(float unscaledDelta);
    // True while another fixed step is due this frame and the frame may run it;
    // enters that step.
    bool NextFixedStep();
    void EndFixedSteps();

private:
    void DropOwedFixedSteps(double tolerance);

    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = DefaultFixedDeltaTime;
    float maximumDeltaTime_ = DefaultMaximumDeltaTime;
    float timeScale_ = 1.0f;
    int maximumFixedSteps_ = DefaultMaximumFixedStepsPerFrame;
    int fixedStepsThisFrame_ = 0;
    std::int64_t droppedFixedSteps_ = 0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace Veltra
