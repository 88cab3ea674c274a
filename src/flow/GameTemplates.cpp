/*
 * Fills the template library by calling each module's own registration, with the screens last
 * because they are made with panels registered before them.
 */
#include "flow/GameTemplates.h"

#include "combat/CombatHudTemplates.h"
#include "combat/CombatTemplates.h"
#include "combat/MechaTemplates.h"
#include "destruction/DestructionTemplates.h"
#include "destruction/MoneyTemplates.h"
#include "flow/Tutorial.h"
#include "progression/UpgradeTemplates.h"
#include "services/NoInternetWindow.h"
#include "ui/ScreenTemplates.h"

namespace Ferrox {

// Has to run before GameReadiness::Problem is asked, since that check takes a template name the
// library lacks as a reason not to play.
void GameTemplates::Register(Veltra::TemplateLibrary& templates) {
    DestructionTemplates::Register(templates);
    MoneyTemplates::Register(templates);
    Weapons::CombatTemplates::Register(templates);
    Weapons::MechaTemplates::Register(templates);
    Weapons::CombatHudTemplates::Register(templates);
    NoInternetWindow::Register(templates);
    Tutorial::RegisterTextTemplate(templates);
    UpgradeTemplates::Register(templates);
    // After the upgrade panel and the weapon panel, which the screens are made with.
    ScreenTemplates::Register(templates);
}

}  // namespace Ferrox
