#pragma once
// The upgrade panel's on-screen templates, drawn from the interface sprites:
//   "UpgradeButton" — one offer: a rounded panel with the name on top, the icon, what the
//                     offer gives (the level in gold, then up to two figure rows such as
//                     "150 > 165 rounds" with a gold arrow), and at the bottom either the
//                     price beside a coin (Purchase), an "AD" badge (Rewarded) or "MAX" under
//                     a dark blackout (Max); over all of it, hidden until an upgrade is taken,
//                     a white flash and the gold gain ("+1 LVL"); 200 x 270 units;
//   "UpgradePanel"  — a row of buttons made from the button template, which a main-menu
//                     screen places and sets up.

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox {

class UpgradeTemplates {
public:
    UpgradeTemplates() = delete;

    static constexpr const char* UpgradeButton = "UpgradeButton";
    static constexpr const char* UpgradePanel = "UpgradePanel";
    static constexpr float ButtonWidth = 200.0f;
    static constexpr float ButtonHeight = 270.0f;
    static constexpr float ButtonSpacing = 18.0f;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
