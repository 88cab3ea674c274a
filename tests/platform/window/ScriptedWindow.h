#pragma once
// A window for tests: what happens to it each tick is scripted, its clock is
// moved by hand, and its input is whatever the test queues.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/input/ScriptedInput.h"
#include "platform/window/WindowEvents.h"

namespace Veltra::Testing {

class ScriptedWindow final : public WindowEvents {
public:
    // Delivered by the next Pump (one tick of the loop).
    void Queue(WindowEvent event) { pending_.push_back(event); }
    void Pump(std::vector<WindowEvent>& out) override {
        out.insert(out.end(), pending_.begin(), pending_.end());
        pending_.clear();
        ++pumps_;
    }
    void Wait(int /*milliseconds*/) override { ++waits_; }
    int DrawableWidth() const override { return width_; }
    int DrawableHeight() const override { return height_; }
    Vector2 TakeWheelDelta() override { return std::exchange(wheel_, Vector2{0.0f, 0.0f}); }
    void Poll(std::vector<InputEvent>& out) override { input.Poll(out); }

    void SetDrawableSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void TurnWheel(Vector2 delta) { wheel_ += delta; }
    std::size_t Waits() const { return waits_; }

    ScriptedInput input;

private:
    std::vector<WindowEvent> pending_;
    int width_ = 800;
    int height_ = 600;
    Vector2 wheel_{0.0f, 0.0f};
    std::size_t pumps_ = 0;
    std::size_t waits_ = 0;
};

}  // namespace Veltra::Testing
