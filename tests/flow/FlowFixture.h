#pragma once
// An engine with an empty registry, a fresh save/load service and three small level
// scenes ("A", "B", "C") that hold a Level each, plus the first scene's persistent
// components, built by hand so that a test can leave one out.
//
// Levels end through the debug keys, the same path a player with a keyboard has: C wins
// at once, L starts the lose routine.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "data/db/LocalDb.h"
#include "data/saveload/SLComponent.h"
#include "flow/GameStart.h"
#include "flow/Level.h"
#include "flow/LevelsController.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInput.h"
#include "services/Analytics.h"
#include "services/AnalyticsController.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {

class FlowFixture : public Veltra::Testing::EngineFixture {
protected:
    static constexpr float LoseDelay = 0.5f;

    FlowFixture() {
        Reset();
        RegisterLevels();
    }
    ~FlowFixture() override {
        GetEngine().Shutdown();
        Reset();
    }

    static void Reset() {
        General::Mediator::MC::ResetForTesting();
        General::SLComponent::ResetForTesting();
    }

    // The level scenes this engine (and each relaunched one) has: "A", "B", "C" unless a
    // test names others.
    void UseScenes(std::vector<std::string> names) {
        sceneNames_ = std::move(names);
        RegisterLevels();
    }
    void RegisterLevels() {
        for (const std::string& name : sceneNames_) {
            GetEngine().GetScenes().Register(name, [](Veltra::Scene& scene) {
                scene.CreateObject("Level").AddComponent<Level>().endByAmmoDelay = LoseDelay;
            });
        }
        GetEngine().SetInputSource(&input_);
    }

    struct Parts {
        bool localDb = true;
        bool levelsController = true;
        // The analytics start-up and its controller.
        bool analytics = false;
    };
    // The first scene's persistent components and the boot, which runs at the next frame.
    void Boot(std::vector<std::string> names = {"A", "B", "C"}, Parts parts = Parts{true, true, false}) {
        Veltra::Scene& scene = GetWorld().CreateScene("Boot");
        GetWorld().SetActiveScene(scene);
        Veltra::SceneObject& root = scene.CreateObject("Game");
        Add(root, "GameEventSystem").AddComponent<GameEventSystem>();
        if (parts.localDb) Add(root, "LocalDb").AddComponent<LocalDb>();
        if (parts.levelsController) {
            Add(root, "LevelsController").AddComponent<LevelsController>().levelScenesNames = std::move(names);
        }
        if (parts.analytics) {
            Add(root, "Analytics").AddComponent<Analytics>();
            Add(root, "AnalyticsController").AddComponent<AnalyticsController>();
        }
        Add(root, "GameStart").AddComponent<GameStart>();
        Step();
    }
    // Ends this engine as a player's phone would (pause, then quit) and boots a new one.
    void Relaunch(std::vector<std::string> names = {"A", "B", "C"}) {
        GetEngine().SendApplicationPause(true);
        Restart();
        Reset();
        RegisterLevels();
        Boot(std::move(names));
    }

    Veltra::SceneObject& Add(Veltra::SceneObject& root, const char* name) {
        Veltra::SceneObject& object = GetWorld().CreateObject(name);
        object.SetParent(&root, false);
        return object;
    }

    template <typename T>
    T* Find() {
        T* found = nullptr;
        General::Mediator::MC::Instance().GetSingleComponent(this, found, false);
        return found;
    }
    template <typename T>
    std::shared_ptr<T> Record() {
        std::shared_ptr<T> found;
        General::Mediator::MC::Instance().GetSingleComponent(this, found, false);
        return found;
    }
    GameEventSystem& Bus() { return *Find<GameEventSystem>(); }
    LevelsDb& Levels() { return *Record<LevelsDb>(); }
    Level* CurrentLevel() { return Find<LevelsController>()->CurrentLevel(); }
    std::string ActiveScene() { return GetWorld().ActiveScene()->Name(); }

    void Click(ClickType click) { Bus().HandleClickType(click); }
    void Win() {
        input_.KeyPress(Veltra::Key::C);
        Step();
    }
    void Lose() {
        input_.KeyPress(Veltra::Key::L);
        Step(static_cast<int>(LoseDelay / FrameSeconds) + 2);
    }
    // The preload reads on a worker thread; each frame waits for it, as a headless run does.
    void StepFrameAfterReads() {
        GetEngine().GetScenes().WaitForReads();
        Step();
    }
    void StepUntilLoaded() {
        for (int i = 0; i < 10 && Bus().CurrentLevelLoadingState() != LevelLoadingState::Loaded; ++i) {
            StepFrameAfterReads();
        }
        ASSERT_EQ(Bus().CurrentLevelLoadingState(), LevelLoadingState::Loaded);
    }
    // After letting a preload in: frames until the next level is set up.
    void StepUntilSwitched() {
        for (int i = 0; i < 10 && Find<LevelsController>()->IsSwitchingLevel(); ++i) StepFrameAfterReads();
        ASSERT_FALSE(Find<LevelsController>()->IsSwitchingLevel());
    }
    // Wins the level being played and goes on to the next one's main menu.
    void WinAndMoveOn() {
        Click(ClickType::StartLevel);
        Win();
        StepUntilLoaded();
        Click(ClickType::GoToMainMenu);
        StepUntilSwitched();
    }

    Veltra::ScriptedInput input_;
    std::vector<std::string> sceneNames_{"A", "B", "C"};
};

}  // namespace Ferrox::Testing
