/*
 * Collects what a screen shows of its level from two registry entries, either of which may be
 * missing. Find copies the level number and the target but keeps a pointer to the progress, so
 * Show and Closeness work with the record's current value.
 */
#include "ui/LevelGoal.h"

#include <fmt/format.h>

#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "destruction/DestructionController.h"
#include "ui/BaseScreen.h"
#include "widgets/DestructionProgressBar.h"

namespace Ferrox {

LevelGoal LevelGoal::Find(const BaseScreen& screen) {
    LevelGoal goal;
    LevelsDb* levelsDb = nullptr;
    if (General::Mediator::MC::Instance().GetSingleComponent(&screen, levelsDb) && levelsDb) {
        goal.currentLevel = levelsDb->currentLevel;
        // Points into the level record, so a goal must not be used after that record is gone.
        goal.progress = &levelsDb->currentLevelDestructionProgress;
    }
    // Quietly: screens shown over no level (a tool's, a test's) keep the default.
    DestructionController* destruction = nullptr;
    if (General::Mediator::MC::Instance().GetSingleComponent(&screen, destruction, false) && destruction)
        goal.targetFraction = destruction->TargetDestructionPercent();
    return goal;
}

void LevelGoal::Show(DestructionProgressBar* bar) const {
    if (!bar) return;
    bar->SetLevel(currentLevel);
    // Without a record the bar still gets its level label, 0, but no progress to follow.
    if (progress) bar->Init(*progress, targetFraction);
}

std::string LevelGoal::Closeness() const {
    return fmt::format("{} of {}", DestructionProgressBar::PercentText(Progress()),
                       DestructionProgressBar::PercentText(targetFraction));
}

}  // namespace Ferrox
