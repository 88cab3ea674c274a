// The static access point and the life of the process-wide registry.

#include <memory>

#include <gtest/gtest.h>

#include "core/mediator/MC.h"
#include "core/mediator/MediatorTestTypes.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::MC;
using General::Mediator::SetMode;

class AccessPoint : public Veltra::Testing::EngineFixture {
protected:
    // The registry belongs to the whole process, so it is cleared before and after each test;
    // otherwise records would pass from one test to the next.
    void SetUp() override { MC::ResetForTesting(); }
    void TearDown() override { MC::ResetForTesting(); }

    // Instance creates a registry when there is none, so calling this leaves one behind even when
    // the answer is false.
    bool RecordIsRegistered() {
        const CallerA caller;
        PlainRecord* found = nullptr;
        return MC::Instance().GetSingleComponent(&caller, found, false);
    }

    MC& SpawnAccessPoint(bool removeMediatorOnDestroy, bool dontDestroyOnLoadOnEnable) {
        Veltra::SceneObject& object = MainScene().CreateObject("Mediator");
        // The object stays inactive until both flags are set, so the component is not enabled with
        // their default values.
        object.SetActive(false);
        MC& component = object.AddComponent<MC>();
        component.removeMediatorOnDestroy = removeMediatorOnDestroy;
        component.dontDestroyOnLoadOnEnable = dontDestroyOnLoadOnEnable;
        object.SetActive(true);
        return component;
    }
};

TEST_F(AccessPoint, FirstAccessCreatesTheRegistryAndLaterOnesReturnIt) {
    ASSERT_FALSE(MC::HasInstance());
    General::Mediator::IMediator& first = MC::Instance();
    EXPECT_TRUE(MC::HasInstance());
    EXPECT_EQ(&MC::Instance(), &first);
}

TEST_F(AccessPoint, RegistrySurvivesAnAccessPointThatDoesNotRemoveIt) {
    MC& component = SpawnAccessPoint(false, false);
    MC::Instance().Add(std::make_shared<PlainRecord>(), SetMode::None);
    Veltra::Object::Destroy(component);
    Step();
    EXPECT_TRUE(MC::HasInstance());
    EXPECT_TRUE(RecordIsRegistered());
}

TEST_F(AccessPoint, DestroyedAccessPointWithRemoveMediatorOnDestroyLeavesAFreshRegistry) {
    MC& component = SpawnAccessPoint(true, false);
    MC::Instance().Add(std::make_shared<PlainRecord>(), SetMode::None);
    Veltra::Object::Destroy(component);
    Step();

    // Must come before the record check, which creates a new registry through Instance.
    EXPECT_FALSE(MC::HasInstance());
    EXPECT_FALSE(RecordIsRegistered());
    // A record of this type was added before the component was destroyed. Slot 0 and not a refusal
    // shows that the new registry knows nothing of it.
    EXPECT_EQ(MC::Instance().Add(std::make_shared<PlainRecord>(), SetMode::None), 0);
}

TEST_F(AccessPoint, KeepsItsObjectAcrossSceneLoadsWhenAskedTo) {
    MC& kept = SpawnAccessPoint(false, true);
    MC& left = SpawnAccessPoint(false, false);
    // The flag moves the object to the persistent scene when it is enabled; without it the object
    // stays in the scene it was made in.
    EXPECT_EQ(kept.GetSceneObject().GetScene().Name(), Veltra::World::PersistentSceneName);
    EXPECT_EQ(left.GetSceneObject().GetScene().Name(), "Main");
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
