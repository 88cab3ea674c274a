// The connection checker: which addresses a check tries, when the belief changes and
// what it raises, the two intervals, the one-off check, and a checker that goes away
// with a ping in flight.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/ScriptedInput.h"
#include "platform/network/IPingService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchArea.h"
#include "platform/window/Screen.h"
#include "services/InternetConnectionChecker.h"
#include "services/NoInternetOverlay.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using Veltra::LogType;

// How an address answers: done at once with this time, or never (Silent).
struct Answer {
    bool done = true;
    int time = 20;
};
constexpr Answer Answers{true, 20};
constexpr Answer Refuses{true, -1};
constexpr Answer ZeroMs{true, 0};
constexpr Answer Silent{false, -1};

// Answers as the test says for each address, and counts the requests still alive.
class ScriptedPing final : public Veltra::IPingService {
public:
    class Request final : public Veltra::IPingRequest {
    public:
        // The count is held by reference, so the ScriptedPing must outlive its requests. Copying
        // is deleted below because a copy would lower the count in its destructor without having
        // raised it.
        Request(Answer answer, int& live) : answer_(answer), live_(live) { ++live_; }
        ~Request() override { --live_; }
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        bool IsDone() const override { return answer_.done; }
        int Time() const override { return answer_.time; }

    private:
        Answer answer_;
        int& live_;
    };

    // The answer is copied into the request when the ping is made, so a later SetAnswers changes
    // only pings still to come. A request that started Silent stays silent until it is dropped. An
    // address without a script gets a default Answer through operator[], which means done at once
    // with 20.
    std::unique_ptr<Veltra::IPingRequest> Ping(std::string_view address) override {
        pinged.emplace_back(address);
        return std::make_unique<Request>(answers[std::string(address)], live);
    }

    std::map<std::string, Answer> answers;
    // Grows for the whole test and is never cleared, so the tests compare its size before and
    // after a wait.
    std::vector<std::string> pinged;
    int live = 0;
};

class InternetConnectionCheckerTest : public ServicesFixture {
protected:
    static constexpr const char* First = "1.1.1.1";
    static constexpr const char* Second = "8.8.8.8";

    InternetConnectionCheckerTest() {
        auto ping = std::make_unique<ScriptedPing>();
        ping_ = ping.get();
        GetEngine().SetPing(std::move(ping));
        overlay_ = &MainScene().CreateObject("Overlay").AddComponent<Veltra::Canvas>();
    }

    // Adds the checker to an inactive object, so that canvas and onStartPinging are set before
    // activation lets it run. The counters subscribe before the single frame stepped here, which
    // already counts towards the first interval.
    InternetConnectionChecker& MakeChecker(bool startPinging = true) {
        auto& object = MainScene().CreateObject("Connection");
        object.SetActive(false);
        checker_ = &object.AddComponent<InternetConnectionChecker>();
        checker_->canvas = overlay_;
        checker_->onStartPinging = startPinging;
        object.SetActive(true);
        checker_->NoInternetConnection().Subscribe([this] { ++lost_; });
        checker_->InternetConnectionRestored().Subscribe([this] { ++restored_; });
        Step();
        return *checker_;
    }

    // Replaces the whole script. Requests in flight keep the answer they were made with.
    void SetAnswers(Answer first, Answer second) { ping_->answers = {{First, first}, {Second, second}}; }
    // Turns seconds into frames of 1/60 s. The added half rounds to the nearest frame, since a
    // product such as 14.9f * 60 may land just under 894 and would otherwise lose one.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    ScriptedPing* ping_;
    Veltra::Canvas* overlay_;
    InternetConnectionChecker* checker_ = nullptr;
    int lost_ = 0;
    int restored_ = 0;
};

struct CheckCase {
    const char* name;
    Answer first;
    Answer second;
    std::vector<std::string> pinged;
    PingMode mode;
    // One flag per address, in the order they are tried. An address that was not needed stays
    // false, as the second one does in FirstAnswers.
    std::vector<bool> result;
    // From just before the first check to its end (and before the next fast check).
    float seconds = 0.5f;
};

class FirstCheckTest : public InternetConnectionCheckerTest, public ::testing::WithParamInterface<CheckCase> {};

// Stops at 14.9 s, just short of the 15 s interval, and then runs on for the case's own time. The
// default 0.5 s is plenty when addresses answer or refuse at once, because such a check ends
// within a few frames.
TEST_P(FirstCheckTest, TriesTheAddressesInOrderUntilOneAnswers) {
    const CheckCase& c = GetParam();
    SetAnswers(c.first, c.second);
    InternetConnectionChecker& checker = MakeChecker();
    EXPECT_FALSE(overlay_->Enabled()) << "hidden while the connection is believed present";

    Wait(14.9f);
    EXPECT_TRUE(ping_->pinged.empty()) << "the first check comes one interval after start";
    Wait(c.seconds);
    EXPECT_EQ(ping_->pinged, c.pinged);
    EXPECT_EQ(checker.Mode(), c.mode);
    EXPECT_EQ(checker.Result(), c.result);
    // The belief starts as Normal, so only a check that turns it to Forced raises the lost event.
    // A good first check confirms the belief and raises neither event.
    EXPECT_EQ(lost_, c.mode == PingMode::Forced ? 1 : 0);
    EXPECT_EQ(restored_, 0);
    EXPECT_EQ(overlay_->Enabled(), c.mode == PingMode::Forced);
    EXPECT_EQ(ping_->live, 0);
}

// Only a time above zero counts as an answer: 20 does, 0 and -1 do not. BothSilent needs 3.3 s
// because two time-outs of about 1.5 s run from 15 s to 18 s. Its wait ends near 18.2 s, before
// the next fast check at about 19 s.
INSTANTIATE_TEST_SUITE_P(
    Answers, FirstCheckTest,
    ::testing::Values(CheckCase{"FirstAnswers", Answers, Answers, {"1.1.1.1"}, PingMode::Normal, {true, false}},
                      CheckCase{"SecondAnswers", Refuses, Answers, {"1.1.1.1", "8.8.8.8"}, PingMode::Normal, {false, true}},
                      CheckCase{"ZeroMsIsNoAnswer", ZeroMs, ZeroMs, {"1.1.1.1", "8.8.8.8"}, PingMode::Forced, {false, false}},
                      CheckCase{"BothRefuse", Refuses, Refuses, {"1.1.1.1", "8.8.8.8"}, PingMode::Forced, {false, false}},
                      CheckCase{"BothSilent", Silent, Silent, {"1.1.1.1", "8.8.8.8"}, PingMode::Forced, {false, false}, 3.3f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The waits bracket each time-out. The first ping goes out at about 15 s, the second is absent at
// 16.4 s and there at 16.6 s, and the belief still holds at 18.0 s but has changed by 18.2 s.
TEST_F(InternetConnectionCheckerTest, SilentAddressesTimeOutOneAfterTheOtherThenChecksComeEverySecond) {
    SetAnswers(Silent, Silent);
    InternetConnectionChecker& checker = MakeChecker();
    Wait(15.0f);
    ASSERT_EQ(ping_->pinged.size(), 1u);
    EXPECT_TRUE(checker.IsPinging());
    Wait(1.4f);
    EXPECT_EQ(ping_->pinged.size(), 1u) << "the first time-out has not passed";
    Wait(0.2f);
    EXPECT_EQ(ping_->pinged.size(), 2u);
    Wait(1.4f);
    EXPECT_EQ(checker.Mode(), PingMode::Normal);
    Wait(0.2f);
    EXPECT_EQ(checker.Mode(), PingMode::Forced);
    EXPECT_FALSE(checker.IsPinging());
    EXPECT_TRUE(overlay_->Enabled());
    EXPECT_EQ(lost_, 1);

    Wait(1.1f);
    EXPECT_EQ(ping_->pinged.size(), 3u) << "the next check a second later";
    // Long enough for the check begun above to run through both time-outs and fail again, with the
    // belief already Forced.
    Wait(6.0f);
    EXPECT_EQ(lost_, 1) << "a check that confirms the belief raises nothing";
}

TEST_F(InternetConnectionCheckerTest, FlappingRaisesOncePerChangeAndSwitchesTheInterval) {
    SetAnswers(Refuses, Refuses);
    InternetConnectionChecker& checker = MakeChecker();
    Wait(15.2f);
    ASSERT_EQ(checker.Mode(), PingMode::Forced);

    // One answering address is enough to restore the belief. The 1.1 s wait covers one check at
    // the one-second interval.
    SetAnswers(Answers, Refuses);
    Wait(1.1f);
    EXPECT_EQ(checker.Mode(), PingMode::Normal);
    EXPECT_FALSE(overlay_->Enabled());
    EXPECT_EQ(restored_, 1);

    SetAnswers(Refuses, Refuses);
    // Taken after the restoring check, which ran shortly before the end of the last wait. Another
    // 14.5 s therefore stays inside the 15 s interval, and the 0.8 s after it reaches the next
    // check.
    const std::size_t pinged = ping_->pinged.size();
    Wait(14.5f);
    EXPECT_EQ(ping_->pinged.size(), pinged) << "back to the slow interval";
    Wait(0.8f);
    EXPECT_EQ(checker.Mode(), PingMode::Forced);
    EXPECT_TRUE(overlay_->Enabled());

    SetAnswers(Answers, Answers);
    Wait(1.1f);
    EXPECT_EQ(lost_, 2);
    EXPECT_EQ(restored_, 2);
    EXPECT_EQ(checker.Mode(), PingMode::Normal);
}

// Periodic pinging is off at first, so the pings counted here come from the one-off check alone.
// Both addresses refuse, which makes two pings for one check; a second check would have made four.
TEST_F(InternetConnectionCheckerTest, ImmediatePingChecksAtOnceButNotDuringAnotherCheck) {
    SetAnswers(Refuses, Refuses);
    InternetConnectionChecker& checker = MakeChecker(false);
    checker.ImmediatePing();
    EXPECT_TRUE(checker.IsCheckingOnce());
    checker.ImmediatePing();
    Step(3);
    EXPECT_EQ(ping_->pinged.size(), 2u) << "one check, not two";
    EXPECT_EQ(checker.Mode(), PingMode::Forced);
    EXPECT_FALSE(checker.IsPinging()) << "a one-off check is not a periodic one";

    SetAnswers(Silent, Silent);
    Wait(1.0f);
    ASSERT_TRUE(checker.IsPinging()) << "the switch started the one-second checks";
    checker.ImmediatePing();
    EXPECT_FALSE(checker.IsCheckingOnce());

    // The silent ping in flight keeps its old answer and has to time out first. The second address
    // is then asked afresh and answers, which restores the belief. The next periodic check is 15 s
    // away, so the checker is idle after 3.5 s.
    SetAnswers(Answers, Answers);
    Wait(3.5f);
    ASSERT_FALSE(checker.IsPinging());
    checker.ImmediatePing();
    EXPECT_TRUE(checker.IsCheckingOnce()) << "a switch made by a periodic check leaves nothing busy";
}

// The 2 s wait lets the first address time out after about 1.5 s, so that the second is asked too.
// The -1 and 20 in the lines are the times of Silent and Answers.
TEST_F(InternetConnectionCheckerTest, DebugWritesALinePerPing) {
    Veltra::Testing::LogCapture log;
    SetAnswers(Silent, Answers);
    InternetConnectionChecker& checker = MakeChecker(false);
    checker.debug = true;
    checker.ImmediatePing();
    Wait(2.0f);
    EXPECT_TRUE(log.Contains(LogType::Log, "Address 1.1.1.1 | Status False -1")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Log, "Address 8.8.8.8 | Status True 20")) << log.Dump();
}

// Destroys the object half a second into the first ping. Afterwards only the engine and the fake
// are asked, since the checker reference is no longer valid. The last 5 s would have covered both
// time-outs and a loss event, had the routine lived on.
TEST_F(InternetConnectionCheckerTest, ADestroyedCheckerEndsItsRoutinesAndDropsItsPing) {
    SetAnswers(Silent, Silent);
    InternetConnectionChecker& checker = MakeChecker();
    Wait(15.5f);
    ASSERT_EQ(ping_->live, 1);
    Veltra::Object::Destroy(checker.GetSceneObject());
    Step();
    EXPECT_EQ(GetEngine().GetRoutines().Count(), 0u);
    EXPECT_EQ(ping_->live, 0);
    Wait(5.0f);
    EXPECT_EQ(ping_->pinged.size(), 1u);
    EXPECT_EQ(lost_, 0);
}

// The second checker only causes the warning; the lookup must still yield the first.
// ServicesFixture resets the registry around each test, so registrations do not carry over.
TEST_F(InternetConnectionCheckerTest, RegistersItselfOncePerRun) {
    Veltra::Testing::LogCapture log;
    InternetConnectionChecker& first = MakeChecker(false);
    MainScene().CreateObject("Second").AddComponent<InternetConnectionChecker>();
    EXPECT_TRUE(log.Contains(LogType::Warning, "The object is already registered! Ferrox::InternetConnectionChecker")) << log.Dump();
    InternetConnectionChecker* found = nullptr;
    ASSERT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(&first, found));
    EXPECT_EQ(found, &first);
}

// The real overlay over a game canvas whose touch area counts the fingers it gets.
class NoInternetOverlayTest : public InternetConnectionCheckerTest {
protected:
    // Points overlay_ at the real overlay in place of the base fixture's canvas. This must happen
    // before MakeChecker, which hands overlay_ to the checker. The screen size is static state,
    // hence the reset in the destructor.
    NoInternetOverlayTest() {
        Veltra::Screen::SetSize(1280, 720);
        GetEngine().SetInputSource(&input_);
        auto& game = MainScene().CreateObject("Game");
        game.AddComponent<Veltra::Canvas>();
        auto& areaObject = MainScene().CreateObject("Area");
        areaObject.SetParent(&game, false);
        areaObject.AddComponent<Veltra::RectTransform>().Stretch();
        areaObject.AddComponent<Veltra::Image>();
        areaObject.AddComponent<Veltra::TouchArea>().Down().Subscribe([this](const Veltra::PointerEvent&) { ++touches_; });
        overlay_ = &NoInternetOverlay::Build(MainScene());
    }
    ~NoInternetOverlayTest() override { Veltra::Screen::Reset(); }

    void Tap() {
        input_.Tap({640.0f, 600.0f});
        Step(2);
    }

    Veltra::ScriptedInput input_;
    int touches_ = 0;
};

// The touch count tells who got each tap: 1 while the overlay is hidden, still 1 while it is
// shown, and 2 after it has gone. Going offline starts the one-second checks even with
// onStartPinging false, so a wait of 1.1 s is enough to come back online.
TEST_F(NoInternetOverlayTest, BlocksEveryTouchWhileOfflineAndIsGoneOnceOnline) {
    SetAnswers(Refuses, Refuses);
    InternetConnectionChecker& checker = MakeChecker(false);
    Tap();
    EXPECT_EQ(touches_, 1) << "hidden at start";

    checker.ImmediatePing();
    Step(3);
    ASSERT_TRUE(overlay_->Enabled());
    Tap();
    EXPECT_EQ(touches_, 1) << "the overlay took the touch";

    SetAnswers(Answers, Answers);
    Wait(1.1f);
    EXPECT_FALSE(overlay_->Enabled());
    Tap();
    EXPECT_EQ(touches_, 2);
}

}  // namespace
}  // namespace Ferrox::Testing
