/*
 * Drives a placed pooler through the life of its pools: building from a list of entries, handing
 * objects out, taking them back and reacting to a change of scene. Most tests fill the list
 * through PlacePooler, whose frame step runs the build, then compare the queue of idle objects
 * with the number of copies the templates have made. Destruction is deferred to the end of a
 * frame, so tests that destroy something step once before looking. Where log output matters, the
 * capture starts after the setup, so that its lines belong to the calls under test.
 */
#include "framework/pool/ObjectPooler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/pool/PoolTestSupport.h"
#include "platform/core/ObjectTable.h"
#include "support/LogCapture.h"

namespace ObjectPool::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Veltra::Handle;
using Veltra::LogType;
using Veltra::SceneObject;
using Veltra::Testing::LogCapture;
using Veltra::Testing::LogLine;

// These name pool types, while the strings "Bullet" and "Flash" name templates. An entry pairs the
// two freely, and some tests below cross them on purpose.
constexpr PooledObjectType Bullet = PooledObjectType::MinigunBullet01;
constexpr PooledObjectType Flash = PooledObjectType::BulletExplosionVfx;

using ObjectPoolerTest = PoolFixture;

// Lists the idle objects from the front of the queue, which is the next to be taken, to the back.
// The ids remain comparable after the objects have left the queue. The type must have a pool, as
// the result of GetPool is used unchecked.
std::vector<Veltra::ObjectId> QueuedIds(const ObjectPooler& pooler, PooledObjectType type) {
    std::vector<Veltra::ObjectId> ids;
    const Pool::Queue& queue = pooler.GetPool(type)->Objects();
    for (std::size_t i = 0; i < queue.Size(); ++i) ids.push_back(queue[i].Id());
    return ids;
}

// ---- Building ------------------------------------------------------------------------------

TEST_F(ObjectPoolerTest, BuildingMakesStartNumberInactiveCopiesUnderTheContainer) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 3)});

    EXPECT_EQ(Made("Bullet"), 3);
    const Pool& pool = *pooler.GetPool(Bullet);
    ASSERT_EQ(pool.Objects().Size(), 3u);
    for (std::size_t i = 0; i < pool.Objects().Size(); ++i) {
        SceneObject& object = *pool.Objects()[i];
        EXPECT_FALSE(object.ActiveSelf());
        // Copies hang under the container and the container under the pooler. That is why they
        // follow the pooler into the persistent scene, and why destroying a container takes its
        // copies along.
        EXPECT_EQ(object.Parent(), pool.Container());
    }
    EXPECT_EQ(pool.Container()->Parent(), &pooler.GetSceneObject());
}

// The list is empty, so the move to the persistent scene does not depend on there being a pool to
// preserve.
TEST_F(ObjectPoolerTest, ThePoolerSurvivesSceneLoadsOnceBuilt) {
    ObjectPooler& pooler = PlacePooler({});

    EXPECT_EQ(&pooler.GetSceneObject().GetScene(), &GetWorld().PersistentScene());
}

// Pairs a type with the full container name expected for it, written out rather than assembled so
// that a change in the naming shows up.
struct ContainerCase {
    PooledObjectType type;
    const char* containerName;
};

class ObjectPoolerContainerTest : public PoolFixture, public testing::WithParamInterface<ContainerCase> {};

TEST_P(ObjectPoolerContainerTest, IsNamedAfterItsTypeWithPoolAppended) {
    // The template is "Bullet" for each type, which shows that the container's name comes from the
    // type and not from the template.
    ObjectPooler& pooler = PlacePooler({Entry(GetParam().type, "Bullet", 1)});

    ASSERT_NE(pooler.GetPool(GetParam().type), nullptr);
    EXPECT_EQ(pooler.GetPool(GetParam().type)->Container()->Name(), GetParam().containerName);
    // Looks the container up by name from the pooler's object, as code without access to the pool
    // would.
    EXPECT_NE(pooler.GetSceneObject().Find(GetParam().containerName), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Types, ObjectPoolerContainerTest,
                         testing::Values(ContainerCase{PooledObjectType::CannonBullet01, "CannonBullet01Pool"},
                                         ContainerCase{PooledObjectType::MinigunBullet01, "MinigunBullet01Pool"},
                                         ContainerCase{PooledObjectType::RocketExplosionVfx, "RocketExplosionVfxPool"},
                                         ContainerCase{PooledObjectType::DamageSignalBox, "DamageSignalBoxPool"}));

// The Bullet template adds nothing but a probe, so the pool has to add the component.
// TrySendToPool later reads the type from it to choose the pool.
TEST_F(ObjectPoolerTest, CopiesWithoutTheInterfaceGetOneCarryingTheirType) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 1)});

    SceneObject* object = pooler.GetObject(Bullet);

    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->GetComponents<IPooledObject>().size(), 1u);
    EXPECT_EQ(object->GetComponent<IPooledObject>()->Type(), Bullet);
}

TEST_F(ObjectPoolerTest, CopiesThatCarryTheInterfaceKeepTheirOwnWithTheTypeSet) {
    ObjectPooler& pooler = PlacePooler({Entry(Flash, "Flash", 1)});

    SceneObject* object = pooler.GetObject(Flash);

    ASSERT_NE(object, nullptr);
    // FlashMark derives from IPooledObject, so the search by base type finds it. A count of one
    // shows that the pool did not add a second component beside it.
    ASSERT_EQ(object->GetComponents<IPooledObject>().size(), 1u);
    ASSERT_NE(object->GetComponent<FlashMark>(), nullptr);
    // The template does not set a type, so this value was written by the pool.
    EXPECT_EQ(object->GetComponent<FlashMark>()->Type(), Flash);
}

TEST_F(ObjectPoolerTest, APoolWhoseTemplateIsMissingIsNotBuiltAndTheOthersAre) {
    LogCapture log;
    // The faulty entry comes first, so the build has to carry on past it to reach the second.
    ObjectPooler& pooler = PlacePooler({Entry(PooledObjectType::Money, "MoneyPiece", 2), Entry(Bullet, "Bullet", 1)});

    EXPECT_EQ(pooler.GetPool(PooledObjectType::Money), nullptr);
    EXPECT_NE(pooler.GetPool(Bullet), nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Warning,
        "ObjectPooler: the object template \"MoneyPiece\" of Money does not exist; its pool is not built."))
        << log;
}

// The later entry supplies the count and the scene flag, the first one the template. The first
// pool makes one Bullet copy and its replacement two more, giving 3, and Flash is not used at all.
TEST_F(ObjectPoolerTest, ATypeListedTwiceGetsTheLaterEntrysPoolOfCopiesOfTheFirstEntrysTemplate) {
    LogCapture log;
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 1), Entry(Bullet, "Flash", 2, true)});
    Step();  // the replaced pool's container goes at the frame's destruction point

    const Pool& pool = *pooler.GetPool(Bullet);
    // The flag is set in the second entry alone, so it tells which entry the surviving pool
    // carries.
    EXPECT_TRUE(pool.Info().isDontDestroyOnload);
    EXPECT_EQ(pool.Objects().Size(), 2u);
    EXPECT_EQ(Made("Bullet"), 3);
    EXPECT_EQ(Made("Flash"), 0);
    // Only the one container is left under the pooler.
    EXPECT_EQ(pooler.GetSceneObject().ChildCount(), 1u);
    EXPECT_THAT(log.Lines(),
                testing::Contains(LogLine(LogType::Warning, HasSubstr("MinigunBullet01 is listed more than once"))));
}

// ---- Taking and giving back ----------------------------------------------------------------

TEST_F(ObjectPoolerTest, StartNumberThreeYieldsThreeWithoutCreatingAndTheFourthCreates) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 3)});
    // Handles let the loop below check that an object is still alive before using it.
    std::vector<Handle<SceneObject>> taken;

    for (int i = 0; i < 3; ++i) taken.emplace_back(pooler.GetObject(Bullet));
    EXPECT_EQ(Made("Bullet"), 3);
    // The queue holds idle objects, so one that is handed out is no longer counted by the pool.
    EXPECT_EQ(IdleCount(pooler, Bullet), 0u);

    taken.emplace_back(pooler.GetObject(Bullet));
    EXPECT_EQ(Made("Bullet"), 4);

    for (const Handle<SceneObject>& object : taken) {
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->ActiveSelf());
        // A handed-out object stays under the container, including the fourth, which was made on
        // demand.
        EXPECT_EQ(object->Parent(), pooler.GetPool(Bullet)->Container());
        EXPECT_TRUE(pooler.TrySendToPool(object));
    }
    // The pool started with 3 and now holds 4: an object made on demand joins the queue when
    // returned and is kept for reuse.
    EXPECT_EQ(IdleCount(pooler, Bullet), 4u);
}

TEST_F(ObjectPoolerTest, ThePoolGrowsWithoutLimitFromNothing) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 0)});

    // Nothing is given back, so each of the 50 takes finds the queue empty and makes a new copy.
    for (int i = 0; i < 50; ++i) ASSERT_NE(pooler.GetObject(Bullet), nullptr);

    EXPECT_EQ(Made("Bullet"), 50);
}

// First in, first out. With a, b, c queued, taking a leaves b, c; returning it gives b, c, a; the
// next three takes then yield b, c and a.
TEST_F(ObjectPoolerTest, TheOldestIdleObjectComesOutFirstAndAReturnedOneAfterThoseIdle) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 3)});
    const std::vector<Veltra::ObjectId> queued = QueuedIds(pooler, Bullet);

    SceneObject* first = pooler.GetObject(Bullet);
    EXPECT_EQ(first->Id(), queued[0]);
    ASSERT_TRUE(pooler.TrySendToPool(first));

    EXPECT_EQ(pooler.GetObject(Bullet)->Id(), queued[1]);
    EXPECT_EQ(pooler.GetObject(Bullet)->Id(), queued[2]);
    EXPECT_EQ(pooler.GetObject(Bullet)->Id(), queued[0]);
}

TEST_F(ObjectPoolerTest, ObjectsHearOfSpawningAndReturnOnlyThroughActivation) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 1)});
    // With one object in the pool, the front of the queue is the very object that GetObject hands
    // out below.
    Handle<SceneObject> object = pooler.GetPool(Bullet)->Objects()[0];
    ActivationProbe& probe = *object->GetComponent<ActivationProbe>();
    // Building may already have switched the object on and off, so the counts are compared with
    // this starting point and not with zero.
    const int enablesWhenBuilt = probe.enables;
    const int disablesWhenBuilt = probe.disables;

    pooler.GetObject(Bullet);
    EXPECT_EQ(probe.enables, enablesWhenBuilt + 1);
    pooler.TrySendToPool(object);
    EXPECT_EQ(probe.disables, disablesWhenBuilt + 1);
    EXPECT_FALSE(object->ActiveSelf());
}

// The pool resets nothing: position, name and parent come back as the last user left them. Whoever
// takes an object must set whatever it relies on.
TEST_F(ObjectPoolerTest, AReturnedObjectKeepsItsPlaceAndParentAndComesBackAsItWas) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 1)});
    SceneObject* object = pooler.GetObject(Bullet);
    object->GetTransform().SetLocalPosition({4.0f, -2.0f, 0.5f});
    object->SetName("Fired");

    ASSERT_TRUE(pooler.TrySendToPool(object));
    EXPECT_EQ(object->Parent(), pooler.GetPool(Bullet)->Container());

    // The pool holds a single object, so this take has to return the same one.
    SceneObject* again = pooler.GetObject(Bullet);
    EXPECT_EQ(again, object);
    EXPECT_EQ(again->GetTransform().LocalPosition(), (Veltra::Vector3{4.0f, -2.0f, 0.5f}));
    EXPECT_EQ(again->Name(), "Fired");
}

// Queuing an object twice would hand it to two users at once. Taking one of two leaves 1 idle, the
// first return makes it 2, and the second is refused and leaves it at 2.
TEST_F(ObjectPoolerTest, ReturningTheSameObjectTwiceQueuesItOnce) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 2)});
    SceneObject* object = pooler.GetObject(Bullet);
    LogCapture log;

    EXPECT_TRUE(pooler.TrySendToPool(object));
    EXPECT_FALSE(pooler.TrySendToPool(object));

    // The match covers the whole log, so the first, accepted return must have been silent.
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, "The pool already contains the target."))) << log;
    const std::vector<Veltra::ObjectId> queued = QueuedIds(pooler, Bullet);
    EXPECT_EQ(std::count(queued.begin(), queued.end(), object->Id()), 1);
    EXPECT_EQ(queued.size(), 2u);
}

TEST_F(ObjectPoolerTest, ReturningAnIdleObjectThatWasNeverTakenIsRefused) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 2)});
    LogCapture log;

    // The refusal depends on the object being in the queue, not on whether it was ever taken. The
    // second position shows that the check looks beyond the front.
    EXPECT_FALSE(pooler.TrySendToPool(pooler.GetPool(Bullet)->Objects()[1]));

    EXPECT_TRUE(log.Contains(LogType::Warning, "The pool already contains the target.")) << log;
    EXPECT_EQ(IdleCount(pooler, Bullet), 2u);
}

// Without an IPooledObject there is no type to choose a pool by, so the return fails before any
// queue is touched.
TEST_F(ObjectPoolerTest, ReturningAnObjectThatWasNeverPooledChangesNoPool) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 2), Entry(Flash, "Flash", 1)});
    SceneObject& stranger = MainScene().CreateObject("Stranger");
    LogCapture log;

    EXPECT_FALSE(pooler.TrySendToPool(stranger));

    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning,
                                                 "Veltra::SceneObject has no interface ObjectPool::IPooledObject. "
                                                 "The return to the pool failed.")))
        << log;
    EXPECT_EQ(IdleCount(pooler, Bullet), 2u);
    EXPECT_EQ(IdleCount(pooler, Flash), 1u);
    // A refused object is left as it was: still active and still a root of its scene, so its
    // caller remains responsible for it.
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_EQ(stranger.Parent(), nullptr);
}

// How an object given back can be missing: never there, or destroyed by its user.
enum class Missing { NullHandle, DestroyedHandedOut, DestroyedStranger };

class ObjectPoolerMissingTest : public PoolFixture, public testing::WithParamInterface<Missing> {};

// A handle that was never set and one whose object has been destroyed must behave alike, with the
// same message.
TEST_P(ObjectPoolerMissingTest, ReturningItFailsWithTheNullWarningAndChangesNothing) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 2)});
    // Stays empty in the NullHandle case, which is why the Destroy below is conditional.
    Handle<SceneObject> target;
    if (GetParam() == Missing::DestroyedHandedOut) target = pooler.GetObject(Bullet);
    if (GetParam() == Missing::DestroyedStranger) target = MainScene().CreateObject("Stranger");
    if (target) Veltra::Object::Destroy(*target);
    Step();
    // Read after the step, because the cases differ: 1 is idle when one of the two was handed out,
    // 2 otherwise.
    const std::size_t idleBefore = IdleCount(pooler, Bullet);
    LogCapture log;

    EXPECT_FALSE(pooler.TrySendToPool(target));

    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine(LogType::Warning, "Veltra::SceneObject is null. The return to the pool failed.")))
        << log;
    EXPECT_EQ(IdleCount(pooler, Bullet), idleBefore);
}

INSTANTIATE_TEST_SUITE_P(Ways, ObjectPoolerMissingTest,
                         testing::Values(Missing::NullHandle, Missing::DestroyedHandedOut, Missing::DestroyedStranger),
                         [](const testing::TestParamInfo<Missing>& caseInfo) {
                             switch (caseInfo.param) {
                                 case Missing::NullHandle:
                                     return "NullHandle";
                                 case Missing::DestroyedHandedOut:
                                     return "DestroyedHandedOut";
                                 case Missing::DestroyedStranger:
                                     return "DestroyedStranger";
                             }
                             // Reached for a value outside the enumerators, so that the function
                             // returns a name on every path.
                             return "Unknown";
                         });

// The queue keeps its entry for an object destroyed behind the pool's back. The take that meets
// the dead entry makes one new copy in its place, so the total goes from 2 to 3, and the caller
// still gets an object.
TEST_F(ObjectPoolerTest, AnIdleObjectDestroyedWhileQueuedIsReplacedAtTheNextTake) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 2)});
    const Handle<SceneObject> doomed = pooler.GetPool(Bullet)->Objects()[0];
    const Handle<SceneObject> survivor = pooler.GetPool(Bullet)->Objects()[1];
    Veltra::Object::Destroy(*doomed);
    Step();
    ASSERT_FALSE(doomed);

    SceneObject* replacement = pooler.GetObject(Bullet);

    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(Made("Bullet"), 3);
    EXPECT_TRUE(replacement->ActiveSelf());
    EXPECT_NE(replacement, survivor.Get());
    EXPECT_EQ(replacement->Parent(), pooler.GetPool(Bullet)->Container());
    // The replacement gets the same preparation as a copy made while building; without its type it
    // could not be returned.
    EXPECT_EQ(replacement->GetComponent<IPooledObject>()->Type(), Bullet);
    // The next one is the other idle object: the replacement did not cost it its turn.
    EXPECT_EQ(pooler.GetObject(Bullet), survivor.Get());
}

TEST_F(ObjectPoolerTest, ATypeWithoutAPoolGivesNothingWithOneWarningHoweverOftenItIsAskedFor) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 1)});
    LogCapture log;

    // Asking 40 times stands for a weapon that fires again and again: each call returns null, but
    // the log gets one line in all.
    for (int shot = 0; shot < 40; ++shot) EXPECT_EQ(pooler.GetObject(PooledObjectType::RocketBullet03), nullptr);

    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine(LogType::Warning,
                                    "ObjectPooler: there is no pool of RocketBullet03; no object was given.")))
        << log;
    // No copy was borrowed from the pool that does exist.
    EXPECT_EQ(Made("Bullet"), 1);
}

TEST_F(ObjectPoolerTest, ReturningAnObjectOfATypeWithoutAPoolIsRefused) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 1)});
    SceneObject& stray = MainScene().CreateObject("Stray");
    // Unlike the stranger above, this object has a type, so the return gets as far as looking for
    // the pool and fails there with another message.
    stray.AddComponent<IPooledObject>().SetType(PooledObjectType::Money);
    LogCapture log;

    EXPECT_FALSE(pooler.TrySendToPool(stray));

    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning,
                                                 "ObjectPooler: there is no pool of Money; the return "
                                                 "to the pool failed.")))
        << log;
    EXPECT_TRUE(stray.ActiveSelf());
}

TEST_F(ObjectPoolerTest, OnceWarmTakingAndReturningCreatesNoObjects) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 4), Entry(Flash, "Flash", 4)});
    // Taken after the build. Made counts copies of the two templates, while this also notices
    // other engine objects created along the way.
    const std::size_t liveBefore = Veltra::ObjectTable::LiveCount();

    for (int i = 0; i < 100; ++i) {
        Handle<SceneObject> bullet = pooler.GetObject(Bullet);
        Handle<SceneObject> flash = pooler.GetObject(Flash);
        // Each round returns what it took, so at most one object per pool is out and the four idle
        // ones suffice for all 100 rounds.
        ASSERT_TRUE(pooler.TrySendToPool(bullet));
        ASSERT_TRUE(pooler.TrySendToPool(flash));
    }

    EXPECT_EQ(Veltra::ObjectTable::LiveCount(), liveBefore);
    EXPECT_EQ(Made("Bullet"), 4);
    EXPECT_EQ(Made("Flash"), 4);
}

// ---- Scene changes -------------------------------------------------------------------------

enum class SceneChange { SetActiveScene, LoadScene };

class ObjectPoolerSceneChangeTest : public PoolFixture, public testing::WithParamInterface<SceneChange> {
protected:
    // Brings about the same change in two ways, by activating a newly created scene or by loading
    // a registered one, since the pooler has to react to both. The final step lets the deferred
    // destruction happen before the test looks.
    void ChangeScene(const std::string& name) {
        if (GetParam() == SceneChange::SetActiveScene) {
            GetWorld().SetActiveScene(GetWorld().CreateScene(name));
        } else {
            GetEngine().GetScenes().Register(name, [](Veltra::Scene&) {});
            ASSERT_NE(GetEngine().GetScenes().LoadScene(name), nullptr);
        }
        Step();
    }
};

// Bullet is bound to the scene and Flash is not. Handles are taken beforehand to the container, an
// idle object and a handed-out one, because the pool itself can no longer be asked after the
// change.
TEST_P(ObjectPoolerSceneChangeTest, RemovesSceneBoundPoolsWithAllTheirObjectsAndKeepsTheOthers) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 2, false), Entry(Flash, "Flash", 2, true)});
    const Handle<SceneObject> boundContainer = pooler.GetPool(Bullet)->Container();
    // The second in the queue, because the GetObject below takes the first; this one is therefore
    // still idle when the scene changes.
    const Handle<SceneObject> boundIdle = pooler.GetPool(Bullet)->Objects()[1];
    const Handle<SceneObject> boundTaken = pooler.GetObject(Bullet);
    const Handle<SceneObject> keptTaken = pooler.GetObject(Flash);
    const Handle<ObjectPooler> alive(pooler);

    ChangeScene("Level02");

    ASSERT_TRUE(alive);
    EXPECT_EQ(pooler.GetPool(Bullet), nullptr);
    EXPECT_FALSE(boundContainer);
    EXPECT_FALSE(boundIdle);
    // Objects in use go with their pool too, so code holding one across a change of scene needs a
    // handle to notice.
    EXPECT_FALSE(boundTaken);
    EXPECT_TRUE(keptTaken);
    // The surviving pool must still work in both directions, not merely exist.
    EXPECT_TRUE(pooler.TrySendToPool(keptTaken));
    EXPECT_NE(pooler.GetObject(Flash), nullptr);

    LogCapture log;
    EXPECT_EQ(pooler.GetObject(Bullet), nullptr);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "ObjectPooler: there is no pool of MinigunBullet01; no object was given."))
        << log;
}

// The second change finds the Bullet pool already gone and the pooler still in place. Both counts
// stay at 2, so nothing was rebuilt, and the one remaining child is the Flash container.
TEST_P(ObjectPoolerSceneChangeTest, ASceneBoundPoolIsNotRebuiltAndSurvivingPoolsOutliveLaterChanges) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 2, false), Entry(Flash, "Flash", 2, true)});

    ChangeScene("Level02");
    ChangeScene("Level03");

    EXPECT_EQ(pooler.GetPool(Bullet), nullptr);
    ASSERT_NE(pooler.GetPool(Flash), nullptr);
    EXPECT_EQ(IdleCount(pooler, Flash), 2u);
    EXPECT_EQ(Made("Bullet"), 2);
    EXPECT_EQ(Made("Flash"), 2);
    EXPECT_EQ(pooler.GetSceneObject().ChildCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ObjectPoolerSceneChangeTest,
                         testing::Values(SceneChange::SetActiveScene, SceneChange::LoadScene),
                         [](const testing::TestParamInfo<SceneChange>& caseInfo) {
                             return caseInfo.param == SceneChange::SetActiveScene ? "SetActiveScene" : "LoadScene";
                         });

TEST_F(ObjectPoolerTest, ADestroyedPoolerNoLongerHearsSceneChanges) {
    ObjectPooler& pooler = PlacePooler({Entry(Bullet, "Bullet", 1)});
    // Counted while the pooler is listening, so the expected number afterwards is one less,
    // whatever other listeners the engine has.
    const std::size_t listenersWithPooler = GetWorld().ActiveSceneChanged().Count();

    Veltra::Object::Destroy(pooler.GetSceneObject());
    Step();

    EXPECT_EQ(GetWorld().ActiveSceneChanged().Count(), listenersWithPooler - 1);
    GetWorld().SetActiveScene(GetWorld().CreateScene("Level02"));  // must not reach the freed pooler
    Step();
}

}  // namespace
}  // namespace ObjectPool::Testing
