/*
 * Builds the upgrade card and the panel that holds the cards from code. Register gives the
 * template library a builder for each; a builder adds components and children to the root it
 * receives. BuildButton also stores handles to the parts in the card's UpgradeButton and in its
 * figure rows, and those classes reach the parts through these handles, so a part left unassigned
 * is passed over without an error. The order of adding matters too: the face comes first and the
 * confirmation, which lies over the rest, last.
 */
#include "progression/UpgradeTemplates.h"

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/World.h"
#include "platform/system/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeFigureRow.h"
#include "progression/UpgradeViewController.h"
#include "widgets/CurrencyArea.h"
#include "widgets/TemplateParts.h"

namespace Ferrox {

namespace {

using Veltra::Color;
using Veltra::Image;
using Veltra::RectTransform;
using Veltra::SceneObject;
using Veltra::Vector2;

// Used for the face's first colour as well as for its Available entry, so a new card matches that
// state before any look is applied.
const Color Available{0.16f, 0.55f, 0.95f, 1.0f};
const Color NonAvailable{0.42f, 0.45f, 0.5f, 1.0f};
const Color Rewarded{0.98f, 0.68f, 0.12f, 1.0f};
const Color Gold{1.0f, 0.87f, 0.36f, 1.0f};

// The face inside the card's rim, and the height of the price, "AD" or "MAX" at the bottom.
constexpr Vector2 FaceSize{UpgradeTemplates::ButtonWidth - 12.0f, UpgradeTemplates::ButtonHeight - 12.0f};
// A fraction of the parent's height. The price and "AD" measure it on the card, "MAX" on the
// blackout, which is 12 units shorter and centred, so "MAX" sits about 4.6 units higher.
constexpr float BottomRow = 0.115f;
constexpr float FigureSize = 19.0f;

using TemplateParts::Element;
using TemplateParts::Sprite;

Veltra::Text& Label(SceneObject& parent, const char* name, Vector2 anchor, Vector2 size, float fontSize) {
    auto& text = Element(parent, name, anchor, {0.0f, 0.0f}, size).GetSceneObject().AddComponent<Veltra::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Color::White());
    // Text lies over the button's background and must not catch the press meant for it.
    text.SetRaycastTarget(false);
    text.SetEffect(Veltra::Text::Effect::Shadow, Color{0.0f, 0.0f, 0.0f, 0.5f}, {1.5f, -1.5f});
    return text;
}

Image& Panel(SceneObject& parent, const char* name, Vector2 anchor, Vector2 size, Color color) {
    Image& image = Element(parent, name, anchor, {0.0f, 0.0f}, size).GetSceneObject().AddComponent<Image>();
    image.SetSprite(Sprite("panel.png", 16.0f));
    image.SetType(Image::Type::Sliced);
    image.SetColor(color);
    // Off for the same reason as in Label: the face and the blackout cover nearly the whole card.
    image.SetRaycastTarget(false);
    return image;
}

// A figure row: the value now, the arrow and the value after, laid out by the row.
void FigureRow(SceneObject& parent, const char* name, float y, std::vector<Veltra::Handle<UpgradeFigureRow>>& rows) {
    SceneObject& object = Element(parent, name, {0.5f, y}, {0.0f, 0.0f}, {190.0f, 26.0f}).GetSceneObject();
    auto& row = object.AddComponent<UpgradeFigureRow>();
    // The parts are anchored at the row's middle because UpgradeFigureRow places them by offsets
    // from there. The text widths given here last until a figure is shown, when each text is
    // fitted; the heights stay.
    row.fromText = Label(object, "From", {0.5f, 0.5f}, {60.0f, 26.0f}, FigureSize);
    // The arrow's width is not refitted: Show reads these 16 units when it centres the group.
    Image& arrow =
        Element(object, "Arrow", {0.5f, 0.5f}, {0.0f, 0.0f}, {16.0f, 14.0f}).GetSceneObject().AddComponent<Image>();
    arrow.SetSprite(Sprite("arrow.png"));
    arrow.SetColor(Gold);
    arrow.SetRaycastTarget(false);
    row.arrow = arrow;
    row.toText = Label(object, "To", {0.5f, 0.5f}, {100.0f, 26.0f}, FigureSize);
    // Rows are filled in the order of this list, so the upper row has to be added first.
    rows.emplace_back(row);
}

// The confirmation's parts, over everything else on the card and hidden until it plays.
void Confirmation(SceneObject& root, UpgradeButton& view) {
    // White at full strength here; PlayConfirmation sets the alpha at each start.
    Image& flash = Panel(root, "Flash", {0.5f, 0.5f}, FaceSize, Color::White());
    flash.GetSceneObject().SetActive(false);
    view.flashImage = flash;
    // This place, near the icon's, is what UpgradeButton::Setup records as the start of the rise.
    Veltra::Text& gain = Label(root, "Gain", {0.5f, 0.66f}, {196.0f, 46.0f}, 36.0f);
    gain.SetColor(Gold);
    gain.SetEffect(Veltra::Text::Effect::Outline, Color{0.1f, 0.12f, 0.2f, 0.9f}, {2.0f, -2.0f});
    gain.GetSceneObject().SetActive(false);
    view.gainText = gain;
}

void BuildButton(SceneObject& root) {
    root.AddComponent<RectTransform>().SetSizeDelta({UpgradeTemplates::ButtonWidth, UpgradeTemplates::ButtonHeight});
    auto& view = root.AddComponent<UpgradeButton>();
    // The state's look is a sprite of one white panel, tinted by the background's colour.
    auto& background = root.AddComponent<Image>();
    background.SetSprite(Sprite("panel.png", 16.0f));
    background.SetType(Image::Type::Sliced);
    background.SetColor(Color::White());
    // The one graphic on the card that takes presses; those laid over it have their raycast off,
    // so a press on any of them reaches the button.
    background.SetRaycastTarget(true);
    view.backgroundImage = background;
    view.button = root.AddComponent<Veltra::Button>();
    // Both states get the same sprite, so the difference the player sees comes from the face and
    // text colours; the entries are the place to give a state artwork of its own.
    view.backgroundSpritesByUpgradeState.Set(UpgradeState::Available, Sprite("panel.png", 16.0f));
    view.backgroundSpritesByUpgradeState.Set(UpgradeState::NonAvailable, Sprite("panel.png", 16.0f));
    view.textColorsByUpgradeState.Set(UpgradeState::Available, Color::White());
    view.textColorsByUpgradeState.Set(UpgradeState::NonAvailable, Color{0.85f, 0.85f, 0.88f, 1.0f});
    // Added before the other children so that it lies behind them.
    Image& face = Panel(root, "Face", {0.5f, 0.5f}, FaceSize, Available);
    view.label = Label(root, "Name", {0.5f, 0.9f}, {180.0f, 34.0f}, 26.0f);
    Image& icon =
        Element(root, "Icon", {0.5f, 0.7f}, {0.0f, 0.0f}, {120.0f, 72.0f}).GetSceneObject().AddComponent<Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    view.iconImage = icon;

    // What the offer gives: the level, then what the next level raises.
    Veltra::Text& level = Label(root, "Level", {0.5f, 0.5f}, {170.0f, 28.0f}, 23.0f);
    level.SetColor(Gold);
    view.levelText = level;
    FigureRow(root, "Figure1", 0.395f, view.figureRows);
    FigureRow(root, "Figure2", 0.31f, view.figureRows);

    // Coin and price share this parent, so the Purchase mode shows or hides them together.
    SceneObject& purchase =
        Element(root, "Purchase", {0.5f, BottomRow}, {0.0f, 0.0f}, {170.0f, 44.0f}).GetSceneObject();
    Image& coin =
        Element(purchase, "Coin", {0.2f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f}).GetSceneObject().AddComponent<Image>();
    coin.SetSprite(Sprite("coin.png"));
    coin.SetPreserveAspect(true);
    coin.SetRaycastTarget(false);
    view.moneyIcon = coin;
    view.moneyIconSpritesByUpgradeState.Set(UpgradeState::Available, Sprite("coin.png"));
    view.moneyIconSpritesByUpgradeState.Set(UpgradeState::NonAvailable, Sprite("coin.png"));
    Veltra::Text& price = Label(purchase, "Price", {0.62f, 0.5f}, {110.0f, 40.0f}, 30.0f);
    view.priceText = price;
    // The currency area sits on the price's own object and is given the same text, so the amount
    // it writes takes the colour ChangeBackgroundImage gives priceText.
    auto& area = price.GetSceneObject().AddComponent<CurrencyArea>();
    area.currencyText = price;
    view.priceCurrencyArea = area;
    view.viewObjectsByButtonType.Set(UpgradeButtonType::Purchase, purchase);

    Image& ad = Panel(root, "Rewarded", {0.5f, BottomRow}, {120.0f, 44.0f}, Rewarded);
    // Written once here, as UpgradeButton never changes this text; the same holds for "MAX" below.
    Label(ad.GetSceneObject(), "Text", {0.5f, 0.5f}, {110.0f, 40.0f}, 28.0f).SetText("AD");
    view.viewObjectsByButtonType.Set(UpgradeButtonType::Rewarded, ad.GetSceneObject());

    // Black at 0.45 alpha dims the card and leaves its name and figures readable. It does not stop
    // presses, its raycast being off; SetClickable does that.
    Image& blackout = Panel(root, "Blackout", {0.5f, 0.5f}, FaceSize, Color{0.0f, 0.0f, 0.0f, 0.45f});
    Label(blackout.GetSceneObject(), "Max", {0.5f, BottomRow}, {170.0f, 40.0f}, 30.0f).SetText("MAX");
    view.blackoutObject = blackout.GetSceneObject();
    // The blackout is also the Max mode's view, which is how its "MAX" label comes and goes with
    // the mode.
    view.viewObjectsByButtonType.Set(UpgradeButtonType::Max, blackout.GetSceneObject());
    // The face follows the button's state: blue while it can be used, grey when not.
    view.faceImage = face;
    view.faceColorsByUpgradeState.Set(UpgradeState::Available, Available);
    view.faceColorsByUpgradeState.Set(UpgradeState::NonAvailable, NonAvailable);
    Confirmation(root, view);
}

// The panel is as wide as four cards and the three gaps between them, with the same spacing given
// to the layout group; another number of cards needs n widths and n - 1 gaps here.
void BuildPanel(SceneObject& root) {
    root.AddComponent<RectTransform>().Place(
        {0.5f, 0.0f}, {0.0f, 40.0f},
        {4.0f * UpgradeTemplates::ButtonWidth + 3.0f * UpgradeTemplates::ButtonSpacing,
         UpgradeTemplates::ButtonHeight});
    root.AddComponent<Veltra::LayoutGroup>().spacing = UpgradeTemplates::ButtonSpacing;
    // The controller gets the card by its template's name, so that name must be registered as
    // well.
    root.AddComponent<UpgradeViewController>().upgradeButtonTemplate = UpgradeTemplates::UpgradeButton;
}

}  // namespace

void UpgradeTemplates::Register(Veltra::TemplateLibrary& templates) {
    // Inside this member function UpgradeButton is the template's name held by UpgradeTemplates,
    // not the component class.
    templates.Register(UpgradeButton, [](SceneObject& root) { BuildButton(root); });
    templates.Register(UpgradePanel, [](SceneObject& root) { BuildPanel(root); });
}

}  // namespace Ferrox
