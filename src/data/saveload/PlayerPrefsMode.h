#pragma once
// How the key-value settings back-end lays a record out. The file back-ends ignore it.
// The values are fixed.

namespace General {

enum class PlayerPrefsMode : int {
    // One store entry per persisted field, keyed "<type>/<file name>/<field>".
    PlayerPrefs = 0,
    // One store entry, keyed by the file name, holding the whole record as JSON.
    PlayerPrefsToJson = 1,
};

}  // namespace General
