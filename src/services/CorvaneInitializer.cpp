/*
 * Carries the outcome of the dependency check from the SDK's callback to the main thread, where
 * HandleCheckCompleted settles the state. That state is two static flags: both false is idle,
 * requestMade_ alone is checking, isFixDependencies_ is ready.
 */
#include "services/CorvaneInitializer.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/system/Log.h"

namespace Ferrox {

std::atomic<bool> CorvaneInitializer::isFixDependencies_ = false;
std::atomic<bool> CorvaneInitializer::requestMade_ = false;
General::Callback<> CorvaneInitializer::onInitialized_;

void CorvaneInitializer::InitCorvane() {
    if (isFixDependencies_ || requestMade_) return;
    requestMade_ = true;
    Veltra::Engine& engine = Veltra::Engine::Current();
    // The engine joins the SDK's worker before its queue goes, so the queue outlives the post.
    Veltra::MainThreadQueue& mainThread = engine.GetMainThread();
    engine.GetCorvane().CheckAndFixDependenciesAsync([&mainThread](Veltra::DependencyStatus status) {
        mainThread.Post([status] { HandleCheckCompleted(status); });
    });
}

void CorvaneInitializer::HandleCheckCompleted(Veltra::DependencyStatus status) {
    if (status != Veltra::DependencyStatus::Available) {
        Veltra::Log::Error("Could not resolve all Corvane dependencies: " +
                           std::string(Veltra::DependencyStatusName(status)));
    } else {
        Veltra::Engine::Current().GetCorvane().SetAnalyticsCollectionEnabled(true);
        Veltra::Log::Info("Init Corvane");
        // Set before the raise, so a subscriber that sends an event from its handler already
        // passes the readiness check.
        isFixDependencies_ = true;
        onInitialized_.Raise();
    }
    // Cleared on either outcome: after a failure this lets the next InitCorvane through, after a
    // success isFixDependencies_ still stops it.
    requestMade_ = false;
}

void CorvaneInitializer::ResetForTesting() {
    isFixDependencies_ = false;
    requestMade_ = false;
    onInitialized_.Clear();
}

}  // namespace Ferrox
