#pragma once
// `ferrox level new NAME PICTURE.png`: a new level, ready to play, from a picture.
//
// Writes levels/<name>.json (the file name is NAME in lower case; the scene is called NAME)
// and a copy of the picture, levels/<name>.png, into the assets folder in use (--assets-dir),
// then adds "levels/<name>" at the end of the list of levels, keeping the list's layout (a
// save's level number counts along the list, so an entry at the end moves no one's game).
// The file has what the shipped levels have, written out so a designer sees and tunes it:
//   - the wall from the picture, its alpha below 20 left out, health 10, target 95%;
//   - cubeCost 1 + the picture's longer side / 32 (16: 1, 64: 3, 128: 5, as shipped);
//   - the spawn point LevelStage::SpawnDistance left of the wall, on the floor;
//   - camera targets that frame the wall, the mecha and every hole, pulled to their middle;
//   - one or two holes, 6 wide and 8 deep, where knocked-out cubes land.
//
// Holes: the level is first played once without holes by the bot (seed 1, the veteran save
// of LevelTrial.h), in a copy of the assets, and the x of every cube lying on the floor at the
// end of the try is kept. A hole goes where a 6-wide opening takes the most of them, not under
// the wall's bottom row and clear of the mecha's feet; a second one at the next best spot
// beside it when that takes at least a quarter as many (and three cubes). Cubes fly towards
// the mecha, so this is usually just left of the wall. When the bot knocks nothing loose the
// one hole goes just left of the wall's bottom row, where the shipped levels' money comes from.
//
// Refused, with nothing written (exit 1): a NAME whose scene is in the list already, or whose
// files are there; a picture that cannot be read or that is too large for a level
// (LevelWallData::MaxSide, MaxPlayableCubes); a list of levels that cannot be read. A NAME that
// is not a letter followed by letters, digits, '_' or '-' is a wrong argument (exit 2).

#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"

namespace Ferrox {

class LevelNewCommand {
public:
    static constexpr std::size_t MaxNameLength = 40;

    explicit LevelNewCommand(CLI::App& level);
    LevelNewCommand(const LevelNewCommand&) = delete;
    LevelNewCommand& operator=(const LevelNewCommand&) = delete;

    bool Parsed() const { return new_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    CLI::App* new_;
    std::string name_;
    std::string picture_;
};

}  // namespace Ferrox
