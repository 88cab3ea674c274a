#pragma once
// `ferrox level check FILE...`: reads each level file as the game would and reports, one
// line each, every error (the file cannot be played, or plays wrongly) and warning (it plays,
// but probably not as meant). Exit code 1 when any file has an error.

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"

namespace Ferrox {

class LevelCheckCommand {
public:
    explicit LevelCheckCommand(CLI::App& level);
    LevelCheckCommand(const LevelCheckCommand&) = delete;
    LevelCheckCommand& operator=(const LevelCheckCommand&) = delete;

    bool Parsed() const { return check_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    CLI::App* check_;
    std::vector<std::string> files_;
};

}  // namespace Ferrox
