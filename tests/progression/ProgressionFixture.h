/*
 * Sets up the shared ground for progression tests and keeps each test apart from the next.
 * Construction clears the registry, then adds the bus, the records and the controller in that
 * order; destruction shuts the engine down before clearing the registry again. The configuration
 * text takes its figures from StatsAt, so a test can work out an expected value with the same
 * function. A rewarded ad does not end by itself: its outcome is parked until the test calls
 * FinishAd.
 */
#pragma once
// An engine with an empty registry, the event bus, the player and upgrade records, and an
// UpgradesController over a small configuration: three mechas, three weapons each with four
// levels, whose rewarded ads end the way the test says.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "data/db/UpgradeDb.h"
#include "platform/core/Scene.h"
#include "progression/UpgradesController.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {

// Weapon w of mecha m at level l: ammo 10 m + l + 1, power w + 1, radius l + 1.
inline WeaponData StatsAt(int mecha, int weapon, int level) {
    // Mecha 1, weapon 2, level 3 gives 14, 3 and 4. Ammunition tells mecha and level apart, and
    // power tells the weapon, so no two entries look alike.
    return {10 * mecha + level + 1, static_cast<float>(weapon + 1), static_cast<float>(level + 1)};
}

// Levels 1, 2, 3 cost 100, 200, 300; the next mecha 1000.
inline std::string SmallConfigText() {
    std::string text = R"({"mechaPurchaseData": {
        "Small": {"upgradeName": "Medium mecha", "price": 1000, "mechaType": "Medium", "isOnlyPurchaseUpgrade": true},
        "Medium": {"upgradeName": "Large mecha", "price": 2000, "mechaType": "Large"},
        "Large": {"upgradeName": "Max", "price": 0, "mechaType": "Large", "isMaxMecha": true}},
        "upgradesData": {)";
    // A name's position here is the index StatsAt takes, so reordering the names changes their
    // figures.
    const char* mechas[] = {"Small", "Medium", "Large"};
    const char* weapons[] = {"Minigun", "Cannon", "Rocket"};
    for (int m = 0; m < 3; ++m) {
        // The comma goes before every entry but the first, since JSON allows none after the last.
        text += std::string(m ? "," : "") + "\"" + mechas[m] + "\": {";
        for (int w = 0; w < 3; ++w) {
            text += std::string(w ? "," : "") + "\"" + weapons[w] + "\": {\"upgradeName\": \"" + weapons[w] +
                    "\", \"levels\": [";
            for (int l = 0; l < 4; ++l) {
                const WeaponData d = StatsAt(m, w, l);
                // Level 0 costs nothing, being the one a weapon starts with.
                text += std::string(l ? "," : "") + "{\"price\": " + std::to_string(100 * l) +
                        ", \"ammoAmount\": " + std::to_string(d.ammoAmount) +
                        ", \"ammoPower\": " + std::to_string(d.ammoPower) +
                        ", \"ammoRadius\": " + std::to_string(d.ammoRadius) + "}";
            }
            text += "]}";
        }
        text += "}";
    }
    return text + "}}";
}

class ProgressionFixture : public Veltra::Testing::EngineFixture {
protected:
    ProgressionFixture() {
        // The registry outlives a single test, so entries from an earlier one have to go before
        // anything is added.
        General::Mediator::MC::ResetForTesting();
        bus = &MainScene().CreateObject("Events").AddComponent<GameEventSystem>();
        General::Mediator::MC::Instance().Add(playerDb, General::Mediator::SetMode::Force);
        General::Mediator::MC::Instance().Add(upgradeDb, General::Mediator::SetMode::Force);
        controller = &MainScene().CreateObject("Upgrades").AddComponent<UpgradesController>();
        controller->upgradesConfig = *Mecha::UpgradesConfig::FromText(SmallConfigText(), "Test");
        // Keeps the outcome instead of calling it, which lets a test act while the ad is showing.
        // There is one slot: a second ad replaces the first one's outcome.
        controller->adRequests.showRewarded = [this](AdRequests::RewardedOutcome outcome) {
            ++adsShown;
            pendingAd = std::move(outcome);
        };
    }
    ~ProgressionFixture() override {
        // Goes first, so components can still find the records in the registry while they are torn
        // down.
        GetEngine().Shutdown();
        General::Mediator::MC::ResetForTesting();
    }

    // Ends the rewarded ad that is showing.
    void FinishAd(bool watched) {
        auto outcome = std::move(pendingAd);
        // Cleared before the call, so an outcome that starts another ad can park the new one. With
        // no ad showing, nothing happens.
        pendingAd = nullptr;
        if (outcome) outcome(watched);
    }
    int Level(MechaType mecha, WeaponType weapon) const { return upgradeDb->allUpgrades.Get(mecha).Get(weapon); }
    const Mecha::BaseUpgradeEntityConfig* Offer(std::size_t index) const {
        return controller->GetUpgradesConfigs().at(index);
    }

    // Held jointly with the registry, so a test's change here reaches whatever looks the record
    // up.
    std::shared_ptr<PlayerDb> playerDb = std::make_shared<PlayerDb>();
    std::shared_ptr<UpgradeDb> upgradeDb = std::make_shared<UpgradeDb>();
    GameEventSystem* bus = nullptr;
    UpgradesController* controller = nullptr;
    AdRequests::RewardedOutcome pendingAd;
    int adsShown = 0;
};

}  // namespace Ferrox::Testing
