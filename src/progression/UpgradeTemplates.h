#pragma once
// The upgrade panel's on-screen templates, drawn from the interface sprites:
//   "UpgradeButton" — one offer: a rounded panel with the name on top, the icon, and below
//                     either the price beside a coin (Purchase), an "AD" badge (Rewarded) or
//                     "MAX" under a dark blackout (Max); 200 x 220 units;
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
    static constexpr float ButtonHeight = 220.0f;
    static constexpr float ButtonSpacing = 18.0f;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
