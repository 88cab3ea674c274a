/*
 * Turns SDL events into the engine's input and window events, with positions in drawable pixels
 * from the lower left corner. Map appends to one of the two lists it is given or adds to a wheel
 * total, which TakeWheelDelta hands out and clears. Between events the mapper remembers whether
 * the mouse is down and which touch fingers are, so a move or a lift is reported only after its
 * press. SetSizes must be called before positions are mapped and again after a resize, because the
 * conversions use the stored sizes.
 */
#include "platform/window/SdlEventMapper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Veltra {

namespace {

// The mouse is always finger 0; touch-screen fingers count from here.
constexpr int FirstScreenFinger = 1;

// Scancodes name places on the keyboard, not printed letters: Key::W is the key where a US layout
// has W, whatever layout the player uses.
constexpr std::array<std::pair<SDL_Scancode, Key>, 26> Letters{{
    {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z},
}};

// Several scancodes may share a key: both enter keys give Return, and the equals key and the
// keypad's plus give Plus. Of shift and control only the left ones are listed, so the right ones
// produce no event.
constexpr std::array<std::pair<SDL_Scancode, Key>, 28> Others{{
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7},
    {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10},
    {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_EQUALS, Key::Plus},
    {SDL_SCANCODE_KP_PLUS, Key::Plus},
    {SDL_SCANCODE_MINUS, Key::Minus},
}};

}  // namespace

// At least 1 each, because FromWindowUnits divides by the window size and a minimised window may
// report 0.
void SdlEventMapper::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

// Tries the letters, then the digits, then the remaining table. A key found in none of them gives
// nullopt, and Map drops its event.
std::optional<Key> SdlEventMapper::KeyOf(SDL_Scancode scancode) {
    for (const auto& [code, key] : Letters)
        if (code == scancode) return key;
    // SDL numbers the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    // Outside the range above, because SDL places 0 after 9. That range relies on Digit1 to Digit9
    // being consecutive in Key: the scancode for 3 is two past the one for 1 and gives Digit1 + 2.
    if (scancode == SDL_SCANCODE_0) return Key::Digit0;
    if (scancode == SDL_SCANCODE_KP_MINUS) return Key::Minus;
    for (const auto& [code, key] : Others)
        if (code == scancode) return key;
    return std::nullopt;
}

void SdlEventMapper::Map(const SDL_Event& event, std::vector<InputEvent>& input, std::vector<WindowEvent>& window) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            window.push_back({WindowEventKind::CloseRequested});
            break;
        // A phone sends the game to the background without minimising anything.
        case SDL_APP_DIDENTERBACKGROUND:
            window.push_back({WindowEventKind::Minimized});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            window.push_back({WindowEventKind::Restored});
            break;
        case SDL_WINDOWEVENT:
            MapWindow(event.window, window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MapMouseButton(event.button, input);
            break;
        case SDL_MOUSEMOTION:
            MapMouseMotion(event.motion, input);
            break;
        case SDL_MOUSEWHEEL: {
            // With natural scrolling SDL reports the turn with its signs reversed; the factor
            // turns them back.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Added up, since several wheel events can arrive before the total is taken: turns of
            // 1 and 0.5 give 1.5.
            wheel_ += Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            MapFinger(event.tfinger, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's key repeat is not a new press.
            if (event.key.repeat != 0) break;
            const std::optional<Key> key = KeyOf(event.key.keysym.scancode);
            if (!key) break;
            if (event.type == SDL_KEYDOWN)
                input.push_back(InputEvent::KeyDown{*key});
            else
                input.push_back(InputEvent::KeyUp{*key});
            break;
        }
        default:
            break;
    }
}

// Reading also resets, so a second call with no wheel event in between returns zero. Take it once
// a frame and pass the value on.
Vector2 SdlEventMapper::TakeWheelDelta() { return std::exchange(wheel_, Vector2{0.0f, 0.0f}); }

void SdlEventMapper::MapWindow(const SDL_WindowEvent& event, std::vector<WindowEvent>& window) const {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            window.push_back({WindowEventKind::Minimized});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            window.push_back({WindowEventKind::Restored});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            window.push_back({WindowEventKind::FocusLost});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            window.push_back({WindowEventKind::FocusGained});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            window.push_back({WindowEventKind::CloseRequested});
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL sends this for every change of size, by the user or by the program. The two
            // numbers are the new width and height in window units, which on a high-density
            // display differ from drawable pixels.
            window.push_back({WindowEventKind::Resized, event.data1, event.data2});
            break;
        default:
            break;
    }
}

void SdlEventMapper::MapMouseButton(const SDL_MouseButtonEvent& event, std::vector<InputEvent>& input) {
    // Touches already come as fingers; SDL's mouse copies of them would count twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vector2 position = FromWindowUnits(event.x, event.y);
    // mouseDown_ keeps presses and releases in pairs: a second press without a release is ignored,
    // and so is a release whose press was not seen.
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        input.push_back(InputEvent::FingerDown{0, position});
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        input.push_back(InputEvent::FingerUp{0, position});
    }
}

void SdlEventMapper::MapMouseMotion(const SDL_MouseMotionEvent& event, std::vector<InputEvent>& input) const {
    // A mouse moving with no button held touches nothing, so it makes no finger event.
    if (event.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    input.push_back(InputEvent::FingerMove{0, FromWindowUnits(event.x, event.y)});
}

void SdlEventMapper::MapFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& input) {
    // SDL's finger copies of mouse presses: the mouse is finger 0 already.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vector2 position = FromNormalized(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        // Passing true lets a finger not seen before receive an id; moves and lifts pass false and
        // can only find an existing one.
        input.push_back(InputEvent::FingerDown{FingerIdOf(event.fingerId, true), position});
        return;
    }
    const int id = FingerIdOf(event.fingerId, false);
    // A move or lift without a known press has no id and is dropped.
    if (id < 0) return;
    if (event.type == SDL_FINGERMOTION) {
        input.push_back(InputEvent::FingerMove{id, position});
    } else {
        input.push_back(InputEvent::FingerUp{id, position});
        // Only after the lift has been reported, since this frees the id for the next finger.
        ReleaseFinger(event.fingerId);
    }
}

Vector2 SdlEventMapper::FromWindowUnits(int x, int y) const {
    const float scaleX = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float scaleY = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // The half aims at the middle of the window unit, and y is turned over because SDL counts from
    // the top. In a 640 x 360 window with a 1280 x 720 drawable, the top left unit (0, 0) becomes
    // (0.5 * 2, 359.5 * 2) = (1, 719).
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            (static_cast<float>(windowHeight_) - (static_cast<float>(y) + 0.5f)) * scaleY};
}

Vector2 SdlEventMapper::FromNormalized(float x, float y) const {
    // SDL gives touches as fractions of the window from its top left, so the window size is not
    // needed: y = 0.25 on a drawable 720 high becomes 540.
    return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

int SdlEventMapper::FingerIdOf(SDL_FingerID finger, bool goingDown) {
    // A finger already down keeps its id, even if another press arrives for it.
    for (const DownFinger& down : fingers_)
        if (down.sdl == finger) return down.id;
    if (!goingDown) return -1;
    // Takes the lowest free id, so numbers stay small however many touches come and go: with 1 and
    // 3 in use, the next finger gets 2.
    int id = FirstScreenFinger;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const DownFinger& down) { return down.id == id; })) ++id;
    fingers_.push_back({finger, id});
    return id;
}

void SdlEventMapper::ReleaseFinger(SDL_FingerID finger) {
    std::erase_if(fingers_, [finger](const DownFinger& down) { return down.sdl == finger; });
}

}  // namespace Veltra
