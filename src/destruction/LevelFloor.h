#pragma once
// The floor of a level file: its colour, how far it reaches beyond the wall, the spawn
// point and the holes on the left and right, and how deep it is (across z, centred on
// the wall's plane).

#include <string>
#include <tuple>

#include "data/saveload/Field.h"

namespace Ferrox {

struct LevelFloor {
    // "RRGGBB".
    std::string color = "8C8780";
    float margin = 20.0f;
    float depth = 40.0f;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"color", &LevelFloor::color}, Field{"margin", &LevelFloor::margin},
                          Field{"depth", &LevelFloor::depth}};
    }
};

}  // namespace Ferrox
