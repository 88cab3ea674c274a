#pragma once
// Holds the level's weapon panel on a canvas of its own above the crosshair's: a fresh
// panel each time the game state becomes Game (the weapon session fills the panel it finds
// at its start, adding buttons without clearing old ones), none in any other state. The
// game screen will take this over; until then a level plays with its panel all the same.

#include "core/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Ferrox {
class GameEventSystem;
}

namespace Ferrox::Weapons {

class WeaponPanelHost final : public Veltra::Component {
public:
    // Above the crosshair's canvas, whose touch area covers the whole screen.
    static constexpr int SortOrder = 20;

    void Awake() override;
    void OnDestroy() override;

    bool HasPanel() const { return static_cast<bool>(panel_); }

private:
    void HandleChangeGameState(GameState newGameState);

    Veltra::Handle<GameEventSystem> eventSystem_;
    Veltra::Handle<Veltra::SceneObject> panel_;
};

}  // namespace Ferrox::Weapons
