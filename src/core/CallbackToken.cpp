#include "core/CallbackToken.h"

#include <atomic>

namespace General {

CallbackToken CallbackToken::Issue() {
    // Callbacks live on the main thread, but issuing is cheap enough to keep it safe anywhere.
    static std::atomic<std::uint64_t> last{0};
    return CallbackToken(last.fetch_add(1, std::memory_order_relaxed) + 1);
}

}  // namespace General
