#pragma once
// A fresh engine per test, with its data folder in a temporary directory that
// goes away with the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "support/TemporaryFolder.h"

namespace Veltra::Testing {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    EngineFixture() : engine_(std::make_unique<Engine>(Options(dataDir_.Path()))) {}

    static EngineOptions Options(const std::filesystem::path& dataPath) {
        EngineOptions options;
        options.dataPath = dataPath;
        options.seed = 1234;
        return options;
    }

    Engine& GetEngine() { return *engine_; }
    World& GetWorld() { return engine_->GetWorld(); }
    Scene& MainScene() {
        if (!GetWorld().ActiveScene()) GetWorld().SetActiveScene(GetWorld().CreateScene("Main"));
        return *GetWorld().ActiveScene();
    }
    void Step(int frames = 1, float seconds = FrameSeconds) {
        for (int i = 0; i < frames; ++i) engine_->StepFrame(seconds);
    }
    // Ends this engine (quit, destroy all) and starts a new one on the same data folder.
    void Restart() {
        engine_.reset();
        engine_ = std::make_unique<Engine>(Options(dataDir_.Path()));
    }
    const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

private:
    TemporaryFolder dataDir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace Veltra::Testing
