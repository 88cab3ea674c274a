/*
 * Creates the shared save/load service on the first request and hands out that same object until
 * it is reset.
 */
#include "data/saveload/SLComponent.h"

#include "data/saveload/SaveLoadSystem.h"

namespace General {

std::unique_ptr<SaveLoad::ISaveLoadSystem> SLComponent::instance_;

SaveLoad::ISaveLoadSystem& SLComponent::Instance() {
    if (instance_ == nullptr) {
        Init();
    }
    return *instance_;
}

void SLComponent::Init() { instance_ = std::make_unique<SaveLoad::SaveLoadSystem>(); }

}  // namespace General
