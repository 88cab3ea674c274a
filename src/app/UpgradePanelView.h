#pragma once
// The scene UpgradePanel: the upgrade panel over a plain background, on the shipped upgrades
// with a record that shows every button mode at once: the next mecha too dear (greyed
// price), the minigun at its last level (closed), the cannon dearer than the money (for an
// ad) and the rocket affordable (price). For looking at the panel: `ferrox view UpgradePanel
// --screenshot panel.png`.

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class UpgradePanelView {
public:
    static constexpr const char* SceneName = "UpgradePanel";
    static void Register(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
