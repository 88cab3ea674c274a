/*
 * The first of Complete, Fail and Abandon to run fixes the outcome; later calls return at the
 * done_ check and cannot overwrite it.
 */
#include "core/mediator/LookupCompletion.h"

#include <utility>

namespace General::Mediator {

void LookupCompletion::Complete(bool result) {
    if (done_) {
        return;
    }
    done_ = true;
    result_ = result;
}

void LookupCompletion::Fail(std::exception_ptr exception) {
    if (done_) {
        return;
    }
    done_ = true;
    exception_ = std::move(exception);
}

void LookupCompletion::Abandon() {
    if (done_) {
        return;
    }
    done_ = true;
    abandoned_ = true;
}

}  // namespace General::Mediator
