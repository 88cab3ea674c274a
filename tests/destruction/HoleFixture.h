#pragma once
// A wall, the player's record in the registry, and holes with their manager: what the
// hole tests need. Cubes enter a hole by the trigger call the physics step would make.

#include <memory>

#include "data/db/PlayerDb.h"
#include "destruction/CubeHole.h"
#include "destruction/CubeHoleManager.h"
#include "destruction/IncomeView.h"
#include "destruction/WallFixture.h"
#include "platform/physics/BoxCollider.h"

namespace Ferrox::Testing {

class HoleFixture : public WallFixture {
protected:
    static constexpr int StartMoney = 100;

    HoleFixture() {
        playerDb->moneyAmount.SetValue(StartMoney);
        General::Mediator::MC::Instance().Add(playerDb, General::Mediator::SetMode::Force);
    }

    CubeHole& MakeHole(const Veltra::Vector3& position = {0.0f, -2.0f, 0.0f}) {
        Veltra::SceneObject& object = MainScene().CreateObject("Hole");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Veltra::BoxCollider>().SetTrigger(true);
        return object.AddComponent<CubeHole>();
    }

    CubeHoleManager& MakeManager(int cubeCost) {
        auto& manager = MainScene().CreateObject("Holes").AddComponent<CubeHoleManager>();
        manager.cubeCost = cubeCost;
        return manager;
    }

    // A knocked-out cube of wall falling into hole.
    static void Swallow(CubeHole& hole, Cube& cube) {
        KnockLoose(cube);
        hole.OnTriggerEnter(*cube.GetComponent<Veltra::BoxCollider>());
    }

    static const ObjectPool::Pool& PoolOf(ObjectPool::PooledObjectType type) {
        return *ObjectPool::ObjectPooler::Instance().GetPool(type);
    }
    static bool IsIdle(const Veltra::SceneObject& object) {
        const ObjectPool::Pool* pool = ObjectPool::ObjectPooler::Instance().GetPool(
            object.GetComponent<Money>() ? ObjectPool::PooledObjectType::Money
                                         : ObjectPool::PooledObjectType::MoneyIncomeText);
        return pool && pool->Contains(object) && !object.ActiveSelf();
    }

    // Labels handed out now, the ones a hole shows.
    std::vector<IncomeView*> ShownLabels() {
        std::vector<IncomeView*> shown;
        for (IncomeView* view : GetWorld().FindObjectsOfType<IncomeView>()) shown.push_back(view);
        return shown;
    }

    std::shared_ptr<PlayerDb> playerDb = std::make_shared<PlayerDb>();
};

}  // namespace Ferrox::Testing
