/*
 * Passes each call on to the hole handles gathered by the latest Setup, so until then every
 * operation runs over an empty list.
 */
#include "destruction/CubeHoleManager.h"

#include "core/mediator/MC.h"
#include "platform/core/Engine.h"

namespace Ferrox {

void CubeHoleManager::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

void CubeHoleManager::Setup() {
    // Emptied first, so that a repeated Setup lists no hole twice; a hole listed twice would have
    // its cost multiplied twice per call.
    holes_.clear();
    // Switched-off holes too: a hole belongs to the level whether it is showing or not.
    for (CubeHole* hole : Veltra::Engine::Current().GetWorld().FindObjectsOfType<CubeHole>(true)) {
        holes_.emplace_back(hole);
        // Also puts the hole's current cost back to cubeCost, dropping any multiplier.
        hole->Setup(cubeCost);
    }
    isSetUp_ = true;
}

void CubeHoleManager::SwitchHolesActivity(bool isActive) {
    ForEachHole([isActive](CubeHole& hole) { hole.SwitchActivity(isActive); });
}

void CubeHoleManager::Reset() {
    if (!isSetUp_) return;
    ForEachHole([](CubeHole& hole) { hole.Reset(); });
}

void CubeHoleManager::MultiplierCubeCost(int coefficient) {
    ForEachHole([coefficient](CubeHole& hole) { hole.MultiplierCubeCost(coefficient); });
}

void CubeHoleManager::ResetCubeCostToDefault() {
    ForEachHole([](CubeHole& hole) { hole.ResetCubeCostToDefault(); });
}

}  // namespace Ferrox
