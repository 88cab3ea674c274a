/*
 * Reads a bool from text that must spell true or false in full, in any mix of cases; a space
 * around the word or a "1" is refused.
 */
#include "data/saveload/TextConverter.h"

#include <algorithm>
#include <cctype>

namespace General::SaveLoad {

namespace {

// Folds only `text`, so `lowerCase` must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return text.size() == lowerCase.size() &&
           std::equal(text.begin(), text.end(), lowerCase.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

bool TextConverter<bool>::FromText(std::string_view text, bool& out) {
    if (EqualsIgnoringCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace General::SaveLoad
