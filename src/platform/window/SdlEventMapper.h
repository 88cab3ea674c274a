#pragma once
// Turns SDL's events into the engine's: the mouse as finger 0, touch-screen
// fingers as fingers 1 and up, keys by their place on the keyboard, and the
// window's own events. Pure translation, so it is tested with SDL_Event values
// built by hand, with no window and no SDL_Init.
//
// Positions come out in drawable pixels, origin bottom left, y up, as Touch
// expects. The mouse reports in window units (smaller than pixels on high-DPI
// screens) from the top left; fingers report 0..1 of the window from the top
// left. A position is taken at the centre of the unit it names.

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"
#include "platform/math/Vector2.h"
#include "platform/window/WindowEvent.h"

namespace Veltra {

class SdlEventMapper {
public:
    // The window's size in window units and its drawable size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Appends what the event means to input or window (or to neither, for events
    // the game does not use). A resize comes out in window units; the window
    // replaces them with its drawable size, which only it can ask for.
    void Map(const SDL_Event& event, std::vector<InputEvent>& input, std::vector<WindowEvent>& window);

    // The wheel's turning since the last call; y positive is away from the player.
    Vector2 TakeWheelDelta();

    static std::optional<Key> KeyOf(SDL_Scancode scancode);

private:
    void MapWindow(const SDL_WindowEvent& event, std::vector<WindowEvent>& window) const;
    void MapMouseButton(const SDL_MouseButtonEvent& event, std::vector<InputEvent>& input);
    void MapMouseMotion(const SDL_MouseMotionEvent& event, std::vector<InputEvent>& input) const;
    void MapFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& input);
    Vector2 FromWindowUnits(int x, int y) const;
    Vector2 FromNormalized(float x, float y) const;
    // The engine's id of an SDL finger: the smallest free one from 1, as long as it is down.
    int FingerIdOf(SDL_FingerID finger, bool goingDown);
    void ReleaseFinger(SDL_FingerID finger);

    struct DownFinger {
        SDL_FingerID sdl = 0;
        int id = 0;
    };

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    bool mouseDown_ = false;
    Vector2 wheel_{0.0f, 0.0f};
    std::vector<DownFinger> fingers_;
};

}  // namespace Veltra
