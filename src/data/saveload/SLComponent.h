#pragma once
// The save/load service's static access point. Instance() makes a SaveLoadSystem on first
// use, which then lives for the whole process.

#include <memory>

#include "data/saveload/ISaveLoadSystem.h"

namespace General {

class SLComponent {
public:
    static SaveLoad::ISaveLoadSystem& Instance();
    static bool HasInstance() { return instance_ != nullptr; }
    // Drops the service and everything it remembered, so that each test starts afresh.
    static void ResetForTesting() { instance_.reset(); }

private:
    static void Init();

    static std::unique_ptr<SaveLoad::ISaveLoadSystem> instance_;
};

}  // namespace General
