/*
 * Fills one template library by passing it in turn to the Register of the destruction, combat,
 * mecha and combat HUD groups.
 */
#include "core/GameTemplates.h"

#include "combat/CombatHudTemplates.h"
#include "combat/CombatTemplates.h"
#include "combat/MechaTemplates.h"
#include "destruction/DestructionTemplates.h"

namespace Ferrox {

void GameTemplates::Register(Veltra::TemplateLibrary& templates) {
    DestructionTemplates::Register(templates);
    Weapons::CombatTemplates::Register(templates);
    Weapons::MechaTemplates::Register(templates);
    Weapons::CombatHudTemplates::Register(templates);
}

}  // namespace Ferrox
