// The layers the game's canvases are drawn in: a hole's "+N" pop-up over the screens (so
// the weapon panel never hides it) and under what covers the whole game.

#include <gtest/gtest.h>

#include "combat/CombatHudTemplates.h"
#include "destruction/MoneyTemplates.h"
#include "flow/FirstScene.h"
#include "platform/ads/AdOverlay.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/ui/Canvas.h"
#include "services/NoInternetOverlay.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {
namespace {

class PopupLayerTest : public Veltra::Testing::EngineFixture {};

TEST_F(PopupLayerTest, AMoneyPopupIsDrawnOverTheScreensAndUnderWhatCoversTheGame) {
    MoneyTemplates::Register(GetEngine().GetTemplates());
    MainScene();
    Veltra::SceneObject* popup = GetEngine().GetTemplates().Instantiate(MoneyTemplates::MoneyIncomeText);
    ASSERT_NE(popup, nullptr);
    const auto* canvas = popup->GetComponent<Veltra::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), Veltra::Canvas::RenderMode::WorldSpace);
    EXPECT_GT(canvas->SortOrder(), FirstScene::OverlaySortOrder) << "the weapon panel is on the overlay";
    EXPECT_GT(canvas->SortOrder(), Weapons::CombatHudTemplates::CrosshairSortOrder);
    EXPECT_LT(canvas->SortOrder(), NoInternetOverlay::SortOrder);
    EXPECT_LT(canvas->SortOrder(), Veltra::AdOverlay::BannerSortOrder);
    EXPECT_LT(canvas->SortOrder(), Veltra::AdOverlay::FullScreenSortOrder);
}

}  // namespace
}  // namespace Ferrox::Testing
