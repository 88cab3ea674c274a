#pragma once
// One hole of a level file: where its opening is in the floor, how large it is, and the
// hole's own settings (CubeHoleSettings). A hole is an opening in the floor, so only x
// and z of position (its centre) and of size count.

#include <tuple>

#include "destruction/CubeHoleSettings.h"
#include "destruction/LevelVector.h"

namespace Ferrox {

struct LevelHole : CubeHoleSettings {
    LevelVector position;
    LevelVector size{4.0f, 0.0f, 6.0f};

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple_cat(std::tuple{Field{"position", &LevelHole::position}, Field{"size", &LevelHole::size}},
                              CubeHoleSettings::Fields());
    }
};

}  // namespace Ferrox
