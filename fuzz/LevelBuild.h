#pragma once
// What the two level targets share: a tiny valid picture, and building a decoded level the
// way a level loads (its wall, then the stage around it) in a scene that is thrown away
// at once, on one engine that lives for the whole run.

#include <cstddef>
#include <string_view>

namespace Ferrox {
struct LevelWallData;
}

namespace Ferrox::Fuzz {

// A 4 x 3 RGBA PNG with a pixel for each exclusion rule: opaque white and black, one clear,
// one below the default alpha threshold, a repeated colour, and plain ones.
std::string_view TinyPicture();

// Walls past this many cubes are only decoded: the shipped pictures reach thousands, and
// at that size a build costs milliseconds, which would starve the search of inputs.
inline constexpr std::size_t MaxBuiltCubes = 256;

// Builds the wall and the stage when the wall has at most MaxBuiltCubes cubes, then
// removes them and steps one frame so that the removal is carried out.
void BuildAndDiscard(const LevelWallData& level);

}  // namespace Ferrox::Fuzz
