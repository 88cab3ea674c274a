// Holes: what a swallowed cube pays and when, that each cube pays once, the money pieces
// kept on show, and the pop-ups and pieces going back to the pool on a restart or when
// the hole goes.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "destruction/CubeHoleSettings.h"
#include "destruction/HoleFixture.h"
#include "platform/tween/TweenManager.h"

namespace Ferrox::Testing {
namespace {

using ObjectPool::PooledObjectType;
using Veltra::Vector3;

// ---------------------------------------------------------------- paying

struct PayCase {
    const char* name;
    int cubeCost;
    bool switchedOn;
    // Applied in order before the cubes fall: a positive number multiplies, 0 resets the cost.
    std::vector<int> boosts;
    int cubes;
    // The expected payment for one cube after the boosts, and 0 when the holes are off.
    int paidPerCube;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
    // instead of its raw bytes.
    friend void PrintTo(const PayCase& c, std::ostream* out) { *out << c.name; }
};

class CubeHolePayTest : public HoleFixture, public ::testing::WithParamInterface<PayCase> {};

TEST_P(CubeHolePayTest, ASwallowedCubeIsRemovedAlwaysAndPaysOnlyWhileTheHolesAreOn) {
    const PayCase& c = GetParam();
    DestructionController& wall = MakePlayedWall(c.cubes, 1);
    CubeHole& hole = MakeHole();
    CubeHoleManager& manager = MakeManager(c.cubeCost);
    // The manager finds its holes in Setup, so the hole has to exist before this call. The switch
    // and the boosts come after it so that they reach that hole.
    manager.Setup();
    manager.SwitchHolesActivity(c.switchedOn);
    // With a cost of 3, the list {2, 3} gives 3 * 2 * 3 = 18, and {2, 0} doubles to 6 and then
    // falls back to 3.
    for (int boost : c.boosts) boost > 0 ? manager.MultiplierCubeCost(boost) : manager.ResetCubeCostToDefault();

    for (int i = 0; i < c.cubes; ++i) Swallow(hole, CubeAt(wall, static_cast<std::size_t>(i)));

    // For TwoBoostsCompound this is 2 cubes * 18 = 36, added to the starting money and also
    // counted as the level's earnings.
    const int paid = c.cubes * c.paidPerCube;
    EXPECT_EQ(playerDb->moneyAmount.Value(), StartMoney + paid);
    EXPECT_EQ(playerDb->currentLevelEarnings, paid);
    // The cubes are switched off in the cases with inactive holes as well; the switch governs
    // payment, not removal.
    for (int i = 0; i < c.cubes; ++i)
        EXPECT_FALSE(CubeAt(wall, static_cast<std::size_t>(i)).GetSceneObject().ActiveSelf()) << "cube " << i;
    // A hole that is off shows nothing: no money piece, no running pop-up and no label. While it
    // is on, one of each is expected per cube.
    const std::size_t shown = c.switchedOn ? static_cast<std::size_t>(c.cubes) : 0u;
    EXPECT_EQ(hole.MoneyObjects().size(), shown);
    EXPECT_EQ(hole.PopupsSequences().size(), shown);
    EXPECT_EQ(ShownLabels().size(), shown);
    for (IncomeView* label : ShownLabels()) {
        EXPECT_EQ(label->IncomeValue(), c.paidPerCube);
        EXPECT_EQ(label->valueText->GetText(), "+" + std::to_string(c.paidPerCube));
    }
}

// BoostedWhileOff combines both controls: the multiplier is applied, yet nothing is paid, because
// the switch decides first whether there is a payment at all.
INSTANTIATE_TEST_SUITE_P(Holes, CubeHolePayTest,
                         ::testing::Values(PayCase{"On", 1, true, {}, 3, 1}, PayCase{"Off", 1, false, {}, 3, 0},
                                           PayCase{"CostThree", 3, true, {}, 2, 3},
                                           PayCase{"CostThreeDoubledByTheBooster", 3, true, {2}, 2, 6},
                                           PayCase{"TwoBoostsCompound", 3, true, {2, 3}, 2, 18},
                                           PayCase{"TheBoosterEnded", 3, true, {2, 0}, 2, 3},
                                           PayCase{"BoostedWhileOff", 3, false, {2}, 2, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The cost itself fits in an int, but two cubes come to 4,000,000,000, past the limit of
// 2,147,483,647. Plain int addition would overflow, so both the money and the level's earnings are
// expected to stop at the maximum.
TEST_F(HoleFixture, ACubeCostNearTheLimitHoldsTheMoneyAtTheLimitInsteadOfWrapping) {
    DestructionController& wall = MakePlayedWall(2, 1);
    CubeHole& hole = MakeHole();
    MakeManager(2000000000).Setup();

    for (std::size_t i = 0; i < 2; ++i) Swallow(hole, CubeAt(wall, i));

    EXPECT_EQ(playerDb->moneyAmount.Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(playerDb->currentLevelEarnings, std::numeric_limits<int>::max());
}

TEST_F(HoleFixture, TheHolesAreOnFromCreationAndFollowTheSwitch) {
    MakePlayedWall(1, 1);
    CubeHole& first = MakeHole();
    CubeHole& second = MakeHole({10.0f, -2.0f, 0.0f});
    CubeHoleManager& manager = MakeManager(4);
    // Checked before Setup, so a hole is on without any manager having touched it.
    EXPECT_TRUE(first.IsActive());

    manager.Setup();
    EXPECT_EQ(manager.Holes().size(), 2u);
    // Setup passes the manager's cost of 4 on to its holes; the second hole was never set up
    // directly.
    EXPECT_EQ(second.DefaultCubeCost(), 4);
    manager.SwitchHolesActivity(false);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    manager.SwitchHolesActivity(true);
    EXPECT_TRUE(second.IsActive());
}

// The manager is found without a call to Setup, so creating it is enough to register it.
TEST_F(HoleFixture, TheManagerIsInTheRegistryForTheBooster) {
    CubeHoleManager& manager = MakeManager(1);
    CubeHoleManager* found = nullptr;
    ASSERT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(this, found));
    EXPECT_EQ(found, &manager);
}

TEST_F(HoleFixture, AResetBeforeSetupDoesNothing) {
    DestructionController& wall = MakePlayedWall(1, 1);
    CubeHole& hole = MakeHole();
    // The hole is set up directly, without the manager, so that it can pay and leave a piece on
    // show while the manager still knows of no holes.
    hole.Setup(1);
    Swallow(hole, CubeAt(wall, 0));
    CubeHoleManager& manager = MakeManager(1);

    manager.Reset();

    EXPECT_EQ(hole.MoneyObjects().size(), 1u) << "the manager has not found its holes yet";
}

// ---------------------------------------------------------------- once per cube

struct OnceCase {
    const char* name;
    int holes;
    // The number of trigger entries in total, shared out among the holes in turn.
    int entries;
};

class CubeHoleOnceTest : public HoleFixture, public ::testing::WithParamInterface<OnceCase> {};

// The entries are delivered by calling OnTriggerEnter directly, which fixes their number and order
// instead of leaving them to the physics. Whether the repeats reach one hole or several, the cube
// pays its 5 once and shows one label, so the mark that it has been counted cannot belong to a
// single hole.
TEST_P(CubeHoleOnceTest, ACubeIsCountedOnceHoweverManyEntriesItsFallGives) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    std::vector<CubeHole*> holes;
    for (int i = 0; i < GetParam().holes; ++i) holes.push_back(&MakeHole());
    MakeManager(5).Setup();
    KnockLoose(cube);

    // The entries of one physics step all come after it, the cube still inside each hole.
    for (int i = 0; i < GetParam().entries; ++i)
        holes[static_cast<std::size_t>(i) % holes.size()]->OnTriggerEnter(*cube.GetComponent<Veltra::BoxCollider>());

    EXPECT_EQ(playerDb->moneyAmount.Value(), StartMoney + 5);
    EXPECT_EQ(playerDb->currentLevelEarnings, 5);
    EXPECT_EQ(ShownLabels().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Holes, CubeHoleOnceTest,
                         ::testing::Values(OnceCase{"SameHoleTwice", 1, 2}, OnceCase{"TwoOverlappingHoles", 2, 2},
                                           OnceCase{"ThreeHolesThreeTimes", 3, 9}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A pooled money piece has a box collider too, so it can set off the trigger. The hole must leave
// it active and pay nothing, or its own money would count as cubes.
TEST_F(HoleFixture, SomethingThatIsNotACubeIsIgnored) {
    CubeHole& hole = MakeHole();
    hole.Setup(1);
    Veltra::SceneObject* money = ObjectPool::ObjectPooler::Instance().GetObject(PooledObjectType::Money);
    ASSERT_NE(money, nullptr);

    hole.OnTriggerEnter(*money->GetComponent<Veltra::BoxCollider>());

    EXPECT_TRUE(money->ActiveSelf());
    EXPECT_EQ(playerDb->moneyAmount.Value(), StartMoney);
    EXPECT_TRUE(hole.MoneyObjects().empty());
}

// Unlike the tests that call the trigger themselves, this one lets the cube fall into a hole three
// units below. The loop ends as soon as the cube is gone, and the cap of 120 steps turns a missed
// trigger into a failed check instead of an endless loop.
TEST_F(HoleFixture, ACubeFallingThroughTheTriggerIsSwallowedByThePhysicsStep) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    CubeHole& hole = MakeHole({0.0f, -3.0f, 0.0f});
    hole.Setup(2);

    KnockLoose(cube);
    for (int frame = 0; frame < 120 && cube.GetSceneObject().ActiveSelf(); ++frame) Step();

    EXPECT_FALSE(cube.GetSceneObject().ActiveSelf());
    EXPECT_EQ(playerDb->moneyAmount.Value(), StartMoney + 2);
}

// ---------------------------------------------------------------- money on show

struct SurplusCase {
    const char* name;
    int maxMoneyObjects;
    int drops;
    // Which drops (0 = the first) are still on show, oldest first.
    std::vector<int> shown;
};

// Covers the limit on money pieces shown at once. When a drop goes over it, the third newest piece
// leaves, counting the new one, so the older pile stays put.
class CubeHoleSurplusTest : public HoleFixture, public ::testing::WithParamInterface<SurplusCase> {};

TEST_P(CubeHoleSurplusTest, TheSurplusPieceGoesBackToThePoolAtOnce) {
    const SurplusCase& c = GetParam();
    DestructionController& wall = MakePlayedWall(c.drops, 1);
    CubeHole& hole = MakeHole();
    CubeHoleSettings settings;
    settings.maxMoneyObjects = c.maxMoneyObjects;
    // Configured before the first cube is swallowed, so the limit applies from the first drop.
    hole.Configure(settings);
    hole.Setup(1);
    std::vector<Money*> dropped;
    for (int i = 0; i < c.drops; ++i) {
        Swallow(hole, CubeAt(wall, static_cast<std::size_t>(i)));
        // The newest piece stays on show whenever there is room for more than none.
        if (c.maxMoneyObjects > 0) dropped.push_back(hole.MoneyObjects().back().Get());
    }

    // Turns the pieces still on show back into drop numbers. An unknown piece gives
    // dropped.size(), which is not among the expected numbers, so it fails the comparison.
    std::vector<int> shown;
    for (const Veltra::Handle<Money>& money : hole.MoneyObjects())
        shown.push_back(static_cast<int>(std::find(dropped.begin(), dropped.end(), money.Get()) - dropped.begin()));
    EXPECT_EQ(shown, c.shown);
    // Checks the other side as well: a piece missing from the hole's list must be idle in the
    // pool, and one on show must not be.
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        const bool onShow = std::find(c.shown.begin(), c.shown.end(), static_cast<int>(i)) != c.shown.end();
        EXPECT_EQ(IsIdle(dropped[i]->GetSceneObject()), !onShow) << "drop " << i;
    }
    EXPECT_EQ(playerDb->moneyAmount.Value(), StartMoney + c.drops) << "every cube pays, shown or not";
}

// The end is not included: Range(0, 18) gives 0 to 17, and equal bounds give an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i < to; ++i) numbers.push_back(i);
    return numbers;
}

// The first list is taken by value, so appending to it leaves the caller's list as it was.
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// RoomForThree step by step: drop 3 makes {0, 1, 2, 3} and the third newest, 1, goes; drop 4 makes
// {0, 2, 3, 4} and 2 goes, leaving {0, 3, 4}. In TwentyThree the same rule removes 18, 19 and 20
// in turn, so 0 to 17 stay with 21 and 22.
INSTANTIATE_TEST_SUITE_P(
    Holes, CubeHoleSurplusTest,
    ::testing::Values(SurplusCase{"TwentyFit", 20, 20, Range(0, 20)},
                      // The 21st makes the third newest (index 18) go.
                      SurplusCase{"TheTwentyFirstTakesTheThirdNewest", 20, 21, Joined(Range(0, 18), {19, 20})},
                      SurplusCase{"TwentyThree", 20, 23, Joined(Range(0, 18), {21, 22})},
                      SurplusCase{"RoomForThree", 3, 5, {0, 3, 4}}, SurplusCase{"RoomForTwo", 2, 4, {2, 3}},
                      // No third newest: the oldest goes.
                      SurplusCase{"RoomForOne", 1, 3, {2}}, SurplusCase{"RoomForNone", 0, 3, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HoleFixture, AMoneyPieceFallsAtTheCubeInTheWallsPlaneThenFreezes) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    // The cube is moved off the wall's plane to z 0.6. The piece must take its x and y but appear
    // at z 0.
    cube.CachedTransform().SetPosition({3.0f, 4.0f, 0.6f});
    CubeHole& hole = MakeHole({0.0f, -50.0f, 0.0f});
    hole.Setup(1);

    Swallow(hole, cube);
    Money& money = *hole.MoneyObjects().front();
    EXPECT_EQ(money.GetTransform().Position(), (Vector3{3.0f, 4.0f, 0.0f}));
    EXPECT_FALSE(money.Body()->IsKinematic());
    EXPECT_TRUE(money.IsActivated());
    Step(30);
    EXPECT_LT(money.GetTransform().Position().y, 4.0f) << "falling";
    // timeToFreeze is in seconds and the steps run at 60 a second; the two extra steps absorb
    // rounding. The 30 steps already taken add to the margin.
    Step(static_cast<int>(money.timeToFreeze * 60.0f) + 2);

    EXPECT_FALSE(money.IsActivated());
    EXPECT_TRUE(money.Body()->IsKinematic());
    const Vector3 frozen = money.GetTransform().Position();
    // More steps after the freeze show that the piece really stands still and was not merely slow
    // when it was measured.
    Step(10);
    EXPECT_EQ(money.GetTransform().Position(), frozen);
}

// ---------------------------------------------------------------- pop-ups

TEST_F(HoleFixture, APopupRisesInFrontOfTheWallThenReturnsAtItsOwnScale) {
    Cube& cube = CubeAt(MakePlayedWall(1, 1), 0);
    cube.CachedTransform().SetPosition({3.0f, 4.0f, 0.0f});
    CubeHole& hole = MakeHole({0.0f, -50.0f, 0.0f});
    CubeHoleSettings settings;
    settings.randomPopupOffset = 1.0f;
    settings.popScale = 2.0f;
    // Half a second is 30 steps. The 15 steps below therefore look at the label on its way, and
    // the 30 after them carry it past its end.
    settings.popupDuration = 0.5f;
    hole.Configure(settings);
    hole.Setup(1);

    Swallow(hole, cube);
    ASSERT_EQ(ShownLabels().size(), 1u);
    Veltra::SceneObject& label = ShownLabels().front()->GetSceneObject();
    // Copied before any step runs, while the label is still where it appeared; the later heights
    // are measured from here.
    const Vector3 start = label.GetTransform().Position();
    EXPECT_NEAR(start.x, 3.0f, 1.0f);
    EXPECT_NEAR(start.y, 4.0f, 1.0f);
    EXPECT_FLOAT_EQ(start.z, -5.0f);
    // The starting scale is random around 1, so the check allows randomScale either way plus a
    // little for float rounding.
    EXPECT_NEAR(label.GetTransform().LocalScale().x, 1.0f, settings.randomScale + 1e-5f);
    Step(15);
    EXPECT_GT(label.GetTransform().Position().y, start.y);
    Step(30);

    EXPECT_TRUE(IsIdle(label));
    // The label keeps its final height, two units up, when it goes back, but its scale must be one
    // again, or the next pop-up to use it would start from a changed size.
    EXPECT_FLOAT_EQ(label.GetTransform().Position().y, start.y + 2.0f);
    EXPECT_EQ(label.GetTransform().LocalScale(), Vector3::One());
}

struct LabelCase {
    const char* name;
    int cubeCost;
    std::string text;
};

class CubeHoleLabelTest : public HoleFixture, public ::testing::WithParamInterface<LabelCase> {};

// Plants a marker text in the pooled labels without going through their income value. If the
// marker survives, the label was not rewritten. It stays for a payment of 1, the value the label
// already stands for, and gives way to "+7" for 7.
TEST_P(CubeHoleLabelTest, AReusedLabelIsRewrittenOnlyForAnotherValue) {
    DestructionController& wall = MakePlayedWall(1, 1);
    ObjectPool::ObjectPooler::Instance();  // the pools are built on first use
    // The labels are idle in the pool at this point, so the search has to take in inactive
    // objects.
    for (IncomeView* view : GetWorld().FindObjectsOfType<IncomeView>(true)) view->valueText->SetText("as it was");
    CubeHole& hole = MakeHole();
    hole.Setup(GetParam().cubeCost);

    Swallow(hole, CubeAt(wall, 0));

    ASSERT_EQ(ShownLabels().size(), 1u);
    EXPECT_EQ(ShownLabels().front()->valueText->GetText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Holes, CubeHoleLabelTest,
                         ::testing::Values(LabelCase{"SameValue", 1, "as it was"}, LabelCase{"NewValue", 7, "+7"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---------------------------------------------------------------- restart and the hole's end

enum class Ending { ManagerReset, HoleDestroyed, LevelSceneUnloaded };

class CubeHoleEndingTest : public HoleFixture, public ::testing::WithParamInterface<Ending> {};

// Whichever way the hole's work ends, the pieces and labels it borrowed must return to the pool.
// They are gathered while still on show, because afterwards the hole's lists are empty or the hole
// itself is gone.
TEST_P(CubeHoleEndingTest, EveryPieceAndPopupIsBackInThePoolAtItsOwnScale) {
    // The wall and hole go into a scene of their own, so that unloading it in the last case takes
    // them away and leaves the pooled objects to be checked.
    GetWorld().SetActiveScene(GetWorld().CreateScene("Level"));
    DestructionController& wall = MakePlayedWall(5, 1);
    CubeHole& hole = MakeHole();
    CubeHoleManager& manager = MakeManager(1);
    manager.Setup();
    for (std::size_t i = 0; i < 5; ++i) Swallow(hole, CubeAt(wall, i));
    Step(10);  // the pop-ups are on their way up
    std::vector<Veltra::SceneObject*> shown;
    for (IncomeView* label : ShownLabels()) shown.push_back(&label->GetSceneObject());
    for (const Veltra::Handle<Money>& money : hole.MoneyObjects()) shown.push_back(&money->GetSceneObject());
    // Five labels and five money pieces, one of each per cube. Without this check a hole that
    // showed nothing would pass the loop below.
    ASSERT_EQ(shown.size(), 10u);
    // Counted while the five labels are out, so the pool must hold exactly five more at the end; a
    // label returned twice would show as a higher number.
    const std::size_t idleLabels = PoolOf(PooledObjectType::MoneyIncomeText).Objects().Size();

    switch (GetParam()) {
        case Ending::ManagerReset:
            manager.Reset();
            EXPECT_TRUE(hole.MoneyObjects().empty());
            EXPECT_TRUE(hole.PopupsSequences().empty());
            break;
        case Ending::HoleDestroyed:
            // The hole reference is dangling after this call, so the checks below use only the
            // objects gathered before.
            GetWorld().DestroyImmediate(hole.GetSceneObject());
            break;
        case Ending::LevelSceneUnloaded:
            // Another scene is made active first, so the one being unloaded is no longer the
            // active scene.
            GetWorld().SetActiveScene(GetWorld().CreateScene("Next"));
            GetWorld().UnloadScene(wall.GetSceneObject().GetScene());
            Step();
            break;
    }

    for (Veltra::SceneObject* object : shown) {
        EXPECT_TRUE(IsIdle(*object)) << object->Name();
        // Only labels have their scale animated, so money pieces are checked for being idle and
        // nothing more.
        if (object->GetComponent<IncomeView>()) {
            EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One());
        }
    }
    EXPECT_EQ(PoolOf(PooledObjectType::MoneyIncomeText).Objects().Size(), idleLabels + 5);
    // The clean-up must also be quiet: any warning logged on the way fails the test.
    EXPECT_TRUE(log.Messages(Veltra::LogType::Warning).empty()) << log;
}

INSTANTIATE_TEST_SUITE_P(Holes, CubeHoleEndingTest,
                         ::testing::Values(Ending::ManagerReset, Ending::HoleDestroyed, Ending::LevelSceneUnloaded),
                         [](const auto& caseInfo) {
                             switch (caseInfo.param) {
                                 case Ending::ManagerReset:
                                     return std::string("ManagerReset");
                                 case Ending::HoleDestroyed:
                                     return std::string("HoleDestroyed");
                                 case Ending::LevelSceneUnloaded:
                                     return std::string("LevelSceneUnloaded");
                             }
                             // Reached only by an Ending without a case above. GoogleTest rejects
                             // an empty parameter name, so a new value that was not given a name
                             // stops the run at registration.
                             return std::string();
                         });

}  // namespace
}  // namespace Ferrox::Testing
