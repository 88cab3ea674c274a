#pragma once
// One hole in a level's floor: a trigger that swallows the knocked-out cubes falling into
// it. Every cube that enters is switched off, whether the hole is on or not; while it is
// on, the hole also drops a money piece where the cube was, shows a rising "+N" pop-up
// and pays its current cube cost into the player's money and the level's earnings.
//
// A cube is counted once: one already switched off (swallowed by this hole or another in
// the same physics step) is ignored, as is anything that is not a cube (a money piece, a
// sleeve). At most maxMoneyObjects pieces stay on show; the surplus goes back to the pool.
// Reset (a restart) and the hole's own end hide every piece and finish every pop-up at
// once, so each label is back at its own scale and in the pool.
//
// It counts the cubes it has paid for since the last reset, so a designer's tools can tell
// which hole earns what in a try; the count changes nothing in play.

#include <memory>
#include <vector>

#include "data/SerializedObservableData.h"
#include "data/db/PlayerDb.h"
#include "destruction/CubeHoleSettings.h"
#include "destruction/Money.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Ferrox {

class CubeHole final : public Veltra::Component {
public:
    // Room made for pop-up animations at creation, so that a long attempt does not grow the list.
    static constexpr std::size_t PopupsCapacity = 3000;

    CubeHole();

    // The authored settings from a level file; until then, CubeHoleSettings' defaults.
    void Configure(const CubeHoleSettings& settings) { settings_ = settings; }
    const CubeHoleSettings& Settings() const { return settings_; }
    // Once per level: the level's cube cost, and the player's money from the registry.
    void Setup(int cubeCost);
    // A restart: every money piece hidden, every pop-up finished and back in the pool.
    void Reset();
    void SwitchActivity(bool isActive) { isActive_ = isActive; }
    // Integer multiplication of the current cost; two without a reset between compound.
    void MultiplierCubeCost(int coefficient) { currentCubeCost_ *= coefficient; }
    void ResetCubeCostToDefault() { currentCubeCost_ = defaultCubeCost_; }

    bool IsActive() const { return isActive_; }
    int DefaultCubeCost() const { return defaultCubeCost_; }
    int CurrentCubeCost() const { return currentCubeCost_; }
    // Cubes paid for since Setup or the last Reset.
    int PaidCubes() const { return paidCubes_; }
    const std::vector<Veltra::Handle<Money>>& MoneyObjects() const { return moneyObjects_; }
    const std::vector<Veltra::Sequence>& PopupsSequences() const { return popupsSequences_; }

    void OnTriggerEnter(Veltra::Collider& other) override;
    void OnDestroy() override;

private:
    void DropMoney(const Veltra::Vector3& position);
    void ShowMoneyIncomePopup(const Veltra::Vector3& worldMoneyPosition);
    void HideSurplusMoney();
    void Pay();

    CubeHoleSettings settings_;
    int defaultCubeCost_ = 0;
    int currentCubeCost_ = 0;
    int paidCubes_ = 0;
    std::vector<Veltra::Handle<Money>> moneyObjects_;
    // The player's money (PlayerDb's moneyAmount), and the record for the level's earnings.
    SerializedObservableData<int>* moneyValueData_ = nullptr;
    std::shared_ptr<PlayerDb> playerDb_;
    bool isActive_ = true;
    std::vector<Veltra::Sequence> popupsSequences_;
};

}  // namespace Ferrox
