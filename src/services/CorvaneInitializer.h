#pragma once
// Starts the crash-reporting and analytics SDK once per run and tells the game when it is
// ready: only after its dependency check has succeeded may analytics events be sent,
// crash-reporter keys be set and the ad SDK be started.
//
// States: idle (start of the run, or after a failed check), checking (a check runs), ready
// (final for the run). InitCorvane does nothing while checking or ready; a failed check
// leaves it idle, so a later InitCorvane starts a new one (nothing retries on its own).
//
// The SDK reports the check's outcome on a worker thread. The outcome is posted to the
// engine's main thread and handled there at the next frame, so OnInitialized and its
// subscribers always run on the main thread. The two flags are atomic all the same: they
// are read by code that may run off the main thread.

#include <atomic>

#include "core/Callback.h"
#include "platform/analytics/DependencyStatus.h"

namespace Ferrox {

class CorvaneInitializer {
public:
    CorvaneInitializer() = delete;

    // Needs an engine (its SDK and its main thread).
    static void InitCorvane();

    // True once the dependency check has succeeded; it never goes back.
    static bool IsFixDependencies() { return isFixDependencies_.load(); }
    static void SetIsFixDependencies(bool value) { isFixDependencies_.store(value); }
    // True while a dependency check runs.
    static bool RequestMade() { return requestMade_.load(); }

    // Raised once, on the main thread, when the check succeeds. A subscriber added after
    // that is never called.
    static General::Callback<>& OnInitialized() { return onInitialized_; }

    // The check's outcome, on the main thread.
    static void HandleCheckCompleted(Veltra::DependencyStatus status);

    // Back to the start of a run, with no subscribers; for tests.
    static void ResetForTesting();

private:
    static std::atomic<bool> isFixDependencies_;
    static std::atomic<bool> requestMade_;
    static General::Callback<> onInitialized_;
};

}  // namespace Ferrox
