/*
 * Builds the whole overlay in code: a root canvas, a shade stretched over it, a card inside the
 * shade and two labels inside the card. Build returns the canvas still disabled, and the caller
 * shows or hides everything through that one component. The scene creates the objects, so nothing
 * here has to be kept or freed.
 */
#include "services/NoInternetOverlay.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ferrox {
namespace {

// The object is parented before it gets its rect, and the returned rect leads back to the object
// through GetSceneObject, so callers can add more components.
Veltra::RectTransform& Element(Veltra::Scene& scene, const char* name, Veltra::SceneObject& parent) {
    Veltra::SceneObject& object = scene.CreateObject(name);
    object.SetParent(&parent, false);
    return object.AddComponent<Veltra::RectTransform>();
}

void AddLabel(Veltra::Scene& scene, const char* name, Veltra::SceneObject& parent, std::string_view text, float y,
              float size) {
    Veltra::RectTransform& rect = Element(scene, name, parent);
    // The box is 1.6 times the font size high: a 44 unit title gets 70.4 units, a 24 unit message
    // 38.4.
    rect.Place({0.5f, 0.5f}, {0.0f, y}, {900.0f, size * 1.6f});
    Veltra::Text& label = rect.GetSceneObject().AddComponent<Veltra::Text>();
    label.SetText(std::string(text));
    label.SetFontSize(size);
    label.SetColor(Veltra::Color::White());
    label.SetRaycastTarget(false);
}

}  // namespace

Veltra::Canvas& NoInternetOverlay::Build(Veltra::Scene& scene) {
    Veltra::SceneObject& root = scene.CreateObject("NoInternetOverlay");
    Veltra::Canvas& canvas = root.AddComponent<Veltra::Canvas>();
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortOrder(SortOrder);
    // Disabled before any child exists, so the overlay does not show until someone enables the
    // canvas.
    canvas.SetEnabled(false);

    // The shade is the one raycast target: it covers the screen, so nothing beneath gets a touch.
    Veltra::RectTransform& shade = Element(scene, "Shade", root);
    shade.Stretch();
    shade.GetSceneObject().AddComponent<Veltra::Image>().SetColor(Veltra::Color{0.02f, 0.03f, 0.06f, 0.85f});

    Veltra::RectTransform& card = Element(scene, "Card", shade.GetSceneObject());
    card.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 220.0f});
    Veltra::Image& face = card.GetSceneObject().AddComponent<Veltra::Image>();
    face.SetColor(Veltra::Color{0.16f, 0.19f, 0.27f, 1.0f});
    // The card and its labels give up touches so that the shade behind them remains the one
    // target.
    face.SetRaycastTarget(false);
    AddLabel(scene, "Title", card.GetSceneObject(), Title, 40.0f, 44.0f);
    AddLabel(scene, "Message", card.GetSceneObject(), Message, -40.0f, 24.0f);
    return canvas;
}

}  // namespace Ferrox
