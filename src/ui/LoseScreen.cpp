/*
 * Adds the closeness text to the shared result set-up, which runs first.
 */
#include "ui/LoseScreen.h"

#include "ui/LevelGoal.h"

namespace Ferrox {

void LoseScreen::Setup() {
    ResultScreen::Setup();
    if (Veltra::Text* text = closenessText.Get()) text->SetText(LevelGoal::Find(*this).Closeness());
}

}  // namespace Ferrox
