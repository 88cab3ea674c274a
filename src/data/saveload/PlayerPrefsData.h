#pragma once
// One entry of a record in the settings store, as the per-field mode lays it out.

#include <string>

namespace General::SaveLoad {

struct PlayerPrefsData {
    // The store key: "<type name>/<file name>/<field name>".
    std::string kay;
    std::string value;
};

}  // namespace General::SaveLoad
