/*
 * Collects functions under a mutex and runs them in batches, in the order posted.
 */
#include "platform/core/MainThreadQueue.h"

#include <utility>

namespace Veltra {

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> taken;
    {
        const std::lock_guard lock(mutex_);
        // The swap empties the queue under the lock; the work runs after its release, so it may
        // call Post without deadlock.
        taken.swap(pending_);
    }
    for (const std::function<void()>& work : taken) work();
    return taken.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    const std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace Veltra
