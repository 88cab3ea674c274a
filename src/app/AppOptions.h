#pragma once
// What the command line says for every command: where the game keeps its files, where
// it reads its content from, and which seed makes the run repeatable.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/core/Engine.h"

namespace Ferrox {

struct AppOptions {
    std::filesystem::path dataDir;      // empty: the platform's data folder
    std::filesystem::path assetsDir;    // empty: $FERROX_ASSETS_DIR, else the build's assets/
    std::optional<std::uint64_t> seed;  // empty: a new seed every run
    bool mobile = false;                // report a phone platform (--mobile)
    bool debugMenu = false;             // switch the debug menu on (--debug-menu)

    // The data folder a run uses.
    std::filesystem::path ResolvedDataDir() const;
    // The seed a run uses: --seed, or one drawn from the clock.
    std::uint64_t ResolvedSeed() const;
    Veltra::EngineOptions ToEngineOptions() const;
};

}  // namespace Ferrox
