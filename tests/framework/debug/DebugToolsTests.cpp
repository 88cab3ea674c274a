// The developer aids: the debug menu's rows and what their inputs give, the on-device log
// file, and the four-finger hold.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/debug/DM.h"
#include "framework/debug/DebuggerComponent.h"
#include "framework/debug/KelmRuntime.h"
#include "platform/core/SceneObject.h"
#include "platform/debug/DebugMenu.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/system/Log.h"
#include "platform/system/Storage.h"
#include "platform/window/Screen.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace General::Testing {
namespace {

using Veltra::LogType;
using Veltra::Testing::LogCapture;

class DebugMenuTest : public Veltra::Testing::EngineFixture {
protected:
    // Availability is set before the DM component is made, so the component never runs with the
    // setting of another test.
    DM& Menu(bool available) {
        GetEngine().GetDebugMenu().SetAvailable(available);
        return MainScene().CreateObject("DM").AddComponent<DM>();
    }
    // Presses the row's button as the panel would, with the inputs given.
    void Press(int id, std::function<void(DMItem&)> type = nullptr) {
        // A missing row fails the test, but the assertion only leaves this helper; the calling
        // test goes on. The inputs are filled in first because the handler reads them from the row
        // it is passed.
        DMItem* row = GetEngine().GetDebugMenu().Find(id);
        ASSERT_NE(row, nullptr);
        if (type) type(*row);
        row->press(*row);
    }
};

// An id of 0 means refused, for each of the six callback forms. The clearing calls and Enter must
// then be harmless with no rows to work on, and Enter must not open the menu.
TEST_F(DebugMenuTest, SwitchedOffEveryFormRefusesAndClearingDoesNothing) {
    DM& menu = Menu(false);
    EXPECT_EQ(menu.RegisterDebugMenu("a", [] {}), 0);
    EXPECT_EQ(menu.RegisterDebugMenu("b", [](int) {}), 0);
    EXPECT_EQ(menu.RegisterDebugMenu("c", [](float) {}), 0);
    EXPECT_EQ(menu.RegisterDebugMenu("d", [](std::string) {}), 0);
    EXPECT_EQ(menu.RegisterDebugMenu("e", [](bool) {}), 0);
    EXPECT_EQ(menu.RegisterDebugMenu("f", [](Veltra::Vector3) {}), 0);
    menu.ClearAll();
    menu.Clear(1);
    menu.Enter();
    EXPECT_TRUE(GetEngine().GetDebugMenu().Rows().empty());
    EXPECT_FALSE(GetEngine().GetDebugMenu().Open());
}

struct FieldCase {
    const char* text;
    int asInt;
    float asFloat;
};

class DebugFieldTest : public DebugMenuTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DebugFieldTest, ANumberRowReadsTheWholeFieldOrGivesZero) {
    DM& menu = Menu(true);
    // Both numbers start at -1, so a 0 afterwards was really delivered by the press and is not
    // just an untouched variable.
    int gotInt = -1;
    float gotFloat = -1.0f;
    std::string gotText;
    const int intRow = menu.RegisterDebugMenu("int", [&](int value) { gotInt = value; });
    const int floatRow = menu.RegisterDebugMenu("float", [&](float value) { gotFloat = value; });
    const int textRow = menu.RegisterDebugMenu("text", [&](std::string value) { gotText = value; });
    const auto type = [&](DMItem& row) { row.field = GetParam().text; };
    Press(intRow, type);
    Press(floatRow, type);
    Press(textRow, type);
    EXPECT_EQ(gotInt, GetParam().asInt);
    EXPECT_FLOAT_EQ(gotFloat, GetParam().asFloat);
    EXPECT_EQ(gotText, GetParam().text);
}

// The number must fill the whole field. "12a" gives 0 and not 12, "2.5" is 2.5 as a float but 0 as
// an int, and the leading space in " 7" makes both 0. The text row gets each string unchanged.
INSTANTIATE_TEST_SUITE_P(Fields, DebugFieldTest,
                         ::testing::Values(FieldCase{"12", 12, 12.0f}, FieldCase{"12a", 0, 0.0f},
                                           FieldCase{"", 0, 0.0f}, FieldCase{"-3", -3, -3.0f},
                                           FieldCase{"2.5", 0, 2.5f}, FieldCase{" 7", 0, 0.0f}));

TEST_F(DebugMenuTest, VectorAndToggleRowsGiveTheirInputs) {
    DM& menu = Menu(true);
    // Starts at nines so that the 0 for the empty middle field is seen to be written: "1", "" and
    // "2" become (1, 0, 2).
    Veltra::Vector3 vector{9.0f, 9.0f, 9.0f};
    bool toggled = false;
    const int vectorRow = menu.RegisterDebugMenu(
        "v", [&](Veltra::Vector3 value) { vector = value; }, "Set");
    const int toggleRow = menu.RegisterDebugMenu("t", [&](bool value) { toggled = value; });
    Press(vectorRow, [](DMItem& row) { row.vector = {"1", "", "2"}; });
    Press(toggleRow, [](DMItem& row) { row.toggle = true; });
    EXPECT_EQ(vector, (Veltra::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(toggled);
    EXPECT_EQ(GetEngine().GetDebugMenu().Find(vectorRow)->kind, DMItem::Kind::Vector);
}

TEST_F(DebugMenuTest, RowsKeepTheirLookAndCanBeClearedOneByOneOrAll) {
    DM& menu = Menu(true);
    const int plain = menu.RegisterDebugMenu("plain", [] {});
    const int tinted = menu.RegisterDebugMenu(
        "tinted", [] {}, "Go", Veltra::Color{0.2f, 0.8f, 0.2f, 1.0f}, "Boot");
    // Ids rise in the order of registration.
    EXPECT_GT(tinted, plain);
    EXPECT_TRUE(menu.GetDMItem(plain)->buttonLabel.empty());
    // An alpha of 0 is how a row says that no colour was given; the label left out is likewise an
    // empty string.
    EXPECT_EQ(menu.GetDMItem(plain)->color.a, 0.0f);
    EXPECT_EQ(menu.GetDMItem(tinted)->group, "Boot");
    menu.Clear(plain);
    // Capture starts before the lookup because the lookup itself writes the message. A cleared id
    // gives null and a plain log line, not a warning.
    LogCapture log;
    EXPECT_EQ(menu.GetDMItem(plain), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Log, "Item not found in DM id:" + std::to_string(plain))) << log.Dump();
    menu.ClearAll();
    EXPECT_TRUE(GetEngine().GetDebugMenu().Rows().empty());
}

// Instance gives null with a warning while no scene holds a DM, and finds the component once one
// has been added, so the earlier miss is not remembered.
TEST_F(DebugMenuTest, WithoutAMenuInTheScenesInstanceWarns) {
    LogCapture log;
    EXPECT_EQ(DM::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, DM::NotFound));
    DM& menu = Menu(true);
    EXPECT_EQ(DM::Instance(), &menu);
}

// ---- the on-device log --------------------------------------------------------------

class OnDeviceLogTest : public Veltra::Testing::EngineFixture {
protected:
    // The capture's state is static and outlives the fixture, so it is cleared on both sides of
    // each test.
    OnDeviceLogTest() { DebuggerComponent::ResetForTesting(); }
    ~OnDeviceLogTest() override { DebuggerComponent::ResetForTesting(); }

    std::filesystem::path File() const { return DataDir() / DebuggerComponent::FileName; }
    // A file that doesn't exist yet reads as empty text, which lets a test poll for it before the
    // first line has been written.
    std::string Text() const { return Veltra::Storage::ReadAllText(File()).value_or(""); }
    void StartCapture() { MainScene().CreateObject("Debugger").AddComponent<DebuggerComponent>(); }
};

TEST_F(OnDeviceLogTest, TheFileKeepsTheEarlierRunsThenTheHeaderThenEachLine) {
    ASSERT_TRUE(Veltra::Storage::WriteAllText(File(), "the run before\n"));
    StartCapture();
    Veltra::Log::Warning("first line");
    const std::string text = Text();
    // Searching backwards from position 0 can only match at the very start, so this is a "begins
    // with" check: the old text, a blank line, then the header.
    EXPECT_EQ(text.rfind("the run before\n\nFerrox", 0), 0u) << text;
    EXPECT_THAT(text, ::testing::HasSubstr(" Warning\nfirst line\n"));
    EXPECT_LT(text.find("Ferrox"), text.find("first line"));
}

TEST_F(OnDeviceLogTest, CaptureGoesOnThroughAPauseAndResume) {
    StartCapture();
    GetEngine().SendApplicationPause(true);
    GetEngine().SendApplicationPause(false);
    Veltra::Log::Info("after the pause");
    EXPECT_THAT(Text(), ::testing::HasSubstr("after the pause"));
}

// Four hundred lines are looked for, each with its type in front and its line break behind. Text
// from another thread in the middle of an entry would break the match. The order between threads
// is left open.
TEST_F(OnDeviceLogTest, LinesFromEightThreadsAreAllWhole) {
    StartCapture();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) Veltra::Log::Info(fmt::format("thread {} line {} end", t, i));
        });
    }
    for (std::thread& thread : threads) thread.join();
    const std::string text = Text();
    for (int t = 0; t < 8; ++t) {
        for (int i = 0; i < 50; ++i) {
            EXPECT_THAT(text, ::testing::HasSubstr(fmt::format(" Log\nthread {} line {} end\n", t, i)));
        }
    }
}

TEST_F(OnDeviceLogTest, TheCapHoldsAndTheNewestLinesStay) {
    StartCapture();
    const std::string filler(1000, 'x');
    for (int i = 0; i < 3000; ++i) Veltra::Log::Info(fmt::format("line {} {}", i, filler));
    const std::string text = Text();
    EXPECT_LE(text.size(), DebuggerComponent::MaxFileBytes);
    EXPECT_GE(text.size(), DebuggerComponent::MaxFileBytes / 4);
    EXPECT_THAT(text, ::testing::HasSubstr("line 2999 "));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("line 10 ")));
}

TEST_F(OnDeviceLogTest, AProcessKilledWhileLoggingLeavesEveryEarlierLine) {
    // The child gets a copy of the fixture with the same data folder, so the parent can read what
    // it writes. Its loop has no end, which keeps it from returning into the test runner and
    // running the remaining tests a second time.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StartCapture();
        for (int i = 0;; ++i) Veltra::Log::Info(fmt::format("entry {} done", i));
    }
    // Let it write for a while, then end it without a word.
    for (int tries = 0; tries < 200 && Text().find("entry 300 done") == std::string::npos; ++tries) {
        // At 20 ms a try, 200 tries wait about four seconds at most. If entry 300 hasn't come by
        // then, the check on the count below fails instead of the test hanging.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // SIGKILL can't be caught, so the child gets no chance to flush or close the file. Waiting for
    // it makes sure it has ended before the file is read, and leaves no zombie.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string text = Text();
    // Counts whole entries from 0 without a gap. If 412 is the last one found, 413 may be cut
    // short, but a whole 414 would mean that an entry was lost in between.
    int last = -1;
    while (text.find(fmt::format("\nentry {} done\n", last + 1)) != std::string::npos) ++last;
    EXPECT_GE(last, 300);
    // Nothing after the last whole entry but, at most, the start of the next one.
    EXPECT_EQ(text.find(fmt::format("entry {} done\n", last + 2)), std::string::npos);
}

// ---- the four-finger hold -----------------------------------------------------------

class FingerSource : public Veltra::InputSource {
public:
    // Each event is handed over once. A finger that stays down sends nothing more, so a hold over
    // many frames rests on the engine remembering which fingers are down.
    void Poll(std::vector<Veltra::InputEvent>& out) override {
        out.insert(out.end(), next.begin(), next.end());
        next.clear();
    }
    // Turns a wanted number of fingers into the events that lead there from the present one. Going
    // from 0 to 4 puts down ids 0 to 3; going from 4 to 1 lifts ids 1 to 3. The same number again
    // queues nothing.
    void Fingers(int count) {
        for (int id = count; id < down; ++id) next.push_back(Veltra::InputEvent::FingerUp{id, {10.0f, 10.0f}});
        for (int id = down; id < count; ++id) next.push_back(Veltra::InputEvent::FingerDown{id, {10.0f, 10.0f}});
        down = count;
    }
    std::vector<Veltra::InputEvent> next;
    int down = 0;
};

class FourFingerTest : public Veltra::Testing::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
    // The overlay's visibility is static, so it is switched off before and after each test.
    FourFingerTest() {
        Veltra::Screen::SetPerformanceOverlayVisible(false);
        GetEngine().SetInputSource(&fingers_);
        MainScene().CreateObject("Kelm").AddComponent<KelmRuntime>();
    }
    ~FourFingerTest() override {
        // The engine holds only a pointer to the source, and the member is destroyed before the
        // base fixture, so the pointer has to be taken back here.
        GetEngine().SetInputSource(nullptr);
        Veltra::Screen::SetPerformanceOverlayVisible(false);
    }
    FingerSource fingers_;
};

// The panel appears on the 100th frame of the hold, not the 99th. The fingers are never lifted:
// the count starts again by itself, and frame 200 hides the panel. The debug menu opens and closes
// along with it.
TEST_F(FourFingerTest, AHundredFramesOfFourFingersShowThePanelAndAnotherHundredHideIt) {
    GetEngine().GetDebugMenu().SetAvailable(true);
    fingers_.Fingers(4);
    Step(99);
    EXPECT_FALSE(Veltra::Screen::PerformanceOverlayVisible());
    Step();
    EXPECT_TRUE(Veltra::Screen::PerformanceOverlayVisible());
    EXPECT_TRUE(GetEngine().GetDebugMenu().Open());
    Step(100);
    EXPECT_FALSE(Veltra::Screen::PerformanceOverlayVisible());
    EXPECT_FALSE(GetEngine().GetDebugMenu().Open());
}

TEST_P(FourFingerTest, AnyOtherNumberOfFingersDoesNothing) {
    fingers_.Fingers(GetParam());
    Step(250);
    EXPECT_FALSE(Veltra::Screen::PerformanceOverlayVisible());
}

// Three and five lie on either side of four, and 0 queues no event at all.
INSTANTIATE_TEST_SUITE_P(Fingers, FourFingerTest, ::testing::Values(0, 1, 3, 5));

}  // namespace
}  // namespace General::Testing
