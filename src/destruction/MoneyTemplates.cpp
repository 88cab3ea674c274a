/*
 * Builds the coin and the income pop-up out of components. Register hands the library one builder
 * function per template name, and each builder fills in the root object it is given. The sizes,
 * colours and times of both are set here in code.
 */
#include "destruction/MoneyTemplates.h"

#include <memory>

#include "destruction/IncomeView.h"
#include "destruction/Money.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ferrox {

namespace {

const Veltra::Vector3 CoinSize{0.7f, 0.7f, 0.2f};
// Written over Money::timeToFreeze when the coin is built, so changing only the default in the
// component has no effect on these coins.
constexpr float CoinFallSeconds = 1.5f;
// A label of 160 x 80 canvas units is 4 x 2 world units: readable over a wall of unit cubes.
constexpr float PopupWorldUnitsPerUnit = 0.025f;
// In canvas units; a change here or to the scale above changes the label's size in the world, as
// 160 x 0.025 = 4.
const Veltra::Vector2 PopupSize{160.0f, 80.0f};
constexpr float PopupFontSize = 56.0f;

void BuildMoney(Veltra::SceneObject& root) {
    root.GetTransform().SetLocalScale(CoinSize);
    root.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    root.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(
        std::make_shared<Veltra::Material>("Money", Veltra::Color{1.0f, 0.78f, 0.15f, 1.0f}));
    root.AddComponent<Veltra::BoxCollider>();
    root.AddComponent<Veltra::Rigidbody>().SetMass(0.2f);
    root.AddComponent<Money>().timeToFreeze = CoinFallSeconds;
}

void BuildMoneyIncomeText(Veltra::SceneObject& root) {
    auto& canvas = root.AddComponent<Veltra::Canvas>();
    canvas.SetWorldSpace(PopupWorldUnitsPerUnit);
    canvas.SetSortOrder(MoneyTemplates::PopupSortOrder);
    canvas.Root().SetSizeDelta(PopupSize);

    // The label sits on a child stretched over the canvas, so it takes its area from PopupSize and
    // needs no size of its own.
    Veltra::SceneObject& value = root.GetWorld().CreateObject("Value", &root);
    value.AddComponent<Veltra::RectTransform>().Stretch();
    auto& text = value.AddComponent<Veltra::Text>();
    text.SetText("+1");
    text.SetFontSize(PopupFontSize);
    text.SetColor({1.0f, 0.86f, 0.2f, 1.0f});
    text.SetEffect(Veltra::Text::Effect::Outline, {0.25f, 0.15f, 0.0f, 1.0f}, {2.0f, 2.0f});
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    // The view gets its label here, so the text component has to exist before this line.
    root.AddComponent<IncomeView>().valueText = text;
}

}  // namespace

void MoneyTemplates::Register(Veltra::TemplateLibrary& templates) {
    // Inside this class the name Money means the template's string constant; in BuildMoney above,
    // the same name means the component.
    templates.Register(Money, BuildMoney);
    templates.Register(MoneyIncomeText, BuildMoneyIncomeText);
}

}  // namespace Ferrox
