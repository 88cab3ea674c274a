#pragma once
// Small pieces the tween tests share: a float to tween and a recorder of events.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace Veltra::Testing {

// A plain value with a getter and setter for Float tweens; counts the writes so
// a test can tell whether a tween touched it at all.
struct TweenedFloat {
    explicit TweenedFloat(float start = 0.0f) : value(start) {}

    TweenHandle To(TweenManager& tweens, float end, float duration) {
        return tweens.Float([this] { return value; },
                            [this](float next) {
                                value = next;
                                ++writes;
                            },
                            end, duration);
    }

    float value;
    int writes = 0;
};

using Events = std::vector<std::string>;

inline std::function<void()> Record(Events& events, std::string name) {
    return [&events, name = std::move(name)] { events.push_back(name); };
}

}  // namespace Veltra::Testing
