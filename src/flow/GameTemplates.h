#pragma once
// Every object template the game registers at start, before the object pool builds its
// pools from the names its list gives: the hit flash, the holes' money pieces and pop-ups,
// the combat module's projectiles, explosions and sleeves, the nine mechas, the crosshair
// and weapon panel, the tutorial's hint label, the connectivity controller's window, the upgrade panel and
// the four full screens.

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox {

class GameTemplates {
public:
    GameTemplates() = delete;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
