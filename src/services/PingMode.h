#pragma once

namespace Ferrox {

// What the connection checker believes: Normal, the connection is there (slow checks);
// Forced, it is lost (fast checks, the no-internet overlay up).
enum class PingMode { Normal = 0, Forced = 1 };

}  // namespace Ferrox
