// Scoped subscriptions to engine signals: they last as long as their holder, and one whose
// signal's owner went first ends without touching it.

#include "core/SignalSubscription.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {
namespace {

using General::ScopedSubscription;

class SignalSubscriptionTest : public Veltra::Testing::EngineFixture {
protected:
    SignalSubscriptionTest() : button(&MainScene().CreateObject("Button").AddComponent<Veltra::Button>()) {}

    // The listener writes to this fixture's count. The caller must keep the returned subscription,
    // since dropping it ends the subscription at once.
    ScopedSubscription CountClicks() {
        return General::SubscribeScoped(button, &Veltra::Button::Click, [this] { ++clicks; });
    }
    void Click() {
        // A dead handle gives null here, so a click after the button's destruction is skipped.
        if (Veltra::Button* control = button.Get()) control->Click().Notify();
    }

    Veltra::Handle<Veltra::Button> button;
    int clicks = 0;
};

TEST_F(SignalSubscriptionTest, ClicksReachTheListenerUntilItsSubscriptionEnds) {
    {
        const ScopedSubscription subscription = CountClicks();
        Click();
        EXPECT_EQ(clicks, 1);
    }
    Click();
    EXPECT_EQ(clicks, 1);
    // The signal's own list must be empty too; an unchanged click count alone would not show that
    // the listener was removed.
    EXPECT_EQ(button->Click().Count(), 0u);
}

TEST_F(SignalSubscriptionTest, EndingItAfterTheButtonIsGoneTouchesNothing) {
    ScopedSubscription subscription = CountClicks();
    Veltra::Object::Destroy(button->GetSceneObject());
    // Destroy takes effect at the end of the frame, so the handle is dead only after this step.
    Step();
    ASSERT_FALSE(button.IsAlive());
    // The sanitizer reports any touch of the freed button.
    subscription.Reset();
    EXPECT_FALSE(subscription.Active());
}

TEST_F(SignalSubscriptionTest, AButtonThatIsGoneIsNotSubscribedTo) {
    Veltra::Object::Destroy(button->GetSceneObject());
    Step();
    // The handle no longer leads to a button, so the result is an inactive subscription.
    EXPECT_FALSE(CountClicks().Active());
}

TEST_F(SignalSubscriptionTest, ASignalTakenByReferenceIsLeftWhenTheHolderGoes) {
    Veltra::Signal<int> signal;
    int total = 0;
    {
        const ScopedSubscription subscription =
            General::SubscribeScoped(signal, [&total](int value) { total += value; });
        signal.Notify(2);
    }
    // The 2 arrived while subscribed; this 5 comes after the scope closed, so the total stays 2
    // and not 7.
    signal.Notify(5);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(signal.Count(), 0u);
}

}  // namespace
}  // namespace Ferrox::Testing
