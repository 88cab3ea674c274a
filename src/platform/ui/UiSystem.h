#pragma once
// The engine's on-screen interface: the canvases that are switched on, the atlas they
// draw from, and the two things done for them each frame.
//
// Update (early in the frame, after input) lays every canvas out for the screen and
// gives this frame's fingers to the controls. BuildDrawList (when the frame is drawn,
// after the 3D scene) lays them out again, so that whatever tweens and game code moved
// shows at once, and collects their triangles bottom canvas first. Neither allocates
// once the interface has been drawn before with as many elements.

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace Veltra {

class Canvas;
class Font;
class Input;

class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Switched-on canvases, lowest sort order first (equal orders: the earlier registered).
    std::span<Canvas* const> Canvases();

    void Update(const Input& input, int screenWidth, int screenHeight);
    const UiDrawList& BuildDrawList(int screenWidth, int screenHeight);

    PointerRouter& Pointers() { return pointers_; }
    // Made on first use, so that an engine without an interface never pays for it.
    UiAtlas& Atlas();
    // The interface's font, loaded on first use; nullptr (with an error logged once)
    // when its file is missing. LoadFont loads another one (kept for the engine's life).
    Font* DefaultFont();
    Font* LoadFont(const std::filesystem::path& path);
    // A PNG packed into the atlas, once per path; an empty sprite (which draws as a
    // solid colour), with a warning, when it cannot be read or has no room. A path that
    // failed is not tried again, so a broken picture used by many widgets warns once.
    Sprite LoadSprite(const std::filesystem::path& path, SpriteBorder border = {});

private:
    void LayoutAll(int screenWidth, int screenHeight);

    std::vector<Handle<Canvas>> registered_;
    std::vector<Canvas*> sorted_;
    PointerRouter pointers_;
    std::unique_ptr<UiAtlas> atlas_;
    UiDrawList drawList_;
    std::vector<std::unique_ptr<Font>> fonts_;
    Font* defaultFont_ = nullptr;
    bool defaultFontFailed_ = false;
    std::vector<std::pair<std::filesystem::path, Sprite>> sprites_;
    std::vector<std::filesystem::path> failedSprites_;
};

}  // namespace Veltra
