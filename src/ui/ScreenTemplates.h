#pragma once
// The full screens' templates, drawn from the interface sprites in the upgrade panel's
// style (rounded panels tinted by state, white labels with a soft shadow). Each screen is
// a full-screen root whose content sits inside the safe area, so nothing is under a notch:
//   "MainMenuScreen" — the wallet top right, a big "PLAY" button, the upgrade panel along
//                      the bottom (shrunk to fit a phone held upright);
//   "GameScreen"     — the wallet top right, the restart button top left and the weapon
//                      panel bottom centre, nothing in between, so the wall and the mecha
//                      stay in view;
//   "WinScreen"      — a dimmed level behind turning glow rays, "LVL {n} complete", the
//                      earnings beside a coin, the wallet, the reward offer and "No, thanks",
//                      and confetti;
//   "LoseScreen"     — the same without the level's number and the confetti, under its own
//                      heading.
// The multiplier money display of a money booster is "MultiplierWallet".

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox {

class ScreenTemplates {
public:
    ScreenTemplates() = delete;

    static constexpr const char* MainMenuScreen = "MainMenuScreen";
    static constexpr const char* GameScreen = "GameScreen";
    static constexpr const char* WinScreen = "WinScreen";
    static constexpr const char* LoseScreen = "LoseScreen";
    static constexpr const char* MultiplierWallet = "MultiplierWallet";
    static constexpr const char* LoseHeading = "Out of ammo";
    static constexpr const char* PlayText = "PLAY";

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
