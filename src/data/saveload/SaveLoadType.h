#pragma once
// Where a record is kept. The values are fixed: declarations and tools name them by number.

namespace General {

enum class SaveLoadType : int {
    // The engine's key-value settings store.
    PlayerPrefs = 0,
    // A JSON file in the data folder.
    Json = 1,
    // An XML file in the data folder.
    Xml = 2,
};

}  // namespace General
