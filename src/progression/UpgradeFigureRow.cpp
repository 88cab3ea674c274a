/*
 * Lays a figure out on its row at the moment it is shown. Show fits both texts, adds up their
 * widths, the arrow and the gaps, and centres the group; a single value goes through ShowAlone.
 * Both set which parts are active, so one row can switch between the two forms.
 */
#include "progression/UpgradeFigureRow.h"

#include <string>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ferrox {

namespace {

// Sets the text and fits its rectangle to it; the width.
float Fit(Veltra::Text& text, std::string value) {
    text.SetText(std::move(value));
    const float width = text.MeasureAt(text.FontSize(), 0.0f).x;
    // The rectangle is 2 units wider than the text, but the bare width is returned, so this margin
    // does not widen the gaps.
    if (auto* rect = text.GetSceneObject().GetComponent<Veltra::RectTransform>())
        rect->SetSizeDelta({width + 2.0f, rect->SizeDelta().y});
    return width;
}

void PlaceAt(Veltra::Component& part, float x) {
    if (auto* rect = part.GetSceneObject().GetComponent<Veltra::RectTransform>())
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

void UpgradeFigureRow::Show(const UpgradeFigure& figure) {
    GetSceneObject().SetActive(true);
    Veltra::Text* from = fromText.Get();
    Veltra::Image* mark = arrow.Get();
    Veltra::Text* to = toText.Get();
    // A row lacking one of its parts also falls back to the first value alone.
    if (figure.to.empty() || !from || !mark || !to) return ShowAlone(figure);
    mark->GetSceneObject().SetActive(true);
    to->GetSceneObject().SetActive(true);
    const float fromWidth = Fit(*from, figure.from);
    const float toWidth = Fit(*to, figure.to + " " + figure.unit);
    auto* arrowRect = mark->GetSceneObject().GetComponent<Veltra::RectTransform>();
    const float arrowWidth = arrowRect ? arrowRect->SizeDelta().x : 0.0f;
    // Widths of 30, 16 and 80 with spacing 6 make 138, so left is -69 and the centres fall at -54,
    // -25 and 29.
    const float left = -(fromWidth + arrowWidth + toWidth + 2.0f * spacing) / 2.0f;
    PlaceAt(*from, left + fromWidth / 2.0f);
    PlaceAt(*mark, left + fromWidth + spacing + arrowWidth / 2.0f);
    PlaceAt(*to, -left - toWidth / 2.0f);
}

void UpgradeFigureRow::ShowAlone(const UpgradeFigure& figure) {
    if (Veltra::Image* mark = arrow.Get()) mark->GetSceneObject().SetActive(false);
    if (Veltra::Text* to = toText.Get()) to->GetSceneObject().SetActive(false);
    Veltra::Text* from = fromText.Get();
    if (!from) return;
    Fit(*from, figure.from + " " + figure.unit);
    PlaceAt(*from, 0.0f);
}

void UpgradeFigureRow::Hide() { GetSceneObject().SetActive(false); }

}  // namespace Ferrox
