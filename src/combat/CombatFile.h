#pragma once
// Reads one of the combat module's configuration files (assets/<resourcePath>.json). A file
// that is missing or cannot be read gives nullopt and exactly one error line, naming the
// reader, the file and what follows from it:
//   ShootingSettings "Mechas/MechaSmallMinigun": the file is missing; the mecha is not loaded.

#include <optional>
#include <string>
#include <string_view>

namespace Ferrox::Weapons {

std::optional<std::string> ReadCombatFile(std::string_view reader, std::string_view resourcePath,
                                          std::string_view consequence);

}  // namespace Ferrox::Weapons
