/*
 * Builds two canvases once, at construction, and afterwards just switches and relabels them. The
 * build steps keep handles to the parts that change later, and the other methods look each one up
 * with Get() and test it for null before use. Clicks travel outward from the buttons to two
 * signals, so a press hides nothing by itself: whoever subscribes decides what follows. A
 * full-screen ad goes through ShowFullScreen, then UpdateFullScreen as time passes, then
 * HideFullScreen.
 */
#include "platform/ads/AdOverlay.h"

#include <string_view>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSafeArea.h"

namespace Veltra {
namespace {

RectTransform& Element(Scene& scene, const char* name, SceneObject& parent) {
    SceneObject& object = scene.CreateObject(name);
    object.SetParent(&parent, false);
    return object.AddComponent<RectTransform>();
}

Image& Fill(RectTransform& rect, Color color, bool raycast) {
    Image& image = rect.GetSceneObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

Text& Label(Scene& scene, const char* name, SceneObject& parent, std::string_view text, Vector2 position, float size,
            Color color) {
    RectTransform& rect = Element(scene, name, parent);
    // The box's height follows the font size with room to spare: size 56 gives 89.6 units.
    rect.Place({0.5f, 0.5f}, position, {900.0f, size * 1.6f});
    Text& label = rect.GetSceneObject().AddComponent<Text>();
    label.SetText(std::string(text));
    label.SetFontSize(size);
    label.SetColor(color);
    // Text lets presses through, so the label lying over a button does not take the button's
    // clicks.
    label.SetRaycastTarget(false);
    return label;
}

Canvas& MakeCanvas(SceneObject& root, int sortOrder) {
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortOrder(sortOrder);
    // Starts disabled, so building the overlay shows nothing until an ad or the banner is asked
    // for.
    canvas.SetEnabled(false);
    return canvas;
}

constexpr Color CardColor{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Color InkColor{0.12f, 0.14f, 0.2f, 1.0f};
constexpr Color AccentColor{0.98f, 0.72f, 0.1f, 1.0f};

}  // namespace

AdOverlay::AdOverlay(World& world) {
    BuildFullScreen(world);
    BuildBanner(world);
}

void AdOverlay::BuildFullScreen(World& world) {
    Scene& scene = world.PersistentScene();
    SceneObject& root = scene.CreateObject("AdFullScreen");
    fullScreen_ = MakeCanvas(root, FullScreenSortOrder);

    RectTransform& shade = Element(scene, "Shade", root);
    shade.Stretch();
    // The one raycast target behind the card: the card and its band let presses through to it, and
    // it keeps them from the canvases below.
    Fill(shade, Color{0.03f, 0.03f, 0.05f, 0.94f}, true);

    RectTransform& card = Element(scene, "Card", shade.GetSceneObject());
    card.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 420.0f});
    Fill(card, CardColor, false);
    RectTransform& band = Element(scene, "Band", card.GetSceneObject());
    band.Place({0.5f, 1.0f}, {0.0f, 0.0f}, {720.0f, 60.0f});
    Fill(band, AccentColor, false);
    Label(scene, "Title", card.GetSceneObject(), Title, {0.0f, 60.0f}, 56.0f, InkColor);
    kindLabel_ = Label(scene, "Kind", card.GetSceneObject(), "", {0.0f, -10.0f}, 28.0f, InkColor);
    countdown_ = Label(scene, "Countdown", card.GetSceneObject(), "", {0.0f, -110.0f}, 30.0f, InkColor);

    // Hangs from the shade, not the card, so it sits in the screen's corner: its centre is 130
    // units from the right edge and half its width is 110, which leaves a margin of 20.
    RectTransform& close = Element(scene, "Close", shade.GetSceneObject());
    close.Place({1.0f, 1.0f}, {-130.0f, -50.0f}, {220.0f, 64.0f});
    Fill(close, Color{0.2f, 0.22f, 0.28f, 1.0f}, true);
    close.GetSceneObject().AddComponent<Button>().Click().Subscribe([this] { closePressed_.Notify(); });
    closeLabel_ = Label(scene, "Label", close.GetSceneObject(), "Close", {0.0f, 0.0f}, 26.0f, Color::White());
    close_ = close.GetSceneObject();
    // Hidden apart from the canvas, since an ad can be on screen for a while before it may be
    // closed.
    close.GetSceneObject().SetActive(false);
}

void AdOverlay::BuildBanner(World& world) {
    Scene& scene = world.PersistentScene();
    SceneObject& root = scene.CreateObject("AdBanner");
    banner_ = MakeCanvas(root, BannerSortOrder);
    RectTransform& strip = Element(scene, "Strip", root);
    strip.Place({0.5f, 0.0f}, {0.0f, 40.0f}, {640.0f, 80.0f});
    Fill(strip, CardColor, true);
    strip.GetSceneObject().AddComponent<Button>().Click().Subscribe([this] { bannerClicked_.Notify(); });
    RectTransform& mark = Element(scene, "Mark", strip.GetSceneObject());
    mark.Place({0.0f, 0.5f}, {40.0f, 0.0f}, {56.0f, 56.0f});
    Fill(mark, AccentColor, false);
    Label(scene, "Label", strip.GetSceneObject(), "Advertisement  -  your banner here", {20.0f, 0.0f}, 26.0f, InkColor);
    bannerStrip_ = strip;
}

// Leaves the countdown and close label as they were, so UpdateFullScreen has to follow before the
// frame is drawn, or the previous ad's texts show.
void AdOverlay::ShowFullScreen(const std::string& kindLabel) {
    if (Text* label = kindLabel_.Get()) label->SetText(kindLabel);
    if (Canvas* canvas = fullScreen_.Get()) canvas->SetEnabled(true);
}

void AdOverlay::UpdateFullScreen(const std::string& countdown, bool closable, const std::string& closeLabel) {
    if (Text* text = countdown_.Get()) text->SetText(countdown);
    if (Text* text = closeLabel_.Get()) text->SetText(closeLabel);
    // Switches the button only when its state differs, so calling this every frame costs no
    // repeated activation.
    if (SceneObject* close = close_.Get(); close && close->ActiveSelf() != closable) close->SetActive(closable);
}

void AdOverlay::HideFullScreen() {
    if (Canvas* canvas = fullScreen_.Get()) canvas->SetEnabled(false);
    // Resets the button for the next ad, because ShowFullScreen does not touch it.
    if (SceneObject* close = close_.Get()) close->SetActive(false);
}

bool AdOverlay::FullScreenVisible() const {
    const Canvas* canvas = fullScreen_.Get();
    return canvas && canvas->Enabled();
}

bool AdOverlay::CloseVisible() const {
    const SceneObject* close = close_.Get();
    // ActiveSelf tells just the button's own flag, so the canvas has to be checked too.
    return FullScreenVisible() && close && close->ActiveSelf();
}

void AdOverlay::SetBannerVisible(bool visible) {
    // Placed before it is enabled, and again on each call with true; an inset that changes while
    // the banner is up takes effect at the next such call.
    if (visible) PlaceBannerInSafeArea();
    if (Canvas* canvas = banner_.Get()) canvas->SetEnabled(visible);
}

bool AdOverlay::BannerVisible() const {
    const Canvas* canvas = banner_.Get();
    return canvas && canvas->Enabled();
}

// The strip rests on the safe area's lower edge, so a phone's home bar never covers it.
void AdOverlay::PlaceBannerInSafeArea() {
    Canvas* canvas = banner_.Get();
    RectTransform* strip = bannerStrip_.Get();
    if (!canvas || !strip) return;
    // Dividing by the scale turns the inset into canvas units, and a scale of 0 counts as 1 to
    // avoid dividing by zero. With an inset of 68 and a scale of 2 the strip's centre goes to 40 +
    // 34 = 74, which puts its lower edge at 34.
    const float scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    strip->Place({0.5f, 0.0f}, {0.0f, 40.0f + ScreenSafeArea::SimulatedInsets().bottom / scale}, {640.0f, 80.0f});
}

}  // namespace Veltra
