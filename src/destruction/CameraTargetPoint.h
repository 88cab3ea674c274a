#pragma once
// A point a level's camera rig keeps in frame, on its own scene object under the level's
// "CameraTargets": how much it counts against the other targets and how much room it
// needs around it. LevelStage makes them from the level file.

#include "platform/core/Component.h"

namespace Ferrox {

class CameraTargetPoint final : public Veltra::Component {
public:
    float weight = 1.0f;
    float radius = 2.0f;
};

}  // namespace Ferrox
