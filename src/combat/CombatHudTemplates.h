#pragma once
// The combat module's on-screen templates:
//   "WeaponViewButton" — one weapon button (face, icon, selected frame, ammunition mark,
//                        "x{0}" label and the spent-ammunition bar), 120 x 120 units;
//   "WeaponPanel"      — the weapon panel: a row of buttons, bottom centre of its canvas;
//   "CrosshairCanvas"  — a screen-space canvas with a full-screen touch area and the
//                        crosshair, driven by a CrosshairController.
// The pictures come from assets/ui/WeaponPanel.json and assets/ui/crosshair.png.

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox::Weapons {

class CombatHudTemplates {
public:
    CombatHudTemplates() = delete;

    static constexpr const char* WeaponViewButton = "WeaponViewButton";
    static constexpr const char* WeaponPanel = "WeaponPanel";
    static constexpr const char* CrosshairCanvas = "CrosshairCanvas";
    // The crosshair canvas's reference resolution and sort order (the weapon panel's
    // canvas must sort above it, or the touch area takes its taps).
    static constexpr float ReferenceWidth = 1280.0f;
    static constexpr float ReferenceHeight = 720.0f;
    static constexpr int CrosshairSortOrder = 10;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox::Weapons
