#pragma once
// How a reader treats a member it does not know. A save file is read leniently, since a save
// from another version of the game may hold members this one has no use for; a file that a
// person writes by hand is read strictly, since there an unknown member is a misspelt one.

namespace General::SaveLoad {

enum class ReadMode { Lenient, Strict };

}  // namespace General::SaveLoad
