#pragma once
// What a level designer should know about a level file before playing it, as findings of
// two kinds: an error (the game refuses the file, or it plays wrongly: a hole the wall
// stands over, a hole the mecha stands over, a hole off the floor, a name another level of
// the list already has) and a warning (it plays, but probably not as meant: pixels half
// transparent that still become cubes, a hole past the floor's margin). `ferrox level
// check` prints them, with what app/LevelInterfaceCheck finds by booting the game on the
// level.
//
// Geometry as the game builds it: the picture is centred on x = 0 with column c's cubes at
// x = c - width / 2, the wall's lowest cubes rest on the floor in the plane z = 0, and the
// floor reaches floor.margin beyond the wall's ends and floor.depth across z.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "destruction/LevelList.h"
#include "destruction/LevelWallData.h"

namespace Ferrox {

struct LevelFinding {
    enum class Kind { Error, Warning };
    Kind kind = Kind::Error;
    std::string text;

    friend bool operator==(const LevelFinding&, const LevelFinding&) = default;
};

class LevelCheck {
public:
    LevelCheck() = delete;

    // How far either side of its spawn point the mecha's feet reach.
    static constexpr float MechaHalfWidth = 2.0f;

    // The findings for a level file's text, resourcePath being its path in the assets
    // ("levels/cat"); list, when given, is checked for another level of the same name.
    static std::vector<LevelFinding> Check(std::string_view text, std::string_view resourcePath,
                                           const LevelList* list);
    // The findings about a decoded level's wall, holes and spawn point.
    static std::vector<LevelFinding> CheckPlacement(const LevelWallData& data);
    static bool HasError(const std::vector<LevelFinding>& findings);
};

}  // namespace Ferrox
