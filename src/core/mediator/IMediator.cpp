/*
 * Runs waiting lookups as an engine routine that repeats an attempt each frame until it succeeds,
 * throws or times out. StartLookup shares one completion between caller and routine, and WaitFor
 * settles it. Attempts hold the registry by raw pointer, so the lifetime token must be checked
 * before each one.
 */
#include "core/mediator/IMediator.h"

#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"

namespace General::Mediator {

// Abandons a lookup whose routine ends without having completed it: stopped with its
// owner, its registry gone, or the engine shutting down.
class IMediator::AbandonGuard {
public:
    explicit AbandonGuard(LookupCompletion& completion) : completion_(completion) {}
    ~AbandonGuard() { completion_.Abandon(); }
    AbandonGuard(const AbandonGuard&) = delete;
    AbandonGuard& operator=(const AbandonGuard&) = delete;

private:
    LookupCompletion& completion_;
};

IMediator::IMediator() : lifetime_(std::make_shared<const int>(0)) {}

IMediator::~IMediator() {
    // The registry can outlive the engine, and then there are no routines to stop.
    if (Veltra::Engine::Exists()) {
        Veltra::Engine::Current().GetRoutines().StopAll(this);
    }
}

std::shared_ptr<LookupCompletion> IMediator::RefuseSearchTime() {
    Veltra::Log::Warning("Search time is zero or less than zero.");
    auto completion = std::make_shared<LookupCompletion>();
    completion->Complete(false);
    return completion;
}

std::shared_ptr<LookupCompletion> IMediator::RefuseWithoutEngine(std::string_view typeName) {
    Veltra::Log::Error("Mediator: the waiting lookup for " + std::string(typeName) +
                       " needs a running engine to wait on; there is none, so it fails at once.");
    auto completion = std::make_shared<LookupCompletion>();
    completion->Complete(false);
    return completion;
}

void IMediator::ReportNotShareable(std::string_view typeName) {
    Veltra::Log::Warning("Mediator: the " + std::string(typeName) +
                         " registered is an engine object and cannot be shared; look it up by pointer.");
}

std::shared_ptr<LookupCompletion> IMediator::StartLookup(const void* owner, std::string_view typeName,
                                                         std::function<bool()> attempt, float searchTime) {
    if (!Veltra::Engine::Exists()) {
        return RefuseWithoutEngine(typeName);
    }
    auto completion = std::make_shared<LookupCompletion>();
    // The routine holds its own reference to the completion, so it can settle it even after the
    // caller has dropped the returned pointer.
    const Veltra::RoutineHandle handle = Veltra::Engine::Current().GetRoutines().Start(
        owner, WaitFor(lifetime_, typeName, std::move(attempt), searchTime, completion));
    if (!handle.IsValid()) {
        // The scheduler refused it (it is shutting down); the routine never ran.
        completion->Abandon();
    }
    return completion;
}

// typeName is a view kept across frames, so its text must outlive the routine.
Veltra::Routine IMediator::WaitFor(std::weak_ptr<const int> lifetime, std::string_view typeName,
                                   std::function<bool()> attempt, float searchTime,
                                   std::shared_ptr<LookupCompletion> completion) {
    // Lives in the coroutine frame, so destroying a suspended routine runs it too. It also runs
    // after Complete or Fail, and relies on Abandon leaving a settled completion as it is.
    const AbandonGuard guard(*completion);
    float elapsed = 0.0f;
    while (!lifetime.expired()) {
        // Tested before this frame's time is added: with searchTime 1 and frames of 0.4, attempts
        // run with elapsed at 0.4, 0.8 and 1.2, and the fourth pass times out.
        if (elapsed > searchTime) {
            Veltra::Log::Warning("Search term timed out for (" + std::string(typeName) + ").");
            completion->Complete(false);
            co_return;
        }
        // Scaled frame time: a paused game does not use up the search time.
        elapsed += Veltra::Engine::Current().GetTime().DeltaTime();
        if (RunAttempt(attempt, *completion)) {
            co_return;
        }
        co_await Veltra::NextFrame{};
    }
}

// The attempt includes the caller's callback, so success is reported only once that has returned,
// and an exception from it ends the wait instead of being retried.
bool IMediator::RunAttempt(const std::function<bool()>& attempt, LookupCompletion& completion) {
    try {
        if (!attempt()) {
            return false;
        }
        completion.Complete(true);
    } catch (const std::exception& exception) {
        Veltra::Log::Exception(exception);
        completion.Fail(std::current_exception());
    } catch (...) {
        Veltra::Log::Error("Mediator: an attempt of a waiting lookup threw something that is not a std::exception.");
        completion.Fail(std::current_exception());
    }
    return true;
}

}  // namespace General::Mediator
