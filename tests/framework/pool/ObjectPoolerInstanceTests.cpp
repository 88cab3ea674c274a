// Finding or creating the pooler, and building it from the configuration resource.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/pool/ObjectPooler.h"
#include "framework/pool/PoolTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace ObjectPool::Testing {
namespace {

using testing::HasSubstr;
using Veltra::Handle;
using Veltra::LogType;
using Veltra::SceneObject;
using Veltra::Testing::LogCapture;
using Veltra::Testing::LogLine;

// An engine whose built-in resources are a temporary folder.
class ObjectPoolerInstanceTest : public PoolFixture {
protected:
    // Stores the text as the file behind the resource "ObjectPooler/PooledObjectsInfoAsset", whose
    // name leaves out the .json ending. Call it before the first Instance(), because a pooler
    // created there reads the resource at once. The bytes go out unchanged in binary mode, so a
    // broken text reaches the parser exactly as the test wrote it.
    void WriteConfiguration(const std::string& text) {
        const std::filesystem::path file = assets_ / "ObjectPooler/PooledObjectsInfoAsset.json";
        // The temporary folder has no ObjectPooler subfolder of its own, and fopen does not create
        // directories.
        std::filesystem::create_directories(file.parent_path());
        std::FILE* out = std::fopen(file.c_str(), "wb");
        // A failed ASSERT leaves this helper but not the calling test, which carries on with the
        // failure recorded.
        ASSERT_NE(out, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }

    // Looks through the roots of the loaded scenes rather than the main scene alone, because a
    // built pooler has moved to the persistent scene. Tests use the number found to tell whether
    // Instance() made a pooler of its own.
    std::vector<SceneObject*> RootsNamed(const std::string& name) {
        std::vector<SceneObject*> found;
        for (Veltra::Scene* scene : GetWorld().LoadedScenes())
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                if (scene->GetRoot(i).Name() == name) found.push_back(&scene->GetRoot(i));
        return found;
    }

    // Must stay above variable_, which takes its path from this folder. Destruction runs in
    // reverse, so the environment variable is put back before the folder goes.
    Veltra::Testing::TemporaryFolder assets_;
    AssetsFolderVariable variable_{assets_.Path().c_str()};
};

// Covers the whole path from an empty world: Instance() finds no pooler, creates one, reads the
// resource and builds its pools before returning. No Step() comes in between, so the checks see
// what the call alone has done.
TEST_F(ObjectPoolerInstanceTest, WithoutAPoolerCreatesOneNamedObjectPoolerFromTheResource) {
    WriteConfiguration(R"({"list": [{"type": "MinigunBullet01", "template": "Bullet", "startNumber": 2,
                                     "isDontDestroyOnload": true}]})");
    MainScene();

    ObjectPooler& pooler = ObjectPooler::Instance();

    EXPECT_EQ(pooler.GetSceneObject().Name(), "ObjectPooler");
    EXPECT_TRUE(pooler.IsInitialized());
    // The test opened the main scene, so finding the pooler in the persistent one shows that it
    // was moved there while being built.
    EXPECT_EQ(&pooler.GetSceneObject().GetScene(), &GetWorld().PersistentScene());
    ASSERT_NE(pooler.GetPool(PooledObjectType::MinigunBullet01), nullptr);
    EXPECT_EQ(IdleCount(pooler, PooledObjectType::MinigunBullet01), 2u);
    EXPECT_EQ(Made("Bullet"), 2);
}

TEST_F(ObjectPoolerInstanceTest, ASecondCallReturnsTheSamePoolerAndBuildsNothingMore) {
    WriteConfiguration(R"({"list": [{"type": "MinigunBullet01", "template": "Bullet", "startNumber": 2}]})");

    ObjectPooler& first = ObjectPooler::Instance();
    // A frame lets the created component's own start run. If that start built again, two more
    // copies would be made and Made("Bullet") would be 4.
    Step();
    ObjectPooler& second = ObjectPooler::Instance();

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(RootsNamed("ObjectPooler").size(), 1u);
    EXPECT_EQ(Made("Bullet"), 2);
}

// The resource and the placed pooler ask for different things, five Bullet copies for Money
// against one Flash copy, so the counts below show whose settings were used.
TEST_F(ObjectPoolerInstanceTest, TakesAPlacedPoolerBeforeItsStartAndBuildsItFromItsOwnSettings) {
    WriteConfiguration(R"({"list": [{"type": "Money", "template": "Bullet", "startNumber": 5}]})");
    ObjectPooler& placed = MainScene().CreateObject("Pooler").AddComponent<ObjectPooler>();
    // The list has to be filled before Instance(), which builds the found pooler straight away
    // instead of leaving that to its start.
    placed.pooledObjectsInfo.list = {Entry(PooledObjectType::BulletExplosionVfx, "Flash", 1)};

    ObjectPooler& found = ObjectPooler::Instance();
    Step();  // its own start must not build a second time

    EXPECT_EQ(&found, &placed);
    EXPECT_TRUE(placed.IsInitialized());
    EXPECT_THAT(PoolTypesOf(placed), testing::ElementsAre(PooledObjectType::BulletExplosionVfx));
    EXPECT_EQ(Made("Flash"), 1);
    EXPECT_EQ(Made("Bullet"), 0);
    // The placed object is called "Pooler", so a root named "ObjectPooler" could only come from
    // Instance() creating another.
    EXPECT_TRUE(RootsNamed("ObjectPooler").empty());
}

// Here the order is the other way round: the Step() inside PlacePooler runs the start, which
// builds, and Instance() is first called afterwards. No configuration is written, since the
// resource plays no part.
TEST_F(ObjectPoolerInstanceTest, APlacedPoolerBuildsAtItsStartAndBecomesTheInstance) {
    ObjectPooler& placed = PlacePooler({Entry(PooledObjectType::MinigunBullet01, "Bullet", 2)});

    EXPECT_EQ(Made("Bullet"), 2);
    EXPECT_EQ(&ObjectPooler::Instance(), &placed);
    EXPECT_TRUE(RootsNamed("ObjectPooler").empty());
}

// The pooler whose start ran last wins, even over one that Instance() has already handed out. Code
// that keeps a reference from an earlier call may therefore be using another pooler than later
// callers get.
TEST_F(ObjectPoolerInstanceTest, APoolerPlacedLaterBecomesTheInstanceAtItsStart) {
    // An empty list is a valid configuration, so the created pooler simply has no pools.
    WriteConfiguration(R"({"list": []})");
    ObjectPooler& created = ObjectPooler::Instance();
    ObjectPooler& placed = PlacePooler({});

    EXPECT_NE(&created, &placed);
    EXPECT_EQ(&ObjectPooler::Instance(), &placed);
}

TEST_F(ObjectPoolerInstanceTest, AfterThePoolerIsDestroyedTheNextCallMakesANewOne) {
    WriteConfiguration(R"({"list": [{"type": "MinigunBullet01", "template": "Bullet", "startNumber": 1}]})");
    // A handle turns false when its object is destroyed, whereas a plain reference would dangle
    // and could not be tested.
    const Handle<ObjectPooler> first(ObjectPooler::Instance());
    Veltra::Object::Destroy(first->GetSceneObject());
    // Destroy() takes effect at the frame's destruction point, so the handle is checked after a
    // full step.
    Step();
    ASSERT_FALSE(first);

    ObjectPooler& second = ObjectPooler::Instance();

    EXPECT_TRUE(second.IsInitialized());
    // One copy comes from each of the two poolers, because the second reads the resource again and
    // builds its own pool.
    EXPECT_EQ(Made("Bullet"), 2);
    EXPECT_EQ(RootsNamed("ObjectPooler").size(), 1u);
}

// Instance() is entered again from inside its own build. The pooler must be known as the instance
// before it makes its first copy; otherwise the inner call would find none and start creating
// another.
TEST_F(ObjectPoolerInstanceTest, APooledObjectAskingForThePoolerWhileItIsBuiltGetsIt) {
    WriteConfiguration(R"({"list": [{"type": "Money", "template": "Asking", "startNumber": 2}]})");
    std::vector<ObjectPooler*> seen;
    // The template calls Instance() once per copy, so startNumber 2 leaves two entries in seen,
    // both expected to be the pooler under construction.
    GetEngine().GetTemplates().Register("Asking", [&seen](SceneObject&) { seen.push_back(&ObjectPooler::Instance()); });

    ObjectPooler& pooler = ObjectPooler::Instance();

    EXPECT_THAT(seen, testing::ElementsAre(&pooler, &pooler));
    EXPECT_EQ(RootsNamed("ObjectPooler").size(), 1u);
}

// ---- Broken configuration files ------------------------------------------------------------

struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
    // and underscores, as GoogleTest demands.
    std::string name;
    // nullopt: no file at all.
    std::optional<std::string> file;
    // Parts of the expected messages. There must be as many as there are warnings logged, so an
    // unexpected extra warning fails the case too.
    std::vector<const char*> warnings;
    // The types that end up with a pool, in the order PoolTypesOf gives them, since the two
    // vectors are compared element by element.
    std::vector<PooledObjectType> pools;
};

class ObjectPoolerBrokenConfigurationTest : public ObjectPoolerInstanceTest,
                                            public testing::WithParamInterface<BrokenCase> {};

// A broken configuration must still yield an initialized pooler. The warnings are checked by
// number and by content, but not by order.
TEST_P(ObjectPoolerBrokenConfigurationTest, WarnsAndBuildsWhatIsUsable) {
    // A missing file and an empty one are different cases: nullopt writes nothing, while "" writes
    // a file of zero bytes that fails as JSON.
    if (GetParam().file) WriteConfiguration(*GetParam().file);
    LogCapture log;

    ObjectPooler& pooler = ObjectPooler::Instance();

    EXPECT_TRUE(pooler.IsInitialized());
    EXPECT_EQ(PoolTypesOf(pooler), GetParam().pools);
    const std::vector<std::string> warnings = log.Messages(LogType::Warning);
    EXPECT_EQ(warnings.size(), GetParam().warnings.size()) << log;
    for (const char* expected : GetParam().warnings)
        EXPECT_THAT(warnings, testing::Contains(HasSubstr(expected))) << log;
    // Taking an object proves more than the pool's existence. In NegativeStartNumber, -4 becomes
    // 0, so the pool starts empty and has to make the object on demand.
    for (PooledObjectType type : GetParam().pools) EXPECT_NE(pooler.GetObject(type), nullptr);
}

// The usable entry that every partly broken file also has.
const std::string Good = R"({"type": "MinigunBullet01", "template": "Bullet", "startNumber": 1})";

// A fault in the file as a whole leaves no pools, while a fault in one entry drops that entry and
// keeps Good. The index in a message is the position in the file: LaserBullet01 stands before Good
// and is list[0], "money" stands after it and is list[1]. A missing template is noticed later,
// while building, hence the different wording. Types may also be given by number, 17 being Money.
INSTANTIATE_TEST_SUITE_P(
    Files, ObjectPoolerBrokenConfigurationTest,
    testing::Values(
        BrokenCase{"Missing",
                   std::nullopt,
                   {"the resource \"ObjectPooler/PooledObjectsInfoAsset\" does not exist",
                    "ObjectPooler: no configuration could be loaded from \"ObjectPooler/PooledObjectsInfoAsset\"; "
                    "the pooler has no pools."},
                   {}},
        BrokenCase{"NotJson", "list: MinigunBullet01", {"\"ObjectPooler/PooledObjectsInfoAsset\" is not JSON ("}, {}},
        BrokenCase{"CutShort", R"({"list": [)" + Good, {"is not JSON"}, {}},
        BrokenCase{"Empty", "", {"is not JSON"}, {}},
        BrokenCase{"RootIsAList", "[" + Good + "]", {"has no \"list\" array of entries"}, {}},
        BrokenCase{"ListIsNotAList", R"({"list": 3})", {"has no \"list\" array of entries"}, {}},
        BrokenCase{"NoList", R"({"entries": [)" + Good + "]}", {"has no \"list\" array of entries"}, {}},
        BrokenCase{"UnknownTypeName",
                   R"({"list": [{"type": "LaserBullet01", "template": "Bullet", "startNumber": 1}, )" + Good + "]}",
                   {"\"ObjectPooler/PooledObjectsInfoAsset\" list[0] is left out: type: unknown pooled object type "
                    "\"LaserBullet01\"."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"TypeNameInTheWrongCase",
                   "{\"list\": [" + Good + R"(, {"type": "money", "template": "Bullet"}]})",
                   {"list[1] is left out: type: unknown pooled object type \"money\"."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"TypeNumberPastTheLast",
                   R"({"list": [{"type": 20, "template": "Bullet"}, )" + Good + "]}",
                   {"list[0] is left out: type: unknown pooled object type value 20."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"NoType",
                   R"({"list": [{"template": "Bullet", "startNumber": 1}, )" + Good + "]}",
                   {"list[0] is left out: it has no type."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"NoTemplateName",
                   R"({"list": [{"type": "Money", "startNumber": 1}, )" + Good + "]}",
                   {"list[0] (Money) is left out: it names no template."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"TemplateDoesNotExist",
                   R"({"list": [{"type": "Money", "template": "MoneyPiece", "startNumber": 1}, )" + Good + "]}",
                   {"ObjectPooler: the object template \"MoneyPiece\" of Money does not exist; its pool is not built."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"StartNumberAsText",
                   R"({"list": [{"type": "Money", "template": "Bullet", "startNumber": "3"}, )" + Good + "]}",
                   {"list[0] is left out: startNumber: expected a number."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"EntryIsNotAnObject",
                   R"({"list": ["Money", )" + Good + "]}",
                   {"list[0] is left out: expected an object."},
                   {PooledObjectType::MinigunBullet01}},
        BrokenCase{"NegativeStartNumber",
                   R"({"list": [{"type": "Money", "template": "Bullet", "startNumber": -4}]})",
                   {"list[0] (Money): startNumber -4 is below 0; 0 is used."},
                   {PooledObjectType::Money}},
        BrokenCase{"TypeByNumberIsFine",
                   R"({"list": [{"type": 17, "template": "Bullet", "startNumber": 1}]})",
                   {},
                   {PooledObjectType::Money}}),
    [](const testing::TestParamInfo<BrokenCase>& caseInfo) { return std::string(caseInfo.param.name); });

// ---- The shipped configuration -------------------------------------------------------------

class ObjectPoolerShippedConfigurationTest : public PoolFixture {
protected:
    // Clearing the variable makes the resources come from their default folder, so these tests
    // read the real configuration and not a temporary one.
    AssetsFolderVariable variable_{nullptr};
};

TEST_F(ObjectPoolerShippedConfigurationTest, BuildsItsDamageSignalBoxesThatSurviveSceneChanges) {
    // The fixture registers Bullet and Flash, so the shipped entry's template has to be supplied
    // here. An empty one will do, because the pool adds the pooled-object component itself.
    GetEngine().GetTemplates().Register("DamageSignalBox", [](SceneObject&) {});
    MainScene();

    ObjectPooler& pooler = ObjectPooler::Instance();
    // A pool not marked isDontDestroyOnload would be removed by this change of scene.
    GetWorld().SetActiveScene(GetWorld().CreateScene("Level02"));
    Step();

    EXPECT_THAT(PoolTypesOf(pooler), testing::ElementsAre(PooledObjectType::DamageSignalBox));
    // The number follows the shipped file's startNumber and has to change along with it.
    EXPECT_EQ(IdleCount(pooler, PooledObjectType::DamageSignalBox), 48u);
}

TEST_F(ObjectPoolerShippedConfigurationTest, WithoutTheTemplatesWarnsNamingEachAndHasNoPools) {
    LogCapture log;

    ObjectPooler& pooler = ObjectPooler::Instance();

    EXPECT_TRUE(pooler.Pools().empty());
    // Compared with the length of the loaded list instead of a fixed number, so entries added to
    // the shipped file need no change here. The list stays filled even though none of its pools
    // was built.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), pooler.pooledObjectsInfo.list.size()) << log;
    EXPECT_THAT(log.Lines(), testing::Contains(LogLine(LogType::Warning,
                                                       "ObjectPooler: the object template \"DamageSignalBox\" of "
                                                       "DamageSignalBox does not exist; its pool is not built.")))
        << log;
}

}  // namespace
}  // namespace ObjectPool::Testing
