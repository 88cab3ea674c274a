#include "destruction/LevelWallSettings.h"

namespace Ferrox {

std::optional<Veltra::Color> LevelWallSettings::ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Alpha plays no part in an exclusion, so the file does not offer it.
    if (text.size() != 6) return std::nullopt;
    return Veltra::Color::FromHex(text);
}

}  // namespace Ferrox
