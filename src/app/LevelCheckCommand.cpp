#include "app/LevelCheckCommand.h"

#include <fmt/core.h>

#include "app/ExitCode.h"

namespace Ferrox {

LevelCheckCommand::LevelCheckCommand(CLI::App& level)
    : check_(level.add_subcommand("check", "Report what is wrong or doubtful in level files")) {
    check_->add_option("FILE", files_, "Level files (assets/levels/NAME.json)")->required();
}

int LevelCheckCommand::Run(const AppOptions&) const {
    fmt::print(stderr, "ferrox level check: not built yet.\n");
    return ExitCode::Unusable;
}

}  // namespace Ferrox
