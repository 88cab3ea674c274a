/*
 * Turns the parsed options into what the engine takes, settling the data folder and the seed on
 * the way.
 */
#include "app/AppOptions.h"

#include <chrono>

#include "platform/system/DataFolder.h"

namespace Ferrox {

std::filesystem::path AppOptions::ResolvedDataDir() const {
    return Veltra::DataFolder::ResolveFromEnvironment(dataDir);
}

std::uint64_t AppOptions::ResolvedSeed() const {
    // Tests for presence, not value, so a given seed of 0 is used as it is.
    if (seed) return *seed;
    // Static, so repeated calls in one process agree on the seed.
    static const std::uint64_t fromClock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return fromClock;
}

Veltra::EngineOptions AppOptions::ToEngineOptions() const {
    Veltra::EngineOptions options;
    options.dataPath = ResolvedDataDir();
    options.seed = ResolvedSeed();
    options.mobilePlatform = mobile;
    options.debugMenu = debugMenu;
    return options;
}

}  // namespace Ferrox
