#pragma once
// What a level designer sets on one hole: the pool kinds of its money piece and pop-up,
// how many money pieces it keeps on show, and how its "+N" pop-ups rise. A level file
// gives these per hole (see assets/levels/README.md); CubeHole::Configure takes them.

#include <tuple>

#include "data/saveload/Field.h"
#include "framework/pool/PooledObjectType.h"

namespace Ferrox {

struct CubeHoleSettings {
    ObjectPool::PooledObjectType moneyObjectType = ObjectPool::PooledObjectType::Money;
    int maxMoneyObjects = 20;
    ObjectPool::PooledObjectType moneyPopupType = ObjectPool::PooledObjectType::MoneyIncomeText;
    // World units the pop-up rises, over popupDuration seconds.
    float popScale = 5.0f;
    float popupDuration = 1.6f;
    // Largest random change of the pop-up's scale, and of its place in x and in y.
    float randomScale = 0.2f;
    float randomPopupOffset = 8.0f;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"moneyObjectType", &CubeHoleSettings::moneyObjectType},
                          Field{"maxMoneyObjects", &CubeHoleSettings::maxMoneyObjects},
                          Field{"moneyPopupType", &CubeHoleSettings::moneyPopupType},
                          Field{"popScale", &CubeHoleSettings::popScale},
                          Field{"popupDuration", &CubeHoleSettings::popupDuration},
                          Field{"randomScale", &CubeHoleSettings::randomScale},
                          Field{"randomPopupOffset", &CubeHoleSettings::randomPopupOffset}};
    }
};

}  // namespace Ferrox
