#pragma once
// The scene DebugMenu: the interface gallery with the debug menu switched on and open,
// holding a row of each kind, so its look can be checked (`ferrox view DebugMenu`).

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class DebugMenuView {
public:
    static constexpr const char* SceneName = "DebugMenu";
    static void Register(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
