// The manager's side of a tween's life: counting, killing, making and killing
// from inside callbacks, stale handles, and calls that are refused.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TweenTestSupport.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using Testing::LogCapture;
using Testing::TweenedFloat;

// The sequence takes b and c over, so the count is a plus one sequence. After one second a has
// ended, but the sequence plays its two tweens one after the other for two seconds and is only
// halfway.
TEST(TweenManagerTest, CountsTweensAndSequencesAndASequenceWithItsContentAsOne) {
    TweenManager tweens;
    TweenedFloat a, b, c;
    a.To(tweens, 1, 1.0f);
    tweens.NewSequence().Append(b.To(tweens, 1, 1.0f)).Append(c.To(tweens, 1, 1.0f));
    EXPECT_EQ(tweens.Count(), 2u);

    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(tweens.Count(), 1u);
}

// Killing leaves the value where it was: 0.75 is what the default easing gives at half time. The
// further second of updates would carry a surviving tween to 1 and run its completion callback.
TEST(TweenManagerTest, KillAllStopsEverythingWithoutCallbacks) {
    TweenManager tweens;
    TweenedFloat a, b;
    int completions = 0;
    const TweenHandle tween = a.To(tweens, 1, 1.0f).OnComplete([&] { ++completions; });
    b.To(tweens, 1, 1.0f).OnComplete([&] { ++completions; });
    tweens.Update(0.5f, 0.5f);

    tweens.KillAll();
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(tweens.Count(), 0u);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(a.value, 0.75f);
}

// The second tween is made while the manager is in the middle of an update of 0.5 seconds. If that
// same update also advanced it, the setter would have been called at once and the next update
// would bring the value to 1 instead of 0.5.
TEST(TweenManagerTest, ATweenMadeInsideACallbackFirstMovesInTheNextUpdate) {
    TweenManager tweens;
    TweenedFloat first, second;
    first.To(tweens, 1, 0.5f).OnComplete([&] { second.To(tweens, 1, 1.0f).SetEase(Ease::Linear); });

    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(second.writes, 0);
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(second.value, 0.5f);
}

TEST(TweenManagerTest, CallbacksMayKillOtherTweensAndEverything) {
    TweenManager tweens;
    TweenedFloat a, b, c;
    // Captured by reference and filled in only after a's callback is set, so the callback sees b's
    // handle by the time it runs. Tweens update in the order they were made, which is why a can
    // kill b before b has written anything.
    TweenHandle later;
    a.To(tweens, 1, 1.0f).OnUpdate([&] { later.Kill(); });
    later = b.To(tweens, 1, 1.0f);
    c.To(tweens, 1, 0.5f).OnComplete([&] { tweens.KillAll(); });

    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(b.writes, 0) << "killed before its turn in the same update";
    EXPECT_EQ(tweens.Count(), 2u);
    // This brings c to its full 0.5 seconds, and its completion callback kills everything,
    // including a, which is only halfway, and c itself, whose callback is still running.
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST(TweenManagerTest, AHandleOutlivingItsManagerNamesNothing) {
    TweenHandle tween;
    Sequence sequence;
    TweenedFloat number;
    {
        TweenManager tweens;
        tween = number.To(tweens, 1, 1.0f);
        sequence = tweens.NewSequence();
    }
    // A second manager is alive while the old handles are used, so a call that wrongly found its
    // way to a live manager would show up in its count. Complete must not write the end value
    // either, hence the check on writes.
    TweenManager next;
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    tween.Kill();
    sequence.AppendInterval(1.0f);
    EXPECT_EQ(number.writes, 0);
    EXPECT_EQ(next.Count(), 0u);
}

// An ended tween's memory goes to the next one made: the old handle must not steer the
// new tween, and the new one must start from nothing of the old one's settings.
TEST(TweenManagerTest, AHandleOfAnEndedTweenNeverReachesTheTweenMadeInItsPlace) {
    TweenManager tweens;
    TweenedFloat first, second;
    int oldCompletions = 0;
    // The loops, delay and callback are there to be noticed if they leak. With this delay and
    // three loops, the new tween would be only halfway through its first loop after 0.5 seconds
    // and still active.
    const TweenHandle old = first.To(tweens, 1, 0.5f).SetLoops(3).SetDelay(0.25f).OnComplete([&] { ++oldCompletions; });
    Sequence oldSequence = tweens.NewSequence().AppendInterval(2.0f).SetLoops(TweenHandle::InfiniteLoops);
    old.Kill();
    oldSequence.Kill();
    tweens.Update(0.1f, 0.1f);

    const TweenHandle made = second.To(tweens, 1, 0.5f);
    int laps = 0;
    const Sequence sequence = tweens.NewSequence().AppendCallback([&] { ++laps; });
    // The old handles are used only after the new tween and sequence exist, since that is when a
    // stale handle could hit the wrong one. A Kill that got through would end the new tween, and
    // an interval that got through would keep the new sequence running past the next update.
    old.Kill();
    old.Complete();
    oldSequence.AppendInterval(5.0f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(made.IsActive());
    EXPECT_TRUE(sequence.IsActive());

    // The new tween needs exactly this half second. The new sequence holds nothing but a callback,
    // so it runs one lap and ends in the same update.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(second.value, 1.0f) << "no delay or loops of the killed tween";
    EXPECT_FALSE(made.IsActive());
    EXPECT_EQ(laps, 1);
    EXPECT_FALSE(sequence.IsActive()) << "not the killed sequence's length or endless loops";
    EXPECT_EQ(first.writes, 0);
    EXPECT_EQ(oldCompletions, 0);
}

TEST(TweenManagerTest, UpdateFromInsideACallbackIsRefused) {
    TweenManager tweens;
    TweenedFloat number;
    LogCapture log;
    // The nested call asks for 0.5 seconds more, from a callback that would then run again inside
    // itself. The value of 0.25 shows that only the outer update moved the tween.
    number.To(tweens, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { tweens.Update(0.5f, 0.5f); });

    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(number.value, 0.25f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Tween: Update called from inside a tween callback; ignored.")) << log;
}

// ---- Refused calls: each logs what went wrong and leaves things as they were

struct MisuseCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits only, as GoogleTest requires.
    const char* name;
    // Runs against a fresh manager and an untouched number, and may hold expectations of its own
    // about the state the refused call leaves behind.
    std::function<void(TweenManager&, TweenedFloat&)> misuse;
    // The whole text of the one warning expected, compared word for word, so a change to a message
    // in the manager has to be repeated here.
    const char* warning;
};

class TweenMisuseTest : public ::testing::TestWithParam<MisuseCase> {};

// ElementsAre with a single entry demands exactly one warning. A misuse that logs twice, or sets
// off a second complaint from a later call, fails as well.
TEST_P(TweenMisuseTest, IsLoggedAndIgnored) {
    TweenManager tweens;
    TweenedFloat number;
    LogCapture log;
    GetParam().misuse(tweens, number);
    EXPECT_THAT(log.Messages(LogType::Warning), ::testing::ElementsAre(GetParam().warning)) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TweenMisuseTest,
    ::testing::Values(
        MisuseCase{"AppendToAPlayingSequence",
                   [](TweenManager& tweens, TweenedFloat& number) {
                       const Sequence sequence = tweens.NewSequence().AppendInterval(1.0f);
                       // Any update counts as the start of play; 0.1 seconds is enough to close
                       // the sequence to additions. The refused tween is not lost: it stays with
                       // the manager as a tween of its own, giving a count of 2.
                       tweens.Update(0.1f, 0.1f);
                       sequence.Append(number.To(tweens, 1, 1.0f));
                       EXPECT_EQ(tweens.Count(), 2u) << "the tween plays on its own instead";
                   },
                   "Sequence: Append on a sequence that is already playing; nothing is added. Build a sequence in "
                   "the frame it is made."},
        MisuseCase{"AppendATweenThatAlreadyRan",
                   [](TweenManager& tweens, TweenedFloat& number) {
                       const TweenHandle tween = number.To(tweens, 1, 1.0f);
                       tweens.Update(0.1f, 0.1f);
                       tweens.NewSequence().Append(tween);
                   },
                   "Sequence: Append of a tween that is already playing on its own; nothing is added. Add tweens "
                   "in the frame they are made."},
        MisuseCase{"AppendATweenTwice",
                   [](TweenManager& tweens, TweenedFloat& number) {
                       const TweenHandle tween = number.To(tweens, 1, 1.0f);
                       tweens.NewSequence().Append(tween);
                       // The second sequence is a different one, so belonging to any sequence is
                       // enough to be refused. The warning names Join because that is the call
                       // refused here; the Append before it was fine.
                       tweens.NewSequence().Join(tween);
                   },
                   "Sequence: Join of a tween that is already in a sequence; nothing is added."},
        MisuseCase{"AppendASequenceIntoItself",
                   [](TweenManager& tweens, TweenedFloat&) {
                       const Sequence outer = tweens.NewSequence();
                       const Sequence inner = tweens.NewSequence();
                       outer.Append(inner);
                       // Neither call names the same sequence twice: outer already holds inner, so
                       // adding outer to inner would close a circle. The check therefore has to
                       // look through what a sequence contains, not just compare the two handles.
                       inner.Append(outer);
                   },
                   "Sequence: Append of a sequence into itself; nothing is added."},
        MisuseCase{"AppendAnEndlessTween",
                   [](TweenManager& tweens, TweenedFloat& number) {
                       const TweenHandle tween = number.To(tweens, 1, 1.0f).SetLoops(TweenHandle::InfiniteLoops);
                       const Sequence sequence = tweens.NewSequence().Append(tween);
                       // Five seconds are far more than the single one-second pass left to the
                       // tween, so a sequence still active here would mean the endless loops were
                       // kept.
                       tweens.Update(5.0f, 5.0f);
                       EXPECT_FALSE(sequence.IsActive()) << "it played once";
                   },
                   "Sequence: Append of a tween that loops for ever; the sequence would never end, so it plays "
                   "once."},
        MisuseCase{"KillATweenInsideASequence",
                   [](TweenManager& tweens, TweenedFloat& number) {
                       const TweenHandle tween = number.To(tweens, 1, 1.0f);
                       tweens.NewSequence().Append(tween);
                       // The sequence owns the timing of what it contains, so the tween's own
                       // handle can no longer end it, and it stays active after the call.
                       tween.Kill();
                       EXPECT_TRUE(tween.IsActive());
                   },
                   "Tween: Kill on a tween inside a sequence is ignored; call it on the sequence instead."},
        MisuseCase{"EaseASequence",
                   [](TweenManager& tweens, TweenedFloat&) {
                       // Kept as a plain TweenHandle, the sequence offers the settings of a single
                       // tween too, so the refusal has to happen when the call is made.
                       const TweenHandle sequence = tweens.NewSequence();
                       sequence.SetEase(Ease::Linear);
                   },
                   "Tween: SetEase on a sequence is ignored; a sequence plays its time evenly, so ease the tweens "
                   "inside it."},
        MisuseCase{"DelayAPlayingTween",
                   [](TweenManager& tweens, TweenedFloat& number) {
                       const TweenHandle tween = number.To(tweens, 1, 1.0f);
                       tweens.Update(0.1f, 0.1f);
                       tween.SetDelay(1.0f);
                   },
                   "Tween: SetDelay on a tween that is already playing is ignored; set the delay in the frame the "
                   "tween is made."},
        MisuseCase{"ZeroLoops",
                   [](TweenManager& tweens, TweenedFloat& number) { number.To(tweens, 1, 1.0f).SetLoops(0); },
                   "Tween: 0 loops is not a count a tween can play; it plays once."},
        MisuseCase{"NegativeDuration",
                   [](TweenManager& tweens, TweenedFloat& number) {
                       number.To(tweens, 7, -1.0f);
                       // An update of zero seconds is enough: with a duration of 0 the tween is
                       // over as soon as it first runs, and it still writes its end value of 7
                       // before it goes.
                       tweens.Update(0.0f, 0.0f);
                       EXPECT_EQ(number.value, 7.0f) << "a tween of no length ends on its first update";
                   },
                   "Tween: a duration of -1 seconds is not one a tween can have; it takes 0."},
        MisuseCase{"FloatWithoutSetter",
                   [](TweenManager& tweens, TweenedFloat&) {
                       const TweenHandle tween = tweens.Float([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
                       EXPECT_FALSE(tween.IsActive());
                       // The handle of a tween that was never made can still be chained on. These
                       // calls must do nothing and stay silent, as a second warning would fail the
                       // test.
                       tween.SetEase(Ease::Linear).Complete();
                   },
                   "Tween: Float needs both a getter and a setter; no tween is made."}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- Through the engine

class EngineTweensTest : public Testing::EngineFixture {};

// Tween::Float takes no manager, so the count shows that it went to the current engine's one, and
// Step shows that the engine's frame updates it. The tween writes into a local variable, so it is
// killed before that variable goes out of scope.
TEST_F(EngineTweensTest, GameCodeReachesTheEnginesTweensAndTheFrameRunsThem) {
    float value = 0.0f;
    const TweenHandle tween = Tween::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_EQ(Engine::Current().GetTweens().Count(), 1u);
    Step();
    EXPECT_GT(value, 0.0f);
    tween.Kill();
    Step();
    EXPECT_EQ(Engine::Current().GetTweens().Count(), 0u);
}

}  // namespace
}  // namespace Veltra
