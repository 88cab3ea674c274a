#pragma once
// What the screens show of the level being played: its number, the destruction progress of
// the try and the target it must reach, gathered from the registry for one screen's set-up.
//
// The progress is the level record's value, the one the destruction controller writes; the
// target is the controller's. A screen shown without a level (a test, a tool) gets the
// default target and no progress to follow.

#include <string>

#include "data/SerializedObservableData.h"

namespace Ferrox {

class BaseScreen;
class DestructionProgressBar;

struct LevelGoal {
    // A level that sets no target of its own.
    static constexpr float DefaultTargetFraction = 0.95f;

    int currentLevel = 0;
    SerializedObservableData<float>* progress = nullptr;
    float targetFraction = DefaultTargetFraction;

    // screen: the screen asking, named to the registry.
    static LevelGoal Find(const BaseScreen& screen);

    // The progress value now; 0 without one.
    float Progress() const { return progress ? progress->Value() : 0.0f; }
    // Binds bar, when there is one, to the progress and the target, and labels its level.
    void Show(DestructionProgressBar* bar) const;
    // How close the try came: "87 % of 95 %".
    std::string Closeness() const;
};

}  // namespace Ferrox
