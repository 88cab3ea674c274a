#include "ui/WinScreen.h"

#include <fmt/format.h>

#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"

namespace Ferrox {

void WinScreen::Setup() {
    ResultScreen::Setup();
    LevelsDb* levelsDb = nullptr;
    // The win state comes before the level flow advances currentLevel: it is the level won.
    if (General::Mediator::MC::Instance().GetSingleComponent(this, levelsDb) && levelsDb)
        if (Veltra::Text* text = levelText.Get())
            text->SetText(fmt::format("LVL {} complete", levelsDb->currentLevel + 1));
    if (ConfettiAnimation* confetti = confettiAnimation.Get()) confetti->PlayAnimation();
}

}  // namespace Ferrox
