#pragma once
// The holes of a level, as one: it finds them, gives them the level's cube cost, switches
// them on and off with the session, resets them on a restart, and multiplies their cost
// while the money-multiplier booster runs.
//
// On creation it registers itself in the component registry (forced), where the booster
// finds it. Setup runs once per loaded level; Reset before Setup does nothing.

#include <vector>

#include "core/mediator/ISingleComponent.h"
#include "destruction/CubeHole.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ferrox {

class CubeHoleManager final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // Authored per level: the money one swallowed cube pays.
    int cubeCost = 1;

    // Every hole of the loaded scenes, each set up with cubeCost.
    void Setup();
    void SwitchHolesActivity(bool isActive);
    void Reset();
    void MultiplierCubeCost(int coefficient);
    void ResetCubeCostToDefault();

    bool IsSetUp() const { return isSetUp_; }
    // The holes Setup found; the gone ones are skipped by every operation.
    const std::vector<Veltra::Handle<CubeHole>>& Holes() const { return holes_; }

    void Awake() override;

private:
    template <typename Action>
    void ForEachHole(Action action) const {
        for (const Veltra::Handle<CubeHole>& handle : holes_)
            if (CubeHole* hole = handle.Get()) action(*hole);
    }

    std::vector<Veltra::Handle<CubeHole>> holes_;
    bool isSetUp_ = false;
};

}  // namespace Ferrox
