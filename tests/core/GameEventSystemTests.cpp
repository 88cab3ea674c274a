// The event bus: routing of every event, the state values it keeps, and raises that
// change their own handler list.

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Ferrox {
namespace {

using General::Mediator::MC;
using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// A subscriber can subscribe but cannot raise.
template <typename View, typename... Args>
concept CanRaise = requires(View view, Args... args) {
    // True only if Raise is accessible and accepts these argument types. A list without it makes
    // the concept false instead of stopping the build, which lets the assertions below state the
    // negative.
    view.Raise(args...);
};
static_assert(CanRaise<General::Callback<GameState>, GameState>, "the check itself must see a raisable list");
static_assert(!CanRaise<CallbackView<>>);
static_assert(!CanRaise<CallbackView<GameState>, GameState>);

std::string Text(int value) { return std::to_string(value); }
// Enum payloads are logged as their numeric values, so GameState::WinResult appears as "3" in the
// expected lines.
template <typename Enum>
requires std::is_enum_v<Enum> std::string Text(Enum value) { return std::to_string(static_cast<int>(value)); }
std::string Text(const std::string& value) { return value; }
// The casts drop fractions, so 0.5 would be logged as 0. Payloads compared through this text
// should use whole numbers.
std::string Text(const Veltra::Vector3& value) {
    return Text(static_cast<int>(value.x)) + "," + Text(static_cast<int>(value.y)) + "," +
           Text(static_cast<int>(value.z));
}

// Subscribes a handler that logs the name followed by each argument after a space, for example
// "WeaponUpgrade 4"; an event without payload logs just its name. The name is copied into the
// handler, but the events vector is held by reference and must outlive further raises.
template <typename... Args>
void Record(CallbackView<Args...> view, Events& events, const std::string& name) {
    view.Subscribe([&events, name](Args... args) {
        std::string line = name;
        // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) of " " + a temporary.
        ((line += ' ', line += Text(args)), ...);
        events.push_back(line);
    });
}

// All twenty lists write to one vector, so an event that also reached a wrong list would show up
// as an extra line. A new event needs an entry here as well as a row in the table below, or
// misrouting to it goes unseen.
void RecordEverything(GameEventSystem& bus, Events& events) {
    Record(bus.LevelStartCallback(), events, "LevelStart");
    Record(bus.LevelCompleteCallback(), events, "LevelComplete");
    Record(bus.SessionStartCallback(), events, "SessionStart");
    Record(bus.SessionCompleteCallback(), events, "SessionComplete");
    Record(bus.LevelCompleteWithResultCallback(), events, "LevelCompleteWithResult");
    Record(bus.MoveToResultCallback(), events, "MoveToResult");
    Record(bus.ChangedGameStateCallback(), events, "ChangedGameState");
    Record(bus.ChangedLevelLoadingStateCallback(), events, "ChangedLevelLoadingState");
    Record(bus.InputClickCallback(), events, "InputClick");
    Record(bus.MechaPurchaseCallback(), events, "MechaPurchase");
    Record(bus.WeaponUpgradeCallback(), events, "WeaponUpgrade");
    Record(bus.WeaponUpgradeRewardedCallback(), events, "WeaponUpgradeRewarded");
    Record(bus.CrosshairInputStartCallback(), events, "CrosshairInputStart");
    Record(bus.CrosshairInputUpdateCallback(), events, "CrosshairInputUpdate");
    Record(bus.CrosshairInputEndCallback(), events, "CrosshairInputEnd");
    Record(bus.NewSkinCallback(), events, "NewSkin");
    Record(bus.BoosterShownCallback(), events, "BoosterShown");
    Record(bus.BoosterActivatedCallback(), events, "BoosterActivated");
    Record(bus.RewardShownCallback(), events, "RewardShown");
    Record(bus.RewardActivatedCallback(), events, "RewardActivated");
}

class EventBus : public Veltra::Testing::EngineFixture {
protected:
    // A bus registers itself with the mediator when it is spawned, so the registry is cleared on
    // both sides of a test to keep one test's bus from being found by another.
    void SetUp() override { MC::ResetForTesting(); }
    void TearDown() override { MC::ResetForTesting(); }

    // Each call creates another object with its own bus, which the takeover test uses to have two
    // buses at once.
    GameEventSystem& SpawnBus() { return MainScene().CreateObject("Events").AddComponent<GameEventSystem>(); }
};

// One row of the routing table: the call that raises an event and the exact log line that it must
// produce. Both routing tests run over the same rows.
struct RaiseCase {
    std::string name;
    std::function<void(GameEventSystem&)> raise;
    std::string expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in its output
    // instead of the raw bytes of the struct.
    friend void PrintTo(const RaiseCase& raiseCase, std::ostream* out) { *out << raiseCase.name; }
};

class EventRouting : public EventBus, public testing::WithParamInterface<RaiseCase> {};

// ElementsAre with one element checks two things at once: the right subscriber ran once with the
// right payload, and none of the other recorded lists was raised.
TEST_P(EventRouting, ReachesOnlyItsOwnSubscribersWithItsPayload) {
    GameEventSystem& bus = SpawnBus();
    Events events;
    RecordEverything(bus, events);
    GetParam().raise(bus);
    EXPECT_THAT(events, ElementsAre(GetParam().expected));
}

TEST_P(EventRouting, DoesNothingWithoutSubscribers) {
    GameEventSystem& bus = SpawnBus();
    // Capture starts after the bus is spawned, so only messages logged by the raise itself count
    // against the test.
    Veltra::Testing::LogCapture log;
    GetParam().raise(bus);
    EXPECT_TRUE(log.Empty()) << log;
}

// The expected lines use the names given in RecordEverything, which can differ from the row names:
// the ChangeGameState row expects "ChangedGameState 3". Enum payloads are written as numbers, so
// reordering an enum such as ClickType or RewardedType breaks its rows.
INSTANTIATE_TEST_SUITE_P(
    Bus, EventRouting,
    testing::Values(
        RaiseCase{"LevelStart", [](GameEventSystem& b) { b.HandleLevelStart(); }, "LevelStart"},
        RaiseCase{"LevelComplete", [](GameEventSystem& b) { b.HandleLevelComplete(); }, "LevelComplete"},
        RaiseCase{"SessionStart", [](GameEventSystem& b) { b.HandleSessionStart(); }, "SessionStart"},
        RaiseCase{"SessionComplete", [](GameEventSystem& b) { b.HandleSessionComplete(); }, "SessionComplete"},
        RaiseCase{"LevelCompleteWithResult", [](GameEventSystem& b) { b.HandleLevelCompleteWithResult(); },
                  "LevelCompleteWithResult"},
        RaiseCase{"MoveToResult", [](GameEventSystem& b) { b.HandleMoveToResult(); }, "MoveToResult"},
        RaiseCase{"ChangeGameState", [](GameEventSystem& b) { b.HandleChangeGameState(GameState::WinResult); },
                  "ChangedGameState 3"},
        RaiseCase{"ChangeLevelLoadingState",
                  [](GameEventSystem& b) { b.HandleChangeLevelLoadingState(LevelLoadingState::Loaded); },
                  "ChangedLevelLoadingState 1"},
        RaiseCase{"ClickType", [](GameEventSystem& b) { b.HandleClickType(ClickType::RestartLevel); }, "InputClick 3"},
        RaiseCase{"MechaPurchase", [](GameEventSystem& b) { b.HandleMechaPurchase(); }, "MechaPurchase"},
        RaiseCase{"WeaponUpgrade", [](GameEventSystem& b) { b.HandleWeaponUpgrade(4); }, "WeaponUpgrade 4"},
        RaiseCase{"WeaponUpgradeRewarded", [](GameEventSystem& b) { b.HandleWeaponUpgradeRewarded(9); },
                  "WeaponUpgradeRewarded 9"},
        RaiseCase{"CrosshairInputStart", [](GameEventSystem& b) { b.HandleCrosshairInputStart(); },
                  "CrosshairInputStart"},
        RaiseCase{"CrosshairInputUpdate",
                  [](GameEventSystem& b) {
                      // Three different whole numbers, so swapped axes would be noticed and the
                      // truncation in Text loses nothing.
                      b.HandleCrosshairInputUpdate({1.0f, 2.0f, 3.0f});
                  },
                  "CrosshairInputUpdate 1,2,3"},
        RaiseCase{"CrosshairInputEnd", [](GameEventSystem& b) { b.HandleCrosshairInputEnd(); }, "CrosshairInputEnd"},
        RaiseCase{"NewSkin", [](GameEventSystem& b) { b.HandleNewSkin("Camo", "Take"); }, "NewSkin Camo Take"},
        RaiseCase{"BoosterShown", [](GameEventSystem& b) { b.HandleBoosterShown("Ammo"); }, "BoosterShown Ammo"},
        RaiseCase{"BoosterActivated", [](GameEventSystem& b) { b.HandleBoosterActivated("Money"); },
                  "BoosterActivated Money"},
        RaiseCase{"RewardShown", [](GameEventSystem& b) { b.HandleRewardShown(RewardedType::RewardMultiplierX5); },
                  "RewardShown 2"},
        RaiseCase{"RewardActivated", [](GameEventSystem& b) { b.HandleRewardActivated(RewardedType::FillTheClip); },
                  "RewardActivated 3"}),
    [](const testing::TestParamInfo<RaiseCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(EventBus, StartsInInitializationPrepareAndAtTheOrigin) {
    const GameEventSystem& bus = SpawnBus();
    EXPECT_EQ(bus.CurrentGameState(), GameState::Initialization);
    EXPECT_EQ(bus.CurrentLevelLoadingState(), LevelLoadingState::Prepare);
    EXPECT_EQ(bus.LastCrosshairPosition().x, 0.0f);
    EXPECT_EQ(bus.LastCrosshairPosition().y, 0.0f);
    EXPECT_EQ(bus.LastCrosshairPosition().z, 0.0f);
}

TEST_F(EventBus, RegistersItselfAndANewerBusTakesOverSilently) {
    Veltra::Testing::LogCapture log;
    GameEventSystem& first = SpawnBus();
    GameEventSystem* found = nullptr;
    // Only its address is passed, as the identity of whoever is asking, so a plain int will do.
    const int caller = 0;
    ASSERT_TRUE(MC::Instance().GetSingleComponent(&caller, found));
    EXPECT_EQ(found, &first);

    // The first bus is still in the scene here. The newer one must replace it in the mediator
    // without a message being logged, which is why the capture spans both spawns.
    GameEventSystem& second = SpawnBus();
    ASSERT_TRUE(MC::Instance().GetSingleComponent(&caller, found));
    EXPECT_EQ(found, &second);
    EXPECT_TRUE(log.Empty()) << log;
}

// Setting the state it already has is not filtered out: two calls give two notifications. The
// handler also reads the bus while being notified. The first reading proves that the value is
// stored before the raise, because an early raise would still show Initialization.
TEST_F(EventBus, SameGameStateTwiceIsStoredAndNotifiedTwice) {
    GameEventSystem& bus = SpawnBus();
    std::vector<GameState> payloads;
    std::vector<GameState> storedWhenNotified;
    bus.ChangedGameStateCallback().Subscribe([&](GameState state) {
        payloads.push_back(state);
        storedWhenNotified.push_back(bus.CurrentGameState());
    });

    bus.HandleChangeGameState(GameState::MainMenu);
    EXPECT_EQ(bus.CurrentGameState(), GameState::MainMenu);
    bus.HandleChangeGameState(GameState::MainMenu);
    EXPECT_EQ(bus.CurrentGameState(), GameState::MainMenu);
    EXPECT_THAT(payloads, ElementsAre(GameState::MainMenu, GameState::MainMenu));
    EXPECT_THAT(storedWhenNotified, ElementsAre(GameState::MainMenu, GameState::MainMenu));
}

// The same rule for the loading state. The first entry is the telling one: if subscribers were
// notified before the store, it would be Prepare and not Run.
TEST_F(EventBus, SameLoadingStateTwiceIsStoredBeforeEachNotification) {
    GameEventSystem& bus = SpawnBus();
    std::vector<LevelLoadingState> seenInHandler;
    bus.ChangedLevelLoadingStateCallback().Subscribe(
        [&](LevelLoadingState) { seenInHandler.push_back(bus.CurrentLevelLoadingState()); });

    bus.HandleChangeLevelLoadingState(LevelLoadingState::Run);
    bus.HandleChangeLevelLoadingState(LevelLoadingState::Run);
    EXPECT_THAT(seenInHandler, ElementsAre(LevelLoadingState::Run, LevelLoadingState::Run));
    EXPECT_EQ(bus.CurrentLevelLoadingState(), LevelLoadingState::Run);
}

TEST_F(EventBus, CrosshairPositionIsStoredWithoutSubscribersAndBeforeNotifying) {
    GameEventSystem& bus = SpawnBus();
    // Raised before anyone subscribes, so the position must be kept even with no one to notify.
    bus.HandleCrosshairInputUpdate({4.0f, -2.0f, 0.5f});
    EXPECT_EQ(bus.LastCrosshairPosition().x, 4.0f);
    EXPECT_EQ(bus.LastCrosshairPosition().y, -2.0f);
    EXPECT_EQ(bus.LastCrosshairPosition().z, 0.5f);

    float storedX = 0.0f;
    bus.CrosshairInputUpdateCallback().Subscribe([&](Veltra::Vector3) { storedX = bus.LastCrosshairPosition().x; });
    // The x stored so far is 4, so a handler that ran before the store would read 4 and not 8.
    bus.HandleCrosshairInputUpdate({8.0f, 0.0f, 0.0f});
    EXPECT_EQ(storedX, 8.0f);
}

// Like the result buttons: unsubscribes from inside its own loading-state handler.
class OneShotListener {
public:
    // Subscribes with its own address and unsubscribes only inside the handler, so the object must
    // stay alive and in place until the first notification has been delivered.
    OneShotListener(GameEventSystem& bus, Events& events, std::string name)
        : bus_(bus), events_(events), name_(std::move(name)) {
        bus_.ChangedLevelLoadingStateCallback().Subscribe(this, &OneShotListener::OnLoadingState);
    }
    void OnLoadingState(LevelLoadingState) {
        events_.push_back(name_);
        bus_.ChangedLevelLoadingStateCallback().Unsubscribe(this, &OneShotListener::OnLoadingState);
    }

private:
    GameEventSystem& bus_;
    Events& events_;
    std::string name_;
};

TEST_F(EventBus, HandlerThatUnsubscribesItselfRunsInThatRaiseOnly) {
    GameEventSystem& bus = SpawnBus();
    Events events;
    Record(bus.ChangedLevelLoadingStateCallback(), events, "before");
    // Placed between two recorders so that the log shows whether removing the middle handler makes
    // the raise skip the one after it. The first raise gives "before 1", "one-shot", "after 1";
    // the second, with Run logged as 2, has only the outer two.
    OneShotListener oneShot(bus, events, "one-shot");
    Record(bus.ChangedLevelLoadingStateCallback(), events, "after");

    bus.HandleChangeLevelLoadingState(LevelLoadingState::Loaded);
    EXPECT_THAT(events, ElementsAre("before 1", "one-shot", "after 1"));

    events.clear();
    bus.HandleChangeLevelLoadingState(LevelLoadingState::Run);
    EXPECT_THAT(events, ElementsAre("before 2", "after 2"));
}

class Counter {
public:
    void OnSessionStart() { ++calls; }
    int calls = 0;
};

// Follows one running total: two subscriptions bring it to 2, and after one is removed the next
// raise adds only 1, making 3. Of the last two Unsubscribe calls, the first removes the remaining
// entry and the second finds nothing, so the total stays at 3 and the count is 0.
TEST_F(EventBus, DoubleSubscriptionRunsTwiceAndUnsubscribeRemovesOne) {
    GameEventSystem& bus = SpawnBus();
    Counter counter;
    bus.SessionStartCallback().Subscribe(&counter, &Counter::OnSessionStart);
    bus.SessionStartCallback().Subscribe(&counter, &Counter::OnSessionStart);
    bus.HandleSessionStart();
    EXPECT_EQ(counter.calls, 2);

    bus.SessionStartCallback().Unsubscribe(&counter, &Counter::OnSessionStart);
    bus.HandleSessionStart();
    EXPECT_EQ(counter.calls, 3);

    bus.SessionStartCallback().Unsubscribe(&counter, &Counter::OnSessionStart);
    bus.SessionStartCallback().Unsubscribe(&counter, &Counter::OnSessionStart);
    bus.HandleSessionStart();
    EXPECT_EQ(counter.calls, 3);
    EXPECT_EQ(bus.SessionStartCallback().Count(), 0u);
}

TEST_F(EventBus, ScopedSubscriptionEndsWithItsOwner) {
    GameEventSystem& bus = SpawnBus();
    int clicks = 0;
    {
        // Leaving the block ends the subscription, so the second click is not counted. The local
        // counter is declared outside because the handler refers to it.
        const General::ScopedSubscription subscription =
            bus.InputClickCallback().SubscribeScoped([&](ClickType) { ++clicks; });
        bus.HandleClickType(ClickType::StartLevel);
    }
    bus.HandleClickType(ClickType::StartLevel);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Ferrox
