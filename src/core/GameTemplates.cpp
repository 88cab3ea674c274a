#include "core/GameTemplates.h"

#include "combat/CombatTemplates.h"
#include "destruction/DestructionTemplates.h"
#include "services/NoInternetWindow.h"

namespace Ferrox {

void GameTemplates::Register(Veltra::TemplateLibrary& templates) {
    DestructionTemplates::Register(templates);
    Weapons::CombatTemplates::Register(templates);
    NoInternetWindow::Register(templates);
}

}  // namespace Ferrox
