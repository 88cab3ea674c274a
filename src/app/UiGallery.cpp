/*
 * Fills a scene with a hand-placed display of interface elements, arranged in rows from the
 * buttons down to the widgets. Builder makes the canvas and places elements from its top-left
 * corner; the Build functions call it group by group, and BuildGallery runs them with the backdrop
 * first and the safe-area frame last. Builder is gone once the scene is built, so whatever moves
 * later hangs on components and a tween left in the scene. Register gives the scene manager the
 * same function that Build calls directly.
 */
#include "app/UiGallery.h"

#include <filesystem>
#include <string>

#include "core/extensions/Int32Extensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "widgets/ClipView.h"
#include "widgets/ConfettiAnimation.h"
#include "widgets/MultiplierCurrencyArea.h"
#include "widgets/SafeArea.h"
#include "widgets/VibrationsButton.h"

namespace Ferrox {

namespace {

using Veltra::Color;
using Veltra::Image;
using Veltra::RectTransform;
using Veltra::SceneObject;
using Veltra::Sprite;
using Veltra::Text;

std::filesystem::path AssetPath(const char* name) { return Veltra::Resources::Folder() / "ui" / name; }

// Money that grows every frame, so that the money displays bound to it count up; and a
// clip that the clip display shows.
class GalleryMoney : public Veltra::Component {
public:
    // BuildWidgets puts this component on the canvas object, so the values stay in place after the
    // function that binds the displays to them has returned.
    SerializedObservableData<int> money;
    General::ObservableObject<int> clip{12};

    // The step is per frame, not per second: 60 frames add 60 x 37 = 2220, however long they took.
    // A picture taken at a given frame number therefore shows the same growth on a slow machine.
    void Update() override { money.SetValue(money.Value() + 37); }
};

// Throws the confetti as soon as the gallery starts, and again every few seconds.
class GalleryConfetti : public Veltra::Component {
public:
    void Start() override { StartRoutine(Repeat()); }

private:
    Veltra::Routine Repeat() {
        while (true) {
            // Looked up on this component's own object in each round, so both components must sit
            // together. If the animation is gone, the round passes without a throw and the loop
            // goes on.
            if (auto* confetti = GetComponent<ConfettiAnimation>()) confetti->PlayAnimation();
            // The wait hands control back to the engine. Without it the endless loop would never
            // leave its first step. It follows the throw, so the first confetti does not wait six
            // seconds.
            co_await Veltra::WaitForSeconds{6.0f};
        }
    }
};

// Builds elements from the top-left corner of the canvas, in canvas units.
class Builder {
public:
    // Makes the canvas first, because Element hangs things on root_ when it is given no parent.
    // The three sprites are loaded once here and shared by the elements that show them.
    explicit Builder(Veltra::Scene& scene) : scene_(scene) {
        SceneObject& canvasObject = scene.CreateObject("GalleryCanvas");
        Veltra::Canvas& canvas = canvasObject.AddComponent<Veltra::Canvas>();
        canvas.SetReferenceResolution({1280.0f, 720.0f});
        canvas.SetMatchWidthOrHeight(0.5f);
        root_ = &canvasObject;
        Veltra::UiSystem& ui = Veltra::Engine::Current().GetInterface();
        // The four 16s are the sprite's borders. Panel draws this sprite as Sliced, which needs
        // them to keep the corners unstretched.
        panel_ = ui.LoadSprite(AssetPath("panel.png"), {16.0f, 16.0f, 16.0f, 16.0f});
        disc_ = ui.LoadSprite(AssetPath("disc.png"));
        coin_ = ui.LoadSprite(AssetPath("coin.png"));
    }

    // Takes x to the right and y downwards from the parent's top-left corner, or the canvas's when
    // parent is null. With (40, 86, 190, 64) the element covers 40 to 230 across and 86 to 150
    // down.
    RectTransform& Element(const std::string& name, float x, float y, float width, float height,
                           SceneObject* parent = nullptr) {
        SceneObject& object = scene_.CreateObject(name);
        object.SetParent(parent ? parent : root_, false);
        RectTransform& rect = object.AddComponent<RectTransform>();
        // Both anchors are the same point, so the size delta set below is the element's full size,
        // whatever the size of its parent.
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        // The interface's y axis points up, so a distance down from the top is negated: 86 becomes
        // -86.
        rect.SetAnchoredPosition({x, -y});
        rect.SetSizeDelta({width, height});
        return rect;
    }

    Image& Solid(const std::string& name, float x, float y, float width, float height, Color color) {
        Image& image = Element(name, x, y, width, height).GetSceneObject().AddComponent<Image>();
        image.SetColor(color);
        // Images made here are decoration and must not catch the pointer. A caller that wants
        // touches switches this on again, as Button does.
        image.SetRaycastTarget(false);
        return image;
    }

    // Builds on Solid, so the colour tints the sprite and the raycast target starts switched off.
    Image& Panel(const std::string& name, float x, float y, float width, float height, Color color) {
        Image& image = Solid(name, x, y, width, height, color);
        image.SetSprite(panel_);
        image.SetType(Image::Type::Sliced);
        return image;
    }

    Text& Label(const std::string& name, float x, float y, float width, float height, const std::string& text,
                float size, Color color, SceneObject* parent = nullptr) {
        Text& label = Element(name, x, y, width, height, parent).GetSceneObject().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetColor(color);
        // A label often lies over a button's face. As a raycast target it would take the touch
        // meant for the face.
        label.SetRaycastTarget(false);
        return label;
    }

    // The face carries the Button component and catches the touch; the label is its child. The
    // reference returned lets the caller set the look to show. With a width of 190, callers
    // placing buttons 210 apart leave gaps of 20.
    Veltra::Button& Button(const std::string& text, float x, float y) {
        Image& face = Panel("Button " + text, x, y, 190.0f, 64.0f, Color{0.25f, 0.55f, 0.95f, 1.0f});
        // Panel went through Solid, which switched this off; without it the button could not be
        // pressed.
        face.SetRaycastTarget(true);
        Veltra::Button& button = face.GetSceneObject().AddComponent<Veltra::Button>();
        // The face is the parent here, so 0, 0 is the face's own corner and the label covers it
        // exactly.
        Text& label = Label(text, 0.0f, 0.0f, 190.0f, 64.0f, text, 26.0f, Color::White(), &face.GetSceneObject());
        label.SetEffect(Text::Effect::Shadow, Color{0.0f, 0.0f, 0.0f, 0.5f}, {1.5f, -1.5f});
        return button;
    }

    Sprite LoadSprite(const char* name) { return Veltra::Engine::Current().GetInterface().LoadSprite(AssetPath(name)); }
    SceneObject& Root() { return *root_; }
    const Sprite& DiscSprite() const { return disc_; }
    const Sprite& CoinSprite() const { return coin_; }

private:
    // Held by reference for the time of building. Nothing left in the scene may keep a pointer to
    // the Builder, which is a local of BuildGallery.
    Veltra::Scene& scene_;
    SceneObject* root_ = nullptr;
    Sprite panel_;
    Sprite disc_;
    Sprite coin_;
};

void BuildButtons(Builder& b) {
    b.Label("ButtonsTitle", 40.0f, 62.0f, 400.0f, 20.0f, "Buttons: normal, pressed, selected, disabled", 18.0f,
            Color{0.8f, 0.85f, 0.9f, 1.0f})
        .SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle});
    b.Button("Normal", 40.0f, 86.0f);
    Veltra::Button& pressed = b.Button("Pressed", 250.0f, 86.0f);
    // A finger holds nothing in a still picture; the look is the pressed one.
    pressed.tints.normal = pressed.tints.pressed;
    b.Button("Selected", 460.0f, 86.0f).SetSelected(true);
    b.Button("Disabled", 670.0f, 86.0f).SetClickable(false);

    // A dark label on a light panel: the screenshot test finds its ink inside the
    // label's rectangle (900, 95, 320 x 50) and none on the panel round it.
    b.Panel("LightPanel", 880.0f, 76.0f, 360.0f, 88.0f, Color{0.94f, 0.94f, 0.9f, 1.0f});
    // Placed on the canvas and not under the panel, so its numbers are canvas positions. It stays
    // 20 units inside the panel at the sides and 19 above and below; a change to either rectangle
    // must keep such a margin.
    b.Label("DarkLabel", 900.0f, 95.0f, 320.0f, 50.0f, "Dark label", 30.0f, Color{0.08f, 0.08f, 0.1f, 1.0f});
}

void BuildImages(Builder& b) {
    b.Label("ImagesTitle", 40.0f, 176.0f, 600.0f, 20.0f, "Images: solid, sprite (aspect kept), nine-slice, fills",
            18.0f, Color{0.8f, 0.85f, 0.9f, 1.0f})
        .SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle});
    b.Solid("SolidSquare", 40.0f, 200.0f, 90.0f, 90.0f, Color{0.95f, 0.35f, 0.25f, 1.0f});
    // The rectangle is deliberately not square: with the aspect kept, a square sprite shows 90 x
    // 90 inside the 160 x 90 instead of being stretched.
    Image& coin = b.Solid("Coin", 150.0f, 200.0f, 160.0f, 90.0f, Color::White());
    coin.SetSprite(b.CoinSprite());
    coin.SetPreserveAspect(true);
    b.Panel("NineSlice", 330.0f, 200.0f, 220.0f, 90.0f, Color{0.98f, 0.6f, 0.2f, 1.0f});

    // Back and fill have the same rectangle, and the back is made first, so it shows wherever the
    // fill stops.
    b.Solid("BarBack", 570.0f, 200.0f, 220.0f, 36.0f, Color{0.3f, 0.32f, 0.38f, 1.0f});
    Image& bar = b.Solid("BarFill", 570.0f, 200.0f, 220.0f, 36.0f, Color{0.3f, 0.85f, 0.45f, 1.0f});
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    // 0.6 of 220 fills 132 units of the bar.
    bar.SetFillAmount(0.6f);
    b.Solid("ColumnBack", 810.0f, 200.0f, 36.0f, 90.0f, Color{0.3f, 0.32f, 0.38f, 1.0f});
    Image& column = b.Solid("ColumnFill", 810.0f, 200.0f, 36.0f, 90.0f, Color{0.98f, 0.85f, 0.2f, 1.0f});
    column.SetType(Image::Type::Filled);
    column.SetFillMethod(Image::FillMethod::Vertical);
    column.SetFillOrigin(Image::FillOrigin::Bottom);
    // 0.4 of 90 fills the lowest 36 units.
    column.SetFillAmount(0.4f);

    // Radial fills of a disc: one held at 0.3 (the screenshot test measures its share
    // of the disc at 880, 180, 120 x 120) and one filling round and round.
    for (int i = 0; i < 2; ++i) {
        // The second disc starts at 880 + 140 = 1020, which leaves 20 units beside the first.
        Image& disc = b.Solid(i == 0 ? "RadialFixed" : "RadialFilling", 880.0f + 140.0f * static_cast<float>(i),
                              180.0f, 120.0f, 120.0f, Color{0.2f, 0.85f, 0.4f, 1.0f});
        disc.SetSprite(b.DiscSprite());
        disc.SetType(Image::Type::Filled);
        disc.SetFillMethod(Image::FillMethod::Radial360);
        disc.SetFillOrigin(Image::FillOrigin::Top);
        disc.SetFillAmount(0.3f);
        if (i == 1) {
            // The tween's setter runs long after this function has returned, when the image may
            // already be destroyed. A handle can be asked whether it is still there; a plain
            // reference could not.
            Veltra::Handle<Image> handle(disc);
            // The start is a constant 0, so a round goes from 0 to 1 in three seconds at an even
            // pace: 0.5 after 1.5 seconds. The loops have no end of their own, so the link ties
            // the tween to the disc's object.
            Veltra::Tween::Float([] { return 0.0f; },
                                 [handle](float amount) {
                                     if (Image* live = handle.Get()) live->SetFillAmount(amount);
                                 },
                                 1.0f, 3.0f)
                .SetEase(Veltra::Ease::Linear)
                .SetLoops(Veltra::TweenHandle::InfiniteLoops)
                .SetLink(disc.GetSceneObject());
        }
    }
}

void BuildTexts(Builder& b) {
    b.Label("TextTitle", 40.0f, 316.0f, 600.0f, 20.0f, "Text: wrapping, best fit, outline, shadow", 18.0f,
            Color{0.8f, 0.85f, 0.9f, 1.0f})
        .SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle});
    Text& paragraph = b.Label("Paragraph", 40.0f, 340.0f, 380.0f, 130.0f,
                              "A long line of text wraps between its words to stay inside the rectangle it "
                              "was given, left aligned.",
                              24.0f, Color::White());
    paragraph.SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Top});
    b.Solid("BestFitBox", 450.0f, 350.0f, 200.0f, 60.0f, Color{0.3f, 0.32f, 0.38f, 1.0f});
    Text& fit = b.Label("BestFit", 450.0f, 350.0f, 200.0f, 60.0f, "Best fit in a box", 60.0f, Color::White());
    // The label asks for size 60, the upper bound here, which is too big for this text in 200 x
    // 60. The fit has to come down from there, but not below 10.
    fit.SetBestFit(true, 10.0f, 60.0f);
    Text& outline = b.Label("Outline", 670.0f, 340.0f, 260.0f, 80.0f, "Outline", 48.0f,
                            Color{1.0f, 0.85f, 0.2f, 1.0f});
    outline.SetEffect(Text::Effect::Outline, Color::Black(), {2.0f, 2.0f});
    Text& shadow = b.Label("Shadow", 940.0f, 340.0f, 260.0f, 80.0f, "Shadow", 48.0f, Color::White());
    // Effect offsets go straight to the interface, where y points up, so -3 drops the shadow below
    // the letters. This differs from the y that Builder takes.
    shadow.SetEffect(Text::Effect::Shadow, Color{0.0f, 0.0f, 0.0f, 0.8f}, {3.0f, -3.0f});
}

void BuildLayoutGroup(Builder& b) {
    b.Label("GroupTitle", 40.0f, 486.0f, 600.0f, 20.0f, "Layout group: a row, its third child hidden", 18.0f,
            Color{0.8f, 0.85f, 0.9f, 1.0f})
        .SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle});
    Image& row = b.Panel("Row", 40.0f, 510.0f, 560.0f, 84.0f, Color{0.3f, 0.32f, 0.38f, 1.0f});
    Veltra::LayoutGroup& group = row.GetSceneObject().AddComponent<Veltra::LayoutGroup>();
    // A cell of 60 with 12 above and below makes exactly the row's height of 84. Across, six
    // cells, five gaps and the padding need 360 + 60 + 24 = 444 of the 560, so the row has space
    // to spare.
    group.padding = {12.0f, 12.0f, 12.0f, 12.0f};
    group.spacing = 12.0f;
    group.childAlignment = {Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle};
    const Color colours[] = {{0.95f, 0.35f, 0.25f, 1.0f}, {0.98f, 0.6f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
                             {0.3f, 0.85f, 0.45f, 1.0f},  {0.25f, 0.55f, 0.95f, 1.0f}, {0.7f, 0.4f, 0.9f, 1.0f}};
    int index = 0;
    for (const Color& colour : colours) {
        // The position is left at 0, 0 because the layout group places its children; the size is
        // the cell's own.
        RectTransform& child = b.Element("Cell", 0.0f, 0.0f, 60.0f, 60.0f, &row.GetSceneObject());
        child.GetSceneObject().AddComponent<Image>().SetColor(colour);
        // The old value of index is compared, so 2 means the third cell. That is the white one, so
        // a white square in the row shows that hiding failed.
        if (index++ == 2) child.GetSceneObject().SetActive(false);
    }
}

void BuildWidgets(Builder& b) {
    b.Label("WidgetsTitle", 660.0f, 486.0f, 580.0f, 20.0f, "HUD widgets: money, multiplier, vibration, clip, timer, "
            "earnings", 18.0f, Color{0.8f, 0.85f, 0.9f, 1.0f})
        .SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle});
    auto& money = b.Root().AddComponent<GalleryMoney>();

    b.Solid("MoneyCoin", 660.0f, 514.0f, 40.0f, 40.0f, Color::White()).SetSprite(b.CoinSprite());
    // The text is left empty because the CurrencyArea on the same object fills it. The other
    // labels handed to widgets below start empty for the same reason.
    Text& counting = b.Label("Money", 710.0f, 512.0f, 170.0f, 44.0f, "", 34.0f, Color::White());
    counting.SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle});
    auto& area = counting.GetSceneObject().AddComponent<CurrencyArea>();
    // The widget must know its text before Init gives it the money to show.
    area.currencyText = &counting;
    area.Init(money.money);

    Text& multiplied = b.Label("Reward", 890.0f, 512.0f, 150.0f, 44.0f, "", 34.0f, Color::White());
    multiplied.SetAlignment({Veltra::HorizontalAlign::Right, Veltra::VerticalAlign::Middle});
    Text& coefficient = b.Label("Multiplier", 1050.0f, 512.0f, 80.0f, 44.0f, "", 34.0f, Color{1.0f, 0.85f, 0.2f, 1.0f});
    coefficient.SetEffect(Text::Effect::Outline, Color::Black(), {1.5f, 1.5f});
    auto& reward = multiplied.GetSceneObject().AddComponent<MultiplierCurrencyArea>();
    reward.currencyText = &multiplied;
    reward.multiplierText = &coefficient;
    // Bound to the same money as the plain display, with 3 as the multiplier, so the two can be
    // compared side by side.
    reward.Init(money.money, 3);

    // Loaded once, outside the loop, and shared by both switches.
    const Sprite on = b.LoadSprite("vibration_on.png");
    const Sprite off = b.LoadSprite("vibration_off.png");
    for (int i = 0; i < 2; ++i) {
        Image& face = b.Panel(i == 0 ? "VibrationOn" : "VibrationOff", 660.0f + 80.0f * static_cast<float>(i), 570.0f,
                              64.0f, 64.0f, Color{0.25f, 0.55f, 0.95f, 1.0f});
        face.SetRaycastTarget(true);
        auto& control = face.GetSceneObject().AddComponent<Veltra::Button>();
        Image& icon = b.Solid("Icon", 0.0f, 0.0f, 64.0f, 64.0f, Color::White());
        // Solid takes no parent, so the icon is made on the canvas and moved under the face, where
        // its 0, 0 means the face's corner. It covers the whole face but is no raycast target, so
        // touches still reach the button.
        icon.GetSceneObject().SetParent(&face.GetSceneObject(), false);
        auto& vibrations = face.GetSceneObject().AddComponent<VibrationsButton>();
        vibrations.button = &control;
        vibrations.icon = &icon;
        // Both pictures are set before SetIsOn, which has to choose between them.
        vibrations.on = on;
        vibrations.off = off;
        // Without a game database the switch keeps what it is shown with.
        vibrations.SetIsOn(i == 0);
    }

    Text& clip = b.Label("Clip", 830.0f, 574.0f, 110.0f, 56.0f, "", 32.0f, Color::White());
    auto& clipView = clip.GetSceneObject().AddComponent<ClipView>();
    clipView.currentClipAmountText = &clip;
    clipView.Init(money.clip);
    // 3725 is 3600 + 120 + 5: read as seconds, an hour, two minutes and five seconds, so no part
    // of the timer is zero.
    b.Label("Timer", 950.0f, 574.0f, 140.0f, 56.0f, General::Extensions::Int32Extensions::AsTimer(3725), 32.0f,
            Color::White());
    Text& earnings = b.Label("Earnings", 1100.0f, 574.0f, 130.0f, 56.0f, "", 32.0f, Color{0.3f, 0.9f, 0.45f, 1.0f});
    auto& earned = earnings.GetSceneObject().AddComponent<CurrencyArea>();
    earned.currencyText = &earnings;
    // A fixed amount with a prefix, so this display does not follow the growing money.
    earned.Init(1234, "+");

    // The confetti flies from the middle of the screen, over everything.
    RectTransform& origin = b.Element("Confetti", 640.0f, 360.0f, 0.0f, 0.0f);
    auto& confetti = origin.GetSceneObject().AddComponent<ConfettiAnimation>();
    confetti.confettiPartAmount = 80;
    confetti.minImageSize = 10;
    confetti.maxImageSize = 24;
    confetti.partTemplates = {b.LoadSprite("confetti_square.png"), b.LoadSprite("confetti_circle.png"),
                              b.LoadSprite("confetti_strip.png")};
    confetti.colors = {{0.95f, 0.35f, 0.25f, 1.0f}, {0.98f, 0.85f, 0.2f, 1.0f}, {0.3f, 0.85f, 0.45f, 1.0f},
                       {0.25f, 0.55f, 0.95f, 1.0f}, {0.7f, 0.4f, 0.9f, 1.0f}};
    // Goes on the same object as the animation, where GalleryConfetti looks for it.
    origin.GetSceneObject().AddComponent<GalleryConfetti>();
}

// A thin frame round the safe area (the whole window, unless `--notch` simulates one).
void BuildSafeAreaFrame(Builder& b) {
    RectTransform& panel = b.Element("SafeArea", 0.0f, 0.0f, 0.0f, 0.0f);
    panel.SetPivot({0.5f, 0.5f});
    // With no size or offset of its own, the panel spans just what its anchors span, and the four
    // edges below follow it.
    panel.SetSizeDelta({0.0f, 0.0f});
    panel.SetAnchoredPosition({0.0f, 0.0f});
    panel.GetSceneObject().AddComponent<SafeArea>();
    const Color frame{1.0f, 0.85f, 0.2f, 0.6f};
    // Lowest and highest anchor of the left, right, bottom and top edge, in that order.
    const Veltra::Vector2 anchors[4][2] = {{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}},
                                           {{0.0f, 0.0f}, {1.0f, 0.0f}}, {{0.0f, 1.0f}, {1.0f, 1.0f}}};
    for (const auto& edge : anchors) {
        Image& bar = b.Solid("SafeAreaEdge", 0.0f, 0.0f, 0.0f, 0.0f, frame);
        bar.GetSceneObject().SetParent(&panel.GetSceneObject(), false);
        // Element gives every object it makes a RectTransform, so the pointer is not null. The
        // anchors now refer to the panel, the new parent.
        RectTransform& rect = *bar.GetSceneObject().GetComponent<RectTransform>();
        rect.SetAnchors(edge[0], edge[1]);
        // Using the lower anchor as pivot makes the bars grow inwards: the right edge has pivot x
        // = 1 and widens to the left, the top edge has pivot y = 1 and thickens downwards.
        rect.SetPivot(edge[0]);
        rect.SetAnchoredPosition({0.0f, 0.0f});
        // Equal x values mean an upright edge: 3 units wide, with nothing added to the height its
        // anchors span. The other two are 3 high and take their width from the anchors.
        rect.SetSizeDelta(edge[0].x == edge[1].x ? Veltra::Vector2{3.0f, 0.0f} : Veltra::Vector2{0.0f, 3.0f});
    }
}

void BuildGallery(Veltra::Scene& scene) {
    Builder b(scene);
    // Made first so that the elements after it are drawn over it. Stretch replaces the fixed
    // rectangle, so windows of another shape are covered too.
    b.Solid("Backdrop", 0.0f, 0.0f, 1280.0f, 720.0f, Color{0.13f, 0.15f, 0.2f, 1.0f})
        .GetSceneObject()
        .GetComponent<RectTransform>()
        ->Stretch();
    Text& title = b.Label("Title", 0.0f, 12.0f, 1280.0f, 44.0f, "Interface gallery", 34.0f, Color::White());
    title.SetEffect(Text::Effect::Shadow, Color::Black(), {2.0f, -2.0f});
    BuildButtons(b);
    BuildImages(b);
    BuildTexts(b);
    BuildLayoutGroup(b);
    BuildWidgets(b);
    BuildSafeAreaFrame(b);
}

}  // namespace

// Nothing is built here; the function runs when the scene is loaded by name.
void UiGallery::Register(Veltra::SceneManager& scenes) { scenes.Register(SceneName, BuildGallery); }

void UiGallery::Build(Veltra::Scene& scene) { BuildGallery(scene); }

}  // namespace Ferrox
