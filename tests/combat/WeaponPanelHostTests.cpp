// The level's weapon panel host: a fresh panel each time the game state becomes Game, so a
// session always fills a new one, and none in any other state.

#include <gtest/gtest.h>

#include "combat/CombatHudTemplates.h"
#include "combat/WeaponPanelHost.h"
#include "combat/WeaponViewController.h"
#include "core/GameEventSystem.h"
#include "core/GameTemplates.h"
#include "core/mediator/MC.h"
#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {
namespace {

// The fixture supplies a scene holding the event bus and the panel host; the test drives the bus
// and checks the outcome through both the host and the mediator.
class WeaponPanelHostTest : public Veltra::Testing::EngineFixture {
protected:
    WeaponPanelHostTest() {
        // The mediator is a shared singleton, so it is reset before the bus and host exist and
        // again on teardown; otherwise a registration could leak into the next test.
        General::Mediator::MC::ResetForTesting();
        GameTemplates::Register(GetEngine().GetTemplates());
        bus_ = &MainScene().CreateObject("Events").AddComponent<GameEventSystem>();
        host_ = &MainScene().CreateObject("WeaponHud").AddComponent<Weapons::WeaponPanelHost>();
    }
    ~WeaponPanelHostTest() override { General::Mediator::MC::ResetForTesting(); }

    // Asks the mediator, not the host, so null means that no panel is registered there.
    Weapons::WeaponViewController* Registered() {
        Weapons::WeaponViewController* panel = nullptr;
        General::Mediator::MC::Instance().GetSingleComponent(this, panel, false);
        return panel;
    }

    GameEventSystem* bus_;
    Weapons::WeaponPanelHost* host_;
};

TEST_F(WeaponPanelHostTest, EachGameStateBringsAFreshPanelAndOtherStatesNone) {
    EXPECT_FALSE(host_->HasPanel());
    bus_->HandleChangeGameState(GameState::Game);
    Weapons::WeaponViewController* first = Registered();
    ASSERT_NE(first, nullptr);
    // The next raise should destroy this panel, so a handle is kept that can still be asked
    // whether its object lives.
    const Veltra::Handle<Weapons::WeaponViewController> firstHandle(first);

    bus_->HandleChangeGameState(GameState::Game);
    EXPECT_FALSE(firstHandle.IsAlive()) << "a restart gets a new panel";
    EXPECT_NE(Registered(), nullptr);

    bus_->HandleChangeGameState(GameState::MainMenu);
    EXPECT_FALSE(host_->HasPanel());
    EXPECT_EQ(Registered(), nullptr);
}

}  // namespace
}  // namespace Ferrox::Testing
