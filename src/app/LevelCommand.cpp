/*
 * Hangs the four subcommands on one `level` node of the parser and, after the parse, runs the one
 * given; exactly one must be, so the order of the tests does not matter.
 */
#include "app/LevelCommand.h"

#include "app/ExitCode.h"

namespace Ferrox {

LevelCommand::LevelCommand(CLI::App& app)
    : level_(app.add_subcommand("level", "Make, check and try level files")), check_(*level_), try_(*level_), new_(*level_), table_(*level_) {
    level_->require_subcommand(1);
}

int LevelCommand::Run(const AppOptions& options) const {
    if (check_.Parsed()) return check_.Run(options);
    if (try_.Parsed()) return try_.Run(options);
    if (new_.Parsed()) return new_.Run(options);
    if (table_.Parsed()) return table_.Run(options);
    return ExitCode::WrongArguments;
}

}  // namespace Ferrox
