#pragma once
// `ferrox level`: the level designer's commands, each in a class of its own.
//
//   ferrox level check FILE...     what is wrong or doubtful in each level file: an error
//                                  where the game refuses it or it plays wrongly (a hole
//                                  under the wall's lowest cubes or under the spawn point, a
//                                  hole off the floor, a name another listed level has), a
//                                  warning where it plays but probably not as meant (a hole
//                                  past the floor's margin, half-clear pixels, a hole under
//                                  the weapon panel or off the screen in a window shape)
//   ferrox level try FILE [--seeds A-B] [--skill S] [--veteran] [--json]
//                                  how the bot fares on a level file, over seeds
//   ferrox level table [--seeds A-B] [--jobs N] [--markdown]
//                                  the levels' difficulty ramp: a newcomer and a regular
//                                  player over seeds, one row a level
//   ferrox level new NAME PICTURE.png
//                                  a new level from a picture, holes where cubes land,
//                                  added at the end of the list
//
// Exit codes: 0 done (check: no errors); 1 a level with an error, or a file that cannot be
// read; 2 wrong arguments.

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/LevelCheckCommand.h"
#include "app/LevelNewCommand.h"
#include "app/LevelTableCommand.h"
#include "app/LevelTryCommand.h"

namespace Ferrox {

class LevelCommand {
public:
    // Adds "level" and its subcommands to app; the object must outlive the parse.
    explicit LevelCommand(CLI::App& app);
    LevelCommand(const LevelCommand&) = delete;
    LevelCommand& operator=(const LevelCommand&) = delete;

    bool Parsed() const { return level_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    CLI::App* level_;
    LevelCheckCommand check_;
    LevelTryCommand try_;
    LevelNewCommand new_;
    LevelTableCommand table_;
};

}  // namespace Ferrox
