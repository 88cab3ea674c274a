#pragma once
// The scene UpgradePanel: the upgrade panel over a plain background, on the shipped upgrades
// with a record that shows every button mode at once: the next mecha too dear (greyed
// price), the minigun at its last level (closed), the cannon dearer than the money (for an
// ad) and the rocket affordable (price). For looking at the panel: `ferrox view UpgradePanel
// --screenshot panel.png`.
//
// The scene UpgradePanelPurchase: the same panel, on which the rocket is bought a moment
// after the start; the game's time then stops a fifth of a second into the card's
// confirmation, so `ferrox view UpgradePanelPurchase --frames 60 --screenshot bought.png`
// shows it part way.

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class UpgradePanelView {
public:
    static constexpr const char* SceneName = "UpgradePanel";
    static constexpr const char* PurchaseSceneName = "UpgradePanelPurchase";
    static void Register(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
