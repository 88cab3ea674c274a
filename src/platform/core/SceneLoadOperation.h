#pragma once
// A scene being loaded in the background.
//
// Reading and decoding the scene's data file happen on a worker thread;
// progress climbs to 0.9 and rests there until activation is allowed. Once it
// is, the scene is built and switched to on the main thread at the next frame's
// scene step, and progress becomes 1.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Veltra {

class SceneLoadOperation {
public:
    // Where the progress rests while the scene is read but not yet let in.
    static constexpr float ReadyProgress = 0.9f;

    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    ~SceneLoadOperation();
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_.load(std::memory_order_acquire); }
    // True once the scene is active, or once the load has failed.
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;

    std::string sceneName_;
    // The file the failure line names; the definition may change while the worker reads.
    std::filesystem::path dataFile_;
    std::atomic<float> progress_{0.0f};
    // Set by the worker (release) when data_ and error_ are final.
    std::atomic<bool> read_{false};
    std::shared_ptr<const void> data_;
    std::string error_;
    std::thread worker_;
    bool allowActivation_ = true;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace Veltra
