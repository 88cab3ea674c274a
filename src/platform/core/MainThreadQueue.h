#pragma once
// Work handed to the main thread from other threads: a worker posts a function, and the
// engine runs it at the frame's routine point, on the main thread, in the order posted.
//
// Post may be called from any thread; RunPending only from the main thread. A function
// posted while RunPending runs waits for the next frame, so a function that posts again
// cannot keep a frame from ending.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Veltra {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted before the call began. Gives how many ran.
    std::size_t RunPending();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Veltra
