#pragma once
// One target of a level file's camera rig: a point the camera keeps in frame, how much it
// counts against the others, and how much room it needs around it.

#include <tuple>

#include "destruction/LevelVector.h"

namespace Ferrox {

struct LevelCameraTarget {
    LevelVector position;
    float weight = 1.0f;
    float radius = 2.0f;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"position", &LevelCameraTarget::position}, Field{"weight", &LevelCameraTarget::weight},
                          Field{"radius", &LevelCameraTarget::radius}};
    }
};

}  // namespace Ferrox
