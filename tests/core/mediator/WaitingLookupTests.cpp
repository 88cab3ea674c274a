// Waiting lookups: they poll once per frame on game time until the object shows up or
// the search time runs out.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/MediatorFixture.h"
#include "core/mediator/MediatorTestTypes.h"

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::ComponentGroup;
using General::Mediator::LookupCompletion;
using General::Mediator::MediatorSystem;
using General::Mediator::SetMode;
using testing::ElementsAre;
using testing::IsEmpty;
using Veltra::LogType;
using Veltra::Testing::LogLine;

class WaitingLookup : public MediatorFixture {
protected:
    // Seconds per step. The timeout cases below are worked out for this value, so changing it
    // changes their frame counts.
    static constexpr float Frame = 0.1f;

    // Every lookup below is made after a first frame, so the frame time it adds on its
    // first attempt is a known one.
    void SetUp() override { Step(1, Frame); }

    // The callback writes into the fixture, so the lookup must not outlive the test. Each call
    // adds one entry to the list, which lets a test check how often it was called as well as with
    // what.
    std::shared_ptr<LookupCompletion> WaitForProbe(float searchTime) {
        return mediator.GetSingleComponentsAsync<SingleProbe>(
            &caller, [this](SingleProbe* probe) { received.push_back(probe); }, searchTime);
    }

    CallerA caller;
    std::vector<SingleProbe*> received;
};

TEST_F(WaitingLookup, FindsARegisteredObjectAtOnce) {
    SingleProbe& probe = Spawn<SingleProbe>();
    mediator.Add(&probe, SetMode::None);

    // No frame is stepped after this: the first attempt is made inside the call itself, so an
    // object already registered completes the lookup before it returns.
    const auto completion = WaitForProbe(1.0f);

    ASSERT_TRUE(completion->IsDone());
    EXPECT_TRUE(completion->Result());
    EXPECT_THAT(received, ElementsAre(&probe));
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
}

TEST_F(WaitingLookup, CompletesInTheFrameAfterTheObjectIsRegisteredAndCallsBackOnce) {
    const auto completion = WaitForProbe(5.0f);
    Step(2, Frame);
    EXPECT_FALSE(completion->IsDone());
    EXPECT_THAT(received, IsEmpty());

    SingleProbe& probe = Spawn<SingleProbe>();
    mediator.Add(&probe, SetMode::None);
    Step(1, Frame);

    ASSERT_TRUE(completion->IsDone());
    EXPECT_TRUE(completion->Result());
    EXPECT_THAT(received, ElementsAre(&probe));
    // Extra frames, to show that a completed lookup stops polling and doesn't call back a second
    // time.
    Step(3, Frame);
    EXPECT_THAT(received, ElementsAre(&probe));
    EXPECT_THAT(log.Lines(), IsEmpty()) << "attempts look up quietly; " << log;
}

// A component that registers a probe in its frame call, a set number of frames after it started.
class LateRegistrar final : public Veltra::Component {
public:
    void Setup(MediatorSystem& registry, int framesUntilRegistration) {
        mediator_ = &registry;
        framesLeft_ = framesUntilRegistration;
    }
    void Update() override {
        // Counts down once per frame: with 3, the third Update registers the probe. At 0 the first
        // condition fails, so it neither registers again nor counts below zero, and a registrar
        // that was never set up does nothing.
        if (framesLeft_ > 0 && --framesLeft_ == 0) {
            probe = &GetSceneObject().AddComponent<SingleProbe>();
            mediator_->Add(probe, SetMode::None);
        }
    }
    SingleProbe* probe = nullptr;

private:
    MediatorSystem* mediator_ = nullptr;
    int framesLeft_ = 0;
};

TEST_F(WaitingLookup, ObjectRegisteredThreeFramesLaterIsFoundByTheThirdOrFourthAttempt) {
    LateRegistrar& registrar = Spawn<LateRegistrar>("Registrar");
    registrar.Setup(mediator, 3);
    int attempts = 1;  // the first one, made at the call
    const auto completion = WaitForProbe(5.0f);
    // Attempts are one more than the frames stepped. The registrar acts in the third step, so an
    // attempt made after it in that same frame is number 4. The limit of 10 keeps a lookup that
    // never completes from hanging the test.
    while (!completion->IsDone() && attempts < 10) {
        Step(1, Frame);
        ++attempts;
    }
    ASSERT_TRUE(completion->Result());
    EXPECT_THAT(attempts, testing::AllOf(testing::Ge(3), testing::Le(4)));
    EXPECT_THAT(received, ElementsAre(registrar.probe));
}

struct TimeoutCase {
    std::string name;
    float timeScale;
    // Frames stepped after the call. The call makes the first attempt itself, so the total is one
    // more: 3 frames mean 4 attempts, 5 frames mean 6.
    int framesUntilTimeout;
};

class WaitingLookupTimeout : public WaitingLookup, public testing::WithParamInterface<TimeoutCase> {
protected:
    void SetUp() override {
        // Must be set before the base SetUp steps its frame, because the first attempt adds that
        // frame's time. At half speed it has to be 0.05 s already, or the count would be off.
        GetEngine().GetTime().SetTimeScale(GetParam().timeScale);
        WaitingLookup::SetUp();
    }
};

// 0.22 s at 0.1 s a frame: the attempts reach 0.1, 0.2, 0.3 s of game time, and the
// next one finds the time exceeded. At half speed it takes six attempts.
TEST_P(WaitingLookupTimeout, GivesUpOnceTheElapsedGameTimeExceedsTheSearchTime) {
    // Lies between two multiples of the frame time at either speed, so rounding in the float sums
    // can't move the timeout by a frame.
    const auto completion = WaitForProbe(0.22f);
    // Stops one frame short, to pin the timeout to an exact frame and not just to some later one.
    Step(GetParam().framesUntilTimeout - 1, Frame);
    EXPECT_FALSE(completion->IsDone());
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;

    Step(1, Frame);
    ASSERT_TRUE(completion->IsDone());
    EXPECT_FALSE(completion->Result());
    // Running out of time is a regular end. Abandoned is kept for lookups whose owner or registry
    // went away.
    EXPECT_FALSE(completion->WasAbandoned());
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning,
                                                 "Search term timed out for (Ferrox::MediatorTesting::SingleProbe).")));
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);

    // An object that turns up after the timeout must not wake the callback any more.
    mediator.Add(&Spawn<SingleProbe>(), SetMode::None);
    Step(2, Frame);
    EXPECT_THAT(received, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registry, WaitingLookupTimeout,
                         testing::Values(TimeoutCase{"FullSpeed", 1.0f, 3}, TimeoutCase{"HalfSpeed", 0.5f, 5}),
                         [](const testing::TestParamInfo<TimeoutCase>& caseInfo) { return caseInfo.param.name; });

struct SearchTimeCase {
    std::string name;
    bool group;
    float searchTime;
};

class UnusableSearchTime : public WaitingLookup, public testing::WithParamInterface<SearchTimeCase> {};

TEST_P(UnusableSearchTime, CompletesAtOnceWithFalse) {
    // Both kinds are registered, so a lookup with a usable time would succeed at once. The failure
    // can then only come from the search time.
    mediator.Add(&Spawn<SingleProbe>(), SetMode::None);
    mediator.Add(&Spawn<GroupProbe>(), SetMode::None);
    bool called = false;

    const auto completion =
        GetParam().group
            ? mediator.GetComponentsAsync<GroupProbe>(
                  &caller, [&](const ComponentGroup<GroupProbe>&) { called = true; }, GetParam().searchTime)
            : mediator.GetSingleComponentsAsync<SingleProbe>(
                  &caller, [&](SingleProbe*) { called = true; }, GetParam().searchTime);

    ASSERT_TRUE(completion->IsDone());
    EXPECT_FALSE(completion->Result());
    EXPECT_FALSE(called);
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, "Search time is zero or less than zero.")));
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Registry, UnusableSearchTime,
                         testing::Values(SearchTimeCase{"SingleZero", false, 0.0f},
                                         SearchTimeCase{"SingleNegative", false, -1.0f},
                                         SearchTimeCase{"GroupZero", true, 0.0f},
                                         SearchTimeCase{"GroupNegative", true, -0.5f}),
                         [](const testing::TestParamInfo<SearchTimeCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(WaitingLookup, GroupLookupWaitsWhileTheGroupIsEmpty) {
    // Registering and destroying one member leaves a group that is known but empty. The lookup
    // must go on waiting then, and not report an empty group as found.
    GroupProbe& gone = Spawn<GroupProbe>();
    mediator.Add(&gone, SetMode::None);
    DestroyAndStep(gone);
    std::vector<std::vector<GroupProbe*>> calls;

    // Stores a copy of the members at the time of the call. Comparing the copies later shows that
    // there was one call and that the destroyed member was not in it.
    const auto completion = mediator.GetComponentsAsync<GroupProbe>(
        &caller, [&](const ComponentGroup<GroupProbe>& group) { calls.push_back(group.Items()); }, 5.0f);
    Step(2, Frame);
    EXPECT_FALSE(completion->IsDone());

    GroupProbe& member = Spawn<GroupProbe>();
    mediator.Add(&member, SetMode::None);
    Step(1, Frame);

    ASSERT_TRUE(completion->IsDone());
    EXPECT_TRUE(completion->Result());
    EXPECT_THAT(calls, ElementsAre(ElementsAre(&member)));
}

TEST_F(WaitingLookup, WorksWithoutACallback) {
    mediator.Add(&Spawn<SingleProbe>(), SetMode::None);
    const auto completion = mediator.GetSingleComponentsAsync<SingleProbe>(&caller, nullptr, 1.0f);
    EXPECT_TRUE(completion->Result());
}

TEST_F(WaitingLookup, ExceptionInAnAttemptCompletesTheLookupWithIt) {
    mediator.Add(&Spawn<SingleProbe>(), SetMode::None);

    // The object is already there, so the handler throws during the call itself. The exception
    // must not reach this line's caller: it is logged and kept in the completion.
    const auto completion = mediator.GetSingleComponentsAsync<SingleProbe>(
        &caller, [](SingleProbe*) { throw std::runtime_error("handler broke"); }, 1.0f);

    ASSERT_TRUE(completion->IsDone());
    EXPECT_FALSE(completion->Result());
    // An ASSERT, because rethrowing a null exception pointer is undefined behaviour.
    ASSERT_NE(completion->Exception(), nullptr);
    EXPECT_THROW(std::rethrow_exception(completion->Exception()), std::runtime_error);
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Exception, "handler broke")));
}

TEST_F(WaitingLookup, EndsWithTheComponentThatAsked) {
    CallerComponent& asker = Spawn<CallerComponent>("Asker");
    const auto completion = mediator.GetSingleComponentsAsync<SingleProbe>(
        &asker, [this](SingleProbe* probe) { received.push_back(probe); }, 5.0f);
    // Routines are counted by their owner's address. The cast picks the Component part, whose
    // address may differ from that of the whole object.
    ASSERT_EQ(GetEngine().GetRoutines().CountFor(static_cast<Veltra::Component*>(&asker)), 1u);

    DestroyAndStep(asker);
    // Registered only after the asker is gone. A lookup that was still polling would find this
    // probe and call back.
    mediator.Add(&Spawn<SingleProbe>(), SetMode::None);
    Step(2, Frame);

    EXPECT_TRUE(completion->IsDone());
    EXPECT_TRUE(completion->WasAbandoned());
    EXPECT_FALSE(completion->Result());
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(WaitingLookup, EndsWithTheRegistryWhenTheCallerIsNoComponent) {
    // A registry of its own, so that the test can destroy it while the fixture's one lives on.
    auto registry = std::make_unique<MediatorSystem>();
    const auto completion = registry->GetSingleComponentsAsync<SingleProbe>(&caller, nullptr, 5.0f);
    // The caller is no component and can't own a routine, so the registry does, counted under its
    // IMediator part.
    ASSERT_EQ(GetEngine().GetRoutines().CountFor(static_cast<General::Mediator::IMediator*>(registry.get())), 1u);

    // No frame is stepped afterwards: the owner's end must stop the lookup straight away.
    registry.reset();

    EXPECT_TRUE(completion->WasAbandoned());
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
}

TEST_F(WaitingLookup, ComponentOwnedLookupNoticesThatItsRegistryIsGone) {
    CallerComponent& asker = Spawn<CallerComponent>("Asker");
    auto registry = std::make_unique<MediatorSystem>();
    const auto completion = registry->GetSingleComponentsAsync<SingleProbe>(&asker, nullptr, 5.0f);

    registry.reset();
    // The asker owns this lookup and is still alive, so the registry's end doesn't stop it at
    // once. The next attempt has to notice, which takes one frame.
    Step(1, Frame);

    EXPECT_TRUE(completion->WasAbandoned());
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
}

// Uses no fixture, so no engine is running that could poll. The lookups must complete with false
// at once instead of waiting for frames that never come.
TEST(WaitingLookupWithoutEngine, FailsAtOnceWithAnError) {
    Veltra::Testing::LogCapture log;
    MediatorSystem registry;
    CallerA caller;
    bool called = false;

    const auto single = registry.GetSingleComponentsAsync<SingleProbe>(
        &caller, [&called](SingleProbe*) { called = true; }, 5.0f);
    const auto group = registry.GetComponentsAsync<GroupProbe>(
        &caller, [&called](const ComponentGroup<GroupProbe>&) { called = true; }, 5.0f);

    for (const auto& completion : {single, group}) {
        ASSERT_TRUE(completion->IsDone());
        EXPECT_FALSE(completion->Result());
    }
    EXPECT_FALSE(called);
    // One error for each lookup, in the order of the calls, naming the type that was asked for.
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre(testing::HasSubstr("SingleProbe needs a running engine"),
                                                          testing::HasSubstr("GroupProbe needs a running engine")));
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
