#pragma once
// The engine options every benchmark runs with: a data folder of their own under the
// system's temporary folder, so a run never touches a player's files.

#include <filesystem>

#include "platform/core/Engine.h"

namespace Ferrox::Bench {

inline Veltra::EngineOptions BenchOptions() {
    Veltra::EngineOptions options;
    options.dataPath = std::filesystem::temp_directory_path() / "ferrox-bench";
    return options;
}

}  // namespace Ferrox::Bench
