#pragma once
// The outcome of a waiting lookup, for callers that want more than its callback.
//
// A waiting lookup is a routine, so there is nothing to block on: poll IsDone(), or wait
// inside a routine with `co_await Veltra::WaitUntil([c] { return c->IsDone(); });`.
// Callers that only need the callback may drop it; the lookup goes on regardless.
//
// An exception thrown inside an attempt (by the callback, say) completes the lookup:
// IsDone() true, Result() false, Exception() holds it, and it was logged as an exception
// line. It is not rethrown, since the attempt ran inside the engine's frame and nobody
// could catch it there.
//
// When the lookup's routine ends before the lookup does (its owner was disabled or
// destroyed, the registry was replaced, the engine shut down), it is abandoned: IsDone()
// true, Result() false, WasAbandoned() true, and the callback was never called.

#include <exception>

namespace General::Mediator {

class IMediator;

class LookupCompletion {
public:
    bool IsDone() const { return done_; }
    // True when the object (or a non-empty group) was found and handed to the callback.
    bool Result() const { return result_; }
    const std::exception_ptr& Exception() const { return exception_; }
    bool WasAbandoned() const { return abandoned_; }

private:
    friend class IMediator;

    void Complete(bool result);
    void Fail(std::exception_ptr exception);
    void Abandon();

    bool done_ = false;
    bool result_ = false;
    bool abandoned_ = false;
    std::exception_ptr exception_;
};

}  // namespace General::Mediator
