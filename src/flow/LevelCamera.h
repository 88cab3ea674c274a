#pragma once
// Keeps a level's camera rig framing what matters to the player in the part of the screen
// the interface leaves free: the stage's targets (the wall's corners, the holes, the room
// for the mecha) and the mecha itself, measured from its drawn parts, so a larger mecha
// bought in the main menu is framed at once. The free part comes from the screen on show
// (BaseScreen::FreeArea), read every frame from its laid-out widgets; a screen that covers
// the play (a result screen) leaves the framing as it was.
//
// The first time a free part is known the camera jumps there; after that the rig glides.

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Bounds.h"
#include "platform/ui/Rect.h"

namespace Veltra {
class CameraRig;
class SceneObject;
}  // namespace Veltra

namespace Ferrox {

namespace Weapons {
class PlayerLoader;
}

class LevelCamera final : public Veltra::Component {
public:
    // Set by the level's builder: the stage's targets' root and the mecha's loader.
    Veltra::Handle<Veltra::SceneObject> stageTargets;
    Veltra::Handle<Weapons::PlayerLoader> playerLoader;

    // Room kept round the mecha's drawn box, in world units.
    static constexpr float MechaRoom = 0.5f;

    // The free part as shares of the screen, for the rig; nothing when it has no area.
    static std::optional<Veltra::Rect> Shares(const Veltra::Rect& pixels, float screenWidth, float screenHeight);

    void Start() override;
    void Update() override;

private:
    void FollowMecha(Veltra::CameraRig& rig);
    void FollowScreen(Veltra::CameraRig& rig);
    void Retarget(Veltra::CameraRig& rig);

    Veltra::Handle<Veltra::SceneObject> mechaTarget_;
    float mechaRadius_ = -1.0f;
    bool framedOnce_ = false;
};

}  // namespace Ferrox
