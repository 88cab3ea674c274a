#pragma once
// What the ad stand-in puts on screen, in the persistent scene so that level changes leave
// it: a full-screen ad canvas above every other (a dark shade that takes every finger, an
// "Advertisement" card, a countdown and a close button) and a banner strip at the bottom
// centre, inside the screen's safe area.

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Veltra {

class Button;
class World;

class AdOverlay {
public:
    // Above the game's overlays and the no-internet window.
    static constexpr int FullScreenSortOrder = 3000;
    static constexpr int BannerSortOrder = 2900;
    static constexpr const char* Title = "Advertisement";

    explicit AdOverlay(World& world);

    // kindLabel: what sort of ad plays, under the title.
    void ShowFullScreen(const std::string& kindLabel);
    // The countdown line, and the close button with its label when closable.
    void UpdateFullScreen(const std::string& countdown, bool closable, const std::string& closeLabel);
    void HideFullScreen();
    bool FullScreenVisible() const;
    bool CloseVisible() const;

    void SetBannerVisible(bool visible);
    bool BannerVisible() const;

    Signal<>& ClosePressed() { return closePressed_; }
    Signal<>& BannerClicked() { return bannerClicked_; }

private:
    void BuildFullScreen(World& world);
    void BuildBanner(World& world);
    void PlaceBannerInSafeArea();

    Handle<Canvas> fullScreen_;
    Handle<Text> kindLabel_;
    Handle<Text> countdown_;
    Handle<SceneObject> close_;
    Handle<Text> closeLabel_;
    Handle<Canvas> banner_;
    Handle<RectTransform> bannerStrip_;
    Signal<> closePressed_;
    Signal<> bannerClicked_;
};

}  // namespace Veltra
