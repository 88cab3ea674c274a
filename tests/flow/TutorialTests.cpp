// The first-time hint: shown until the first touch on the aiming area, once per player,
// across launches.

#include <memory>

#include <gtest/gtest.h>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/LocalDb.h"
#include "data/db/TutorialDb.h"
#include "data/saveload/SLComponent.h"
#include "flow/GameTemplates.h"
#include "flow/Tutorial.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {
namespace {

using General::Mediator::MC;

class TutorialTest : public Veltra::Testing::EngineFixture {
protected:
    // The static state behind MC and SLComponent outlives a test, so it is cleared before the
    // first component is made.
    TutorialTest() {
        Reset();
        Launch();
    }
    // The engine goes down before the statics are cleared, so whatever its components do on the
    // way out still meets the state they ran with.
    ~TutorialTest() override {
        GetEngine().Shutdown();
        Reset();
    }

    static void Reset() {
        MC::ResetForTesting();
        General::SLComponent::ResetForTesting();
    }

    // A new run: the bus, the database loaded from the data folder, and a teaching level.
    void Launch() {
        Tutorial::RegisterTextTemplate(GetEngine().GetTemplates());
        bus_ = &MainScene().CreateObject("Events").AddComponent<GameEventSystem>();
        LocalDb& db = MainScene().CreateObject("Db").AddComponent<LocalDb>();
        db.InitData();
        // Taken again at each launch, so after Relaunch the tests look at the record that was
        // loaded and not at the one the old run changed.
        record_ = db.ProjectData().tutorialDb;
        canvas_ = &MainScene().CreateObject("Canvas");
        canvas_->AddComponent<Veltra::Canvas>();
        tutorial_ = &MainScene().CreateObject("Tutorial").AddComponent<Tutorial>();
        // Must be set before Setup is called, since the hint is made as a child of this canvas.
        tutorial_->canvasTransform = canvas_;
    }
    // The pause is sent while the old run still holds its records, which gives it the chance to
    // save them. The restart and the reset then drop all that was in memory, so the next launch
    // knows only what the file says.
    void Relaunch() {
        GetEngine().SendApplicationPause(true);
        Restart();
        Reset();
        Launch();
    }

    // The raw pointers are to objects of the current scene and Launch replaces them all. A copy
    // taken before Relaunch must not be used after it.
    GameEventSystem* bus_ = nullptr;
    std::shared_ptr<TutorialDb> record_;
    Veltra::SceneObject* canvas_ = nullptr;
    Tutorial* tutorial_ = nullptr;
};

// Thirty frames without a touch leave the hint up, so time alone doesn't end it. The touch then
// takes away the text, the handler on the bus and the child of the canvas, and marks the record as
// completed.
TEST_F(TutorialTest, TheHintStaysUntilTheFirstTouchAndIsGoneForGood) {
    tutorial_->Setup();
    ASSERT_TRUE(tutorial_->IsShown());
    EXPECT_EQ(tutorial_->TutorialText()->Parent(), canvas_);
    Step(30);
    EXPECT_TRUE(tutorial_->IsShown());

    bus_->HandleCrosshairInputStart();
    // A frame passes before the checks, so that the removal of the hint's object has taken effect
    // when the children are counted.
    Step();
    EXPECT_FALSE(tutorial_->IsShown());
    EXPECT_TRUE(record_->isTutorialCompleted);
    EXPECT_EQ(bus_->CrosshairInputStartCallback().Count(), 0u);
    EXPECT_EQ(canvas_->ChildCount(), 0u);
}

// Each further Setup stands for a level restart. A second text would lie over the first, and a
// second handler would answer the same touch twice.
TEST_F(TutorialTest, RestartsBeforeTheFirstTouchKeepOneHintAndOneHandler) {
    tutorial_->Setup();
    tutorial_->Setup();
    tutorial_->Setup();
    EXPECT_EQ(canvas_->ChildCount(), 1u);
    EXPECT_EQ(bus_->CrosshairInputStartCallback().Count(), 1u);
}

TEST_F(TutorialTest, TheHintFadesInAndPulses) {
    tutorial_->Setup();
    auto* rect = tutorial_->TutorialText()->GetComponent<Veltra::RectTransform>();
    // By frame 30 the scale has reached PulseScale. Another 36 frames, 66 in all, cover the hold
    // and the way back to 1. The margin of 0.02 allows for the frame not falling exactly on the
    // peak.
    Step(30);  // the top of the first pulse
    EXPECT_NEAR(rect->Scale().x, Tutorial::PulseScale, 0.02f);
    Step(36);  // held, then back
    EXPECT_NEAR(rect->Scale().x, 1.0f, 0.02f);
}

// In the second launch the loaded flag is already true, so Setup neither shows the text nor adds a
// handler.
TEST_F(TutorialTest, ShownOnceAcrossLaunches) {
    tutorial_->Setup();
    bus_->HandleCrosshairInputStart();
    Relaunch();
    EXPECT_TRUE(record_->isTutorialCompleted);
    tutorial_->Setup();
    EXPECT_FALSE(tutorial_->IsShown());
    EXPECT_EQ(bus_->CrosshairInputStartCallback().Count(), 0u);
}

// The pause in Relaunch saves a record whose flag is still false. Having seen the hint doesn't
// count as completing it; only the touch does.
TEST_F(TutorialTest, AnUnfinishedHintComesBackAtTheNextLaunch) {
    tutorial_->Setup();
    Relaunch();
    tutorial_->Setup();
    EXPECT_TRUE(tutorial_->IsShown());
}

}  // namespace
}  // namespace Ferrox::Testing
