// SDL's events, built by hand, turned into the engine's: no window, no SDL_Init.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/input/InputTestPrinters.h"
#include "platform/window/SdlEventMapper.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

}  // namespace

// Feeds hand-built SDL events through one mapper and compares what it adds to two lists: touches
// and keys in input, window changes in window. The fixture's builders fill a zeroed SDL_Event with
// the fields a test needs, and Map hands it on with both lists, which keep growing within a test
// so that the order of results can be checked. The wheel takes another path: the mapper gathers it
// until TakeWheelDelta is called. The PrintTo overloads make failures readable.
void PrintTo(const WindowEvent& event, std::ostream* out) {
    // Indexed by the enum's value, so the order must follow the declaration of WindowEventKind; a
    // seventh kind without a name here would read past the end.
    constexpr const char* names[] = {"Minimized", "Restored", "FocusLost", "FocusGained", "CloseRequested", "Resized"};
    *out << names[static_cast<int>(event.kind)] << " " << event.width << " x " << event.height;
}

namespace {

// A 640 x 360 window on a screen with two pixels per window unit.
class SdlEventMapperTest : public ::testing::Test {
protected:
    // Window units first, then drawable pixels. As the two differ, a position scaled by the wrong
    // pair shows up in the mouse tests.
    SdlEventMapperTest() { mapper.SetSizes(640, 360, 1280, 720); }

    void Map(const SDL_Event& event) { mapper.Map(event, input, window); }

    // A which of 0 stands for an ordinary mouse; the test of copied touches overwrites it with
    // SDL_TOUCH_MOUSEID.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = 0;
        return event;
    }
    static SDL_Event MouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // x and y are fractions of the window from 0 to 1, with y counted from the top. The touchId
    // only has to differ from SDL_MOUSE_TOUCHID, which marks a copy of the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    // Sets the scancode and leaves the keycode zero, so a mapping by the letter a layout prints
    // would find nothing here.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        return event;
    }

    SdlEventMapper mapper;
    std::vector<InputEvent> input;
    std::vector<WindowEvent> window;
};

// ---- The mouse is finger 0 ------------------------------------------------------------

TEST_F(SdlEventMapperTest, APressDragAndReleaseIsOneTouchInDrawablePixelsFromTheBottomLeft) {
    Map(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    Map(MouseMotion(110, 60));
    Map(MouseButton(SDL_MOUSEBUTTONUP, 120, 70));
    // Window units at their centre, twice as many pixels, y turned over: (x + 0.5) * 2, (360 - y - 0.5) * 2.
    EXPECT_THAT(input,
                ElementsAre(InputEvent::FingerDown{0, {201.0f, 619.0f}}, InputEvent::FingerMove{0, {221.0f, 599.0f}},
                            InputEvent::FingerUp{0, {241.0f, 579.0f}}));
}

TEST_F(SdlEventMapperTest, MotionWithoutAPressedButtonIsNoTouch) {
    Map(MouseMotion(10, 10));
    Map(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Map(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    Map(MouseMotion(20, 20));
    // Only the press and the release count; the motions before and after them leave nothing.
    EXPECT_EQ(input.size(), 2u);
}

TEST_F(SdlEventMapperTest, OnlyTheLeftButtonTouches) {
    Map(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // Had the right button started a touch, this motion would come out as a FingerMove.
    Map(MouseMotion(20, 20));
    Map(MouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_RIGHT));
    EXPECT_THAT(input, IsEmpty());
}

TEST_F(SdlEventMapperTest, SdlsMouseCopiesOfTouchesAreDropped) {
    SDL_Event copy = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL can report one touch both as a finger and as a mouse press. Letting the copy through
    // would turn one finger into two touches.
    copy.button.which = SDL_TOUCH_MOUSEID;
    Map(copy);
    EXPECT_THAT(input, IsEmpty());
}

TEST_F(SdlEventMapperTest, TheMouseScalesByTheCurrentSizes) {
    mapper.SetSizes(800, 600, 800, 600);
    Map(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    // These sizes replace the fixture's, with one pixel per unit: x is 0 + 0.5 and y is 600 - 0 -
    // 0.5 = 599.5.
    EXPECT_THAT(input, ElementsAre(InputEvent::FingerDown{0, {0.5f, 599.5f}}));
}

// ---- Touch-screen fingers ------------------------------------------------------------------

TEST_F(SdlEventMapperTest, AFingersNormalisedPositionScalesByTheDrawableSize) {
    Map(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f));
    Map(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    Map(Finger(SDL_FINGERUP, 42, 0.75f, 1.0f));
    // x is 0.25 * 1280 = 320 and y is (1 - 0.25) * 720 = 540; at the window's bottom, 1.0, y
    // becomes 0. Unlike the mouse, a fraction gets no half-unit shift. The id is 1 because 0
    // belongs to the mouse.
    EXPECT_THAT(input,
                ElementsAre(InputEvent::FingerDown{1, {320.0f, 540.0f}}, InputEvent::FingerMove{1, {640.0f, 360.0f}},
                            InputEvent::FingerUp{1, {960.0f, 0.0f}}));
}

TEST_F(SdlEventMapperTest, FingersGetSmallIdsAfterTheMouseAndFreedOnesAreReused) {
    Map(Finger(SDL_FINGERDOWN, 1000, 0.1f, 0.1f));
    Map(Finger(SDL_FINGERDOWN, 2000, 0.2f, 0.2f));
    Map(Finger(SDL_FINGERUP, 1000, 0.1f, 0.1f));
    // Finger 1000 has given id 1 back while 2000 still holds 2, so the new finger takes 1 and not
    // 3.
    Map(Finger(SDL_FINGERDOWN, 3000, 0.3f, 0.3f));
    std::vector<int> downIds;
    for (const InputEvent& event : input)
        if (const auto* down = event.As<InputEvent::FingerDown>()) downIds.push_back(down->fingerId);
    EXPECT_THAT(downIds, ElementsAre(1, 2, 1));
}

TEST_F(SdlEventMapperTest, SdlsFingerCopiesOfTheMouseAndUnknownFingersAreDropped) {
    SDL_Event copy = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    copy.tfinger.touchId = SDL_MOUSE_TOUCHID;
    Map(copy);
    // Finger 99 never went down, so it has no id under which a move or a release could be
    // reported.
    Map(Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f));
    Map(Finger(SDL_FINGERUP, 99, 0.5f, 0.5f));
    EXPECT_THAT(input, IsEmpty());
}

// ---- Keys ------------------------------------------------------------------------------------

struct KeyCase {
    SDL_Scancode scancode;
    Key key;
};

// Names a case by its key in failure messages, in place of the raw bytes gtest would print.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << SDL_GetScancodeName(c.scancode); }

class SdlKeyTest : public SdlEventMapperTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeyTest, AKeyGoesDownAndUpAsItsPlaceOnTheKeyboard) {
    Map(KeyEvent(SDL_KEYDOWN, GetParam().scancode));
    Map(KeyEvent(SDL_KEYUP, GetParam().scancode));
    EXPECT_THAT(input, ElementsAre(InputEvent::KeyDown{GetParam().key}, InputEvent::KeyUp{GetParam().key}));
}

// Several scancodes may share one Key: the main row and the keypad both give Plus and Minus, and
// the keypad's Enter gives Return. SDL numbers its digits from 1 to 9 and then 0, so 0 is a case
// of its own beside the two ends of that run.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyTest,
    ::testing::Values(KeyCase{SDL_SCANCODE_A, Key::A}, KeyCase{SDL_SCANCODE_Z, Key::Z},
                      KeyCase{SDL_SCANCODE_1, Key::Digit1}, KeyCase{SDL_SCANCODE_9, Key::Digit9},
                      KeyCase{SDL_SCANCODE_0, Key::Digit0}, KeyCase{SDL_SCANCODE_F3, Key::F3},
                      KeyCase{SDL_SCANCODE_EQUALS, Key::Plus}, KeyCase{SDL_SCANCODE_KP_PLUS, Key::Plus},
                      KeyCase{SDL_SCANCODE_MINUS, Key::Minus}, KeyCase{SDL_SCANCODE_KP_MINUS, Key::Minus},
                      KeyCase{SDL_SCANCODE_GRAVE, Key::Backquote}, KeyCase{SDL_SCANCODE_ESCAPE, Key::Escape},
                      KeyCase{SDL_SCANCODE_LEFT, Key::LeftArrow}, KeyCase{SDL_SCANCODE_KP_ENTER, Key::Return}));

TEST_F(SdlEventMapperTest, TheSystemsKeyRepeatAndUnknownKeysAreDropped) {
    // The last argument sets the repeat flag; the same key without it is an ordinary press.
    Map(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1));
    Map(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK));
    EXPECT_THAT(input, IsEmpty());
}

// ---- The window and the wheel --------------------------------------------------------------------

TEST_F(SdlEventMapperTest, WindowEventsBecomeTheLoopsEvents) {
    Map(Window(SDL_WINDOWEVENT_MINIMIZED));
    Map(Window(SDL_WINDOWEVENT_RESTORED));
    Map(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Map(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // For a size change, SDL carries the new width in data1 and the height in data2.
    Map(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200));
    Map(Window(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_QUIT concerns the whole application and not one window, yet gives the same
    // CloseRequested as the window's own close. Both can come for a single closing, and the mapper
    // passes on each of them.
    Map(quit);
    using K = WindowEventKind;
    EXPECT_THAT(window, ElementsAre(WindowEvent{K::Minimized}, WindowEvent{K::Restored}, WindowEvent{K::FocusLost},
                                    WindowEvent{K::FocusGained}, WindowEvent{K::Resized, 300, 200},
                                    WindowEvent{K::CloseRequested}, WindowEvent{K::CloseRequested}));
    EXPECT_THAT(input, IsEmpty());
}

TEST_F(SdlEventMapperTest, AFlippedWheelTurnsTheOtherWayAndTakingItEmptiesIt) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    Map(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 3.0f;
    Map(wheel);
    // The first turn adds 1 and the flipped one subtracts 3, which leaves -2. The zeroed event's
    // direction is SDL_MOUSEWHEEL_NORMAL, so the first needs no setting.
    EXPECT_EQ(mapper.TakeWheelDelta(), (Vector2{0.0f, -2.0f}));
    EXPECT_EQ(mapper.TakeWheelDelta(), (Vector2{0.0f, 0.0f}));
}

}  // namespace
}  // namespace Veltra
