/*
 * Registers a recipe for a small banner that the template library can run on a root object it
 * supplies. The recipe turns the root itself into the card and hangs two lines of text below it.
 * Neither the card nor its text is a raycast target, so the banner does not take touches from the
 * menu under it.
 */
#include "services/NoInternetWindow.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ferrox {
namespace {

// The line is created as a child in the card's own world. Its box is 1.5 times the font size high,
// 45 units for size 30.
void AddLine(Veltra::SceneObject& card, const char* name, std::string_view text, float y, float size) {
    Veltra::SceneObject& object = card.GetWorld().CreateObject(name, &card);
    auto& rect = object.AddComponent<Veltra::RectTransform>();
    rect.Place({0.5f, 0.5f}, {0.0f, y}, {560.0f, size * 1.5f});
    auto& label = object.AddComponent<Veltra::Text>();
    label.SetText(std::string(text));
    label.SetFontSize(size);
    label.SetColor(Veltra::Color::White());
    label.SetRaycastTarget(false);
}

}  // namespace

void NoInternetWindow::Register(Veltra::TemplateLibrary& templates) {
    // The recipe captures nothing and uses static texts, so it can run long after Register has
    // returned.
    templates.Register(TemplateName, [](Veltra::SceneObject& root) {
        auto& rect = root.AddComponent<Veltra::RectTransform>();
        // Anchored to the middle of the top edge; the negative y moves the card down from there.
        rect.Place({0.5f, 1.0f}, {0.0f, -90.0f}, {600.0f, 110.0f});
        auto& face = root.AddComponent<Veltra::Image>();
        face.SetColor(Veltra::Color{0.55f, 0.16f, 0.14f, 0.95f});
        face.SetRaycastTarget(false);
        AddLine(root, "Title", Title, 18.0f, 30.0f);
        AddLine(root, "Message", Message, -22.0f, 20.0f);
    });
}

}  // namespace Ferrox
