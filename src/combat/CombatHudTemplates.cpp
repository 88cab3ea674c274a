/*
 * Builds the weapon button, the weapon panel and the crosshair canvas out of interface components,
 * as templates that a library runs on demand. Register reads the picture lists once and shares
 * them with the button and panel builders, which load sprites from them only when they run. Each
 * builder adds components to the root it is given and hands them to a controller or view on that
 * same root, which works through those fields.
 */
#include "combat/CombatHudTemplates.h"

#include <memory>
#include <string>

#include "combat/CrosshairController.h"
#include "combat/WeaponPanelSprites.h"
#include "combat/WeaponViewButton.h"
#include "combat/WeaponViewController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/World.h"
#include "platform/system/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchArea.h"
#include "widgets/TemplateParts.h"

namespace Ferrox::Weapons {

namespace {

using Veltra::Color;
using Veltra::Image;
using Veltra::RectTransform;
using Veltra::SceneObject;
using Veltra::Vector2;

constexpr float ButtonSide = 120.0f;
constexpr float ButtonSpacing = 16.0f;

using TemplateParts::Element;

// Raycasts are off so that a picture lying over a button or the touch area does not take the touch
// meant for it. A caller that needs the picture to fill its rectangle exactly has to switch the
// kept aspect off again.
Image& Picture(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    Image& image = Element(parent, name, anchor, position, size).GetSceneObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

void BuildButton(SceneObject& root, const std::shared_ptr<const WeaponPanelSprites>& files) {
    root.AddComponent<RectTransform>().SetSizeDelta({ButtonSide, ButtonSide});
    auto& view = root.AddComponent<WeaponViewButton>();
    auto& face = root.AddComponent<Image>();
    // The face is the button's only raycast target: the pictures and the label above it all let
    // touches through.
    face.SetRaycastTarget(true);
    view.backgroundImage = face;
    view.button = root.AddComponent<Veltra::Button>();
    view.backgroundSpritesByWeaponState = WeaponPanelSprites::Load(files->faces);
    view.ammoSpritesByWeaponState = WeaponPanelSprites::Load(files->ammo);
    // Anchors are fractions of the button, measured from its lower left: 0.62 of 120 puts the
    // icon's anchor 74.4 units up, above the ammunition mark and label at 24 and the bar at 6.
    view.icon = Picture(root, "Icon", {0.5f, 0.62f}, {0.0f, 0.0f}, {92.0f, 62.0f});
    Image& selected = Picture(root, "Selected", {0.5f, 0.5f}, {0.0f, 0.0f}, {ButtonSide, ButtonSide});
    view.selectedWeapon = selected;
    // The frame is handed over twice, as an image and as the object that belongs to the Selected
    // state.
    view.viewObjectsByWeaponState[WeaponState::Selected] = selected.GetSceneObject();
    view.ammoImage = Picture(root, "AmmoMark", {0.28f, 0.2f}, {0.0f, 0.0f}, {14.0f, 22.0f});
    auto& label = Element(root, "AmmoText", {0.62f, 0.2f}, {0.0f, 0.0f}, {64.0f, 26.0f})
                      .GetSceneObject()
                      .AddComponent<Veltra::Text>();
    label.SetFontSize(22.0f);
    label.SetColor(Color::White());
    label.SetRaycastTarget(false);
    label.SetEffect(Veltra::Text::Effect::Shadow, Color{0.0f, 0.0f, 0.0f, 0.6f}, {1.5f, -1.5f});
    view.ammoText = label;
    Image& bar = Picture(root, "Spent", {0.5f, 0.05f}, {0.0f, 0.0f}, {96.0f, 6.0f});
    // Undoes what Picture set, since the bar has to take the full 96 x 6 rectangle whatever the
    // shape of its sprite.
    bar.SetPreserveAspect(false);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetColor(Color{1.0f, 0.45f, 0.2f, 1.0f});
    view.progressBar = bar;
}

void BuildPanel(SceneObject& root, const std::shared_ptr<const WeaponPanelSprites>& files) {
    // Room for three buttons and the two gaps between them: 3 * 120 + 2 * 16 = 392 units. A fourth
    // button needs a wider panel.
    root.AddComponent<RectTransform>().Place({0.5f, 0.0f}, {0.0f, 24.0f},
                                             {3.0f * ButtonSide + 2.0f * ButtonSpacing, ButtonSide});
    auto& layout = root.AddComponent<Veltra::LayoutGroup>();
    layout.spacing = ButtonSpacing;
    auto& panel = root.AddComponent<WeaponViewController>();
    // The panel gets the button template's name, not a button, so both templates have to be
    // registered in the library the controller draws from.
    panel.weaponViewButtonTemplate = CombatHudTemplates::WeaponViewButton;
    panel.weaponSpritesByTypesData = WeaponPanelSprites::Load(files->icons);
    panel.selectedWeaponSprites = WeaponPanelSprites::Load(files->selected);
    panel.nonActiveWeaponSpritesByTypesData = WeaponPanelSprites::Load(files->greyed);
}

void BuildCrosshair(SceneObject& root) {
    auto& canvas = root.AddComponent<Veltra::Canvas>();
    canvas.SetReferenceResolution({CombatHudTemplates::ReferenceWidth, CombatHudTemplates::ReferenceHeight});
    // Halfway between matching the width and matching the height, so neither side alone decides
    // the scale.
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortOrder(CombatHudTemplates::CrosshairSortOrder);
    SceneObject& area = root.GetWorld().CreateObject("TouchArea", &root);
    area.AddComponent<RectTransform>().Stretch();
    // Invisible, but it catches the fingers.
    area.AddComponent<Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& touch = area.AddComponent<Veltra::TouchArea>();
    // Anchored to the lower left corner, so the position is in reference units: 1280 * 0.62 =
    // 793.6 across and 720 * 0.55 = 396 up, a little right of and above the centre at 640, 360.
    Image& mark = Picture(root, "Crosshair", {0.0f, 0.0f},
                          {CombatHudTemplates::ReferenceWidth * 0.62f, CombatHudTemplates::ReferenceHeight * 0.55f},
                          {56.0f, 56.0f});
    mark.SetSprite(
        Veltra::Engine::Current().GetInterface().LoadSprite(Veltra::Resources::Folder() / "ui" / "crosshair.png"));
    auto& controller = root.AddComponent<CrosshairController>();
    controller.canvas = canvas;
    controller.crosshairRect = mark.GetSceneObject().GetComponent<RectTransform>();
    controller.touchArea = touch;
}

}  // namespace

void CombatHudTemplates::Register(Veltra::TemplateLibrary& templates) {
    // Read once; the pictures are packed when a template is first made, into that engine's atlas.
    auto files = std::make_shared<const WeaponPanelSprites>(WeaponPanelSprites::Shipped());
    // The builders run after Register has returned, so each captures its own shared pointer to
    // keep the lists alive.
    templates.Register(WeaponViewButton, [files](SceneObject& root) { BuildButton(root, files); });
    templates.Register(WeaponPanel, [files](SceneObject& root) { BuildPanel(root, files); });
    templates.Register(CrosshairCanvas, [](SceneObject& root) { BuildCrosshair(root); });
}

}  // namespace Ferrox::Weapons
