// Sequences: layout on their clock, loops, completing and killing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/tween/TweenManager.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using Testing::Events;
using Testing::Record;
using Testing::TweenedFloat;

// Shares one manager and one event record among a test's sequences. Time moves just when a test
// calls Update or Run, so expected values follow from plain arithmetic on the durations.
class SequenceTest : public ::testing::Test {
protected:
    // Small steps, so that the record shows the order in time rather than within one update.
    void Run(float seconds, float step = 0.05f) {
        // The small tolerance absorbs the rounding of repeated float additions. Without it, 20
        // steps of 0.05 could sum to just under 1 and cause an extra update. Steps are never
        // shortened, so a duration that is no multiple of the step runs slightly over.
        for (float done = 0.0f; done < seconds - 1e-4f; done += step) tweens.Update(step, step);
    }
    // Linear easing makes the value proportional to the time passed, so halfway through a tween is
    // halfway between its ends.
    TweenHandle Linear(TweenedFloat& number, float end, float duration) {
        return number.To(tweens, end, duration).SetEase(Ease::Linear);
    }

    TweenManager tweens;
    Events events;
};

// ---- Layout

TEST_F(SequenceTest, StepsPlayInTheOrderOfTheirPlaceOnTheSequenceClock) {
    TweenedFloat a, b, c;
    // Append and AppendInterval extend the end of the sequence, Join starts together with the
    // tween appended before it, and the Insert calls take a time on the sequence's clock. The
    // inserted steps lie inside the existing 1.5 seconds and so do not lengthen it.
    tweens.NewSequence()
        .AppendCallback(Record(events, "start"))                                // 0
        .Append(Linear(a, 1, 1.0f).OnComplete(Record(events, "a done")))        // 0 .. 1
        .Join(Linear(b, 1, 0.5f).OnComplete(Record(events, "b done")))          // 0 .. 0.5
        .AppendInterval(0.5f)                                                   // 1 .. 1.5
        .AppendCallback(Record(events, "after interval"))                       // 1.5
        .Insert(0.2f, Linear(c, 1, 0.1f).OnComplete(Record(events, "c done")))  // 0.2 .. 0.3
        .InsertCallback(0.75f, Record(events, "at 0.75"))
        .OnComplete(Record(events, "sequence done"));

    // Stops at 1.0, where a has just ended, while the next callback waits behind the interval
    // until 1.5.
    Run(1.0f);
    EXPECT_THAT(events, ElementsAre("start", "c done", "b done", "at 0.75", "a done"));
    Run(1.0f);
    EXPECT_THAT(events,
                ElementsAre("start", "c done", "b done", "at 0.75", "a done", "after interval", "sequence done"));
}

TEST_F(SequenceTest, OneLongUpdateStillPlaysEveryStepInOrder) {
    TweenedFloat a, b;
    tweens.NewSequence()
        .Append(Linear(a, 1, 0.5f).OnComplete(Record(events, "a done")))
        .AppendCallback(Record(events, "between"))
        .Append(Linear(b, 1, 0.5f).OnComplete(Record(events, "b done")))
        .OnComplete(Record(events, "sequence done"));

    // One update of 5 seconds covers the whole one-second sequence, so the order has to come from
    // the steps' places and not from separate updates.
    tweens.Update(5.0f, 5.0f);
    EXPECT_THAT(events, ElementsAre("a done", "between", "b done", "sequence done"));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
}

TEST_F(SequenceTest, AnAppendedTweenStartsFromWhereTheValueIsWhenItsTurnComes) {
    TweenedFloat number;
    // The second tween must read its start when its turn comes, after the callback has set 50.
    // Half a second later it is at 50 + (60 - 50) * 0.5 = 55. A start read at creation, from 0,
    // would give 30.
    tweens.NewSequence()
        .Append(Linear(number, 10, 1.0f))
        .AppendCallback([&] { number.value = 50.0f; })
        .Append(Linear(number, 60, 1.0f));

    tweens.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(number.value, 55.0f);
}

TEST_F(SequenceTest, ASequenceCanHoldAnotherSequence) {
    TweenedFloat a, b;
    const Sequence inner = tweens.NewSequence().Append(Linear(a, 1, 1.0f)).AppendCallback(Record(events, "inner"));
    tweens.NewSequence().Append(inner).Append(Linear(b, 1, 1.0f)).OnComplete(Record(events, "outer"));

    // The inner sequence fills the first second as a single step, which leaves b 0.5 seconds of
    // its own.
    tweens.Update(1.5f, 1.5f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_THAT(events, ElementsAre("inner", "outer"));
    // Finished sequences, nested ones included, must leave the manager together with their tweens.
    EXPECT_EQ(tweens.Count(), 0u);
}

// ---- Loops

TEST_F(SequenceTest, ASequenceLoopsTheGivenNumberOfTimesAndCompletesOnce) {
    TweenedFloat number;
    int laps = 0;
    int completions = 0;
    const Sequence sequence = tweens.NewSequence()
                                  .Append(Linear(number, 1, 1.0f))
                                  .AppendCallback([&] { ++laps; })
                                  .SetLoops(3)
                                  .OnComplete([&] { ++completions; });

    Run(1.5f, 0.25f);
    EXPECT_FLOAT_EQ(number.value, 0.5f) << "the second loop restarts from the start";
    // Brings the total to 4 seconds for a sequence of 3, so a fourth lap or a second completion
    // would show in the counters.
    Run(2.5f, 0.25f);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(number.value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequenceThatLoopsForEverRestartsEachTime) {
    TweenedFloat number;
    int laps = 0;
    int completions = 0;
    const Sequence sequence = tweens.NewSequence()
                                  .AppendCallback([&] { ++laps; })
                                  .Append(Linear(number, 1, 1.0f))
                                  .SetLoops(TweenHandle::InfiniteLoops)
                                  .OnComplete([&] { ++completions; });

    // The callback sits at the start of each lap, so it runs at 0, 1, and so on up to 10, which
    // makes 11. The number is then 0.25 into its eleventh lap.
    Run(10.25f, 0.25f);
    EXPECT_EQ(laps, 11);
    EXPECT_FLOAT_EQ(number.value, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, ARestartPutsEveryValueBackToItsStateAtTheSequencesStart) {
    TweenedFloat first(0.0f);
    TweenedFloat second(5.0f);
    tweens.NewSequence().Append(Linear(first, 1, 1.0f)).Append(Linear(second, 6, 1.0f)).SetLoops(2);

    // At 1.75 the second tween is 0.75 into its run from 5 to 6. The next update reaches 2.25,
    // which is 0.25 into the second lap, where the first tween plays again and the second must be
    // back at 5.
    tweens.Update(1.75f, 1.75f);
    EXPECT_FLOAT_EQ(second.value, 5.75f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(first.value, 0.25f);
    EXPECT_EQ(second.value, 5.0f) << "not yet its turn in the second loop, yet back at its start";
}

TEST_F(SequenceTest, ADelayWaitsOnceBeforeTheFirstLoopOnly) {
    TweenedFloat number;
    tweens.NewSequence().Append(Linear(number, 1, 1.0f)).SetDelay(0.5f).SetLoops(2);

    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(number.writes, 0);
    // 1.75 seconds have passed, of which the delay took 0.5. The remaining 1.25 is one full lap
    // and 0.25 of the next; a delay repeated for each lap would still be waiting here.
    tweens.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(number.value, 0.25f);
}

TEST_F(SequenceTest, OnUpdateRunsEveryUpdateWhileTheSequenceRuns) {
    TweenedFloat number;
    int updates = 0;
    tweens.NewSequence().Append(Linear(number, 1, 1.0f)).AppendInterval(0.5f).OnUpdate([&] { ++updates; });
    Run(3.0f, 0.25f);
    // The sequence lasts 1.5 seconds, or 6 updates of 0.25. The interval and the finishing update
    // count, while the 6 updates after the end do not.
    EXPECT_EQ(updates, 6);
}

// ---- Complete and Kill

TEST_F(SequenceTest, CompleteAppliesEveryRemainingEndAndRunsEveryRemainingCallbackOnce) {
    TweenedFloat a, b;
    const Sequence sequence = tweens.NewSequence()
                                  .AppendCallback(Record(events, "start"))
                                  .Append(Linear(a, 1, 1.0f).OnComplete(Record(events, "a done")))
                                  .AppendCallback(Record(events, "between"))
                                  .Append(Linear(b, 5, 1.0f))
                                  .AppendCallback(Record(events, "end"))
                                  .OnComplete(Record(events, "sequence done"));
    tweens.Update(0.5f, 0.5f);

    // Halfway through a, "start" has already run and must not run again. The rest is played in
    // sequence order, and b reaches 5 although its turn had not come.
    sequence.Complete();
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 5.0f);
    EXPECT_THAT(events, ElementsAre("start", "a done", "between", "end", "sequence done"));
    EXPECT_FALSE(sequence.IsActive());

    // Completing a finished sequence does nothing, so a kept handle may still be used after the
    // end.
    sequence.Complete();
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(events.size(), 5u) << "nothing runs twice";
}

TEST_F(SequenceTest, CompletingAnEndlessSequenceFinishesTheLoopItIsIn) {
    TweenedFloat number;
    int laps = 0;
    int completions = 0;
    const Sequence sequence = tweens.NewSequence()
                                  .AppendCallback([&] { ++laps; })
                                  .Append(Linear(number, 1, 1.0f))
                                  .SetLoops(TweenHandle::InfiniteLoops)
                                  .OnComplete([&] { ++completions; });
    tweens.Update(2.5f, 2.5f);

    // An endless sequence has no last lap to jump to. After 2.5 seconds it is in its third, whose
    // callback has already run, so laps stays at 3 while the number goes on to its end.
    sequence.Complete();
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(number.value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompleteBeforeTheFirstUpdatePlaysTheWholeSequence) {
    TweenedFloat number(3.0f);
    const Sequence sequence =
        tweens.NewSequence().SetDelay(2.0f).Append(Linear(number, 1, 1.0f)).OnComplete(Record(events, "done"));
    // The 2 second delay is skipped as well, and the tween goes from 3 to 1 without having had an
    // update.
    sequence.Complete();
    EXPECT_EQ(number.value, 1.0f);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(SequenceTest, KillStopsAtOnceWithoutCallbacksAndLeavesValuesWhereTheyAre) {
    TweenedFloat number;
    const Sequence sequence = tweens.NewSequence()
                                  .Append(Linear(number, 1, 1.0f).OnComplete(Record(events, "tween done")))
                                  .AppendCallback(Record(events, "callback"))
                                  .OnComplete(Record(events, "sequence done"));
    tweens.Update(0.5f, 0.5f);

    // A second Kill, a later update and a Complete must all leave the killed sequence as it is.
    // The number keeps the 0.5 it had reached, unlike with Complete, which would move it to 1.
    sequence.Kill();
    sequence.Kill();
    tweens.Update(1.0f, 1.0f);
    sequence.Complete();
    EXPECT_FLOAT_EQ(number.value, 0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(tweens.Count(), 0u);
}

// ---- From inside callbacks

TEST_F(SequenceTest, ACallbackThatKillsItsOwnSequenceStopsItThere) {
    TweenedFloat number;
    // Declared before the chain because the callback captures it by reference. The handle is
    // assigned when the chain is finished, which is before the first update runs any callback.
    Sequence sequence;
    sequence = tweens.NewSequence()
                   .AppendCallback(Record(events, "first"))
                   .AppendCallback([&] { sequence.Kill(); })
                   .AppendCallback(Record(events, "never"))
                   .Join(Linear(number, 1, 1.0f))
                   .OnComplete(Record(events, "never complete"));

    // The callbacks and the joined tween all start at time 0. The kill must therefore stop the
    // steps still due in the same update, which is why the tween has not written even once.
    Run(2.0f);
    EXPECT_THAT(events, ElementsAre("first"));
    EXPECT_EQ(number.writes, 0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(SequenceTest, ACallbackThatCompletesItsOwnSequenceFinishesItOnce) {
    TweenedFloat a, b;
    Sequence sequence;
    sequence = tweens.NewSequence()
                   .Append(Linear(a, 1, 1.0f))
                   .AppendCallback([&] {
                       // Recorded before Complete is called, so that the order shows the remaining
                       // steps running inside this callback.
                       events.push_back("completing");
                       sequence.Complete();
                   })
                   .Append(Linear(b, 2, 1.0f))
                   .AppendCallback(Record(events, "last"))
                   .OnComplete(Record(events, "done"));

    // The callback comes at 1.0 within an update that reaches 1.25. When Complete returns, the
    // update still has 0.25 seconds in hand and must neither move b back from 2 nor run the last
    // callbacks again.
    tweens.Update(1.25f, 1.25f);
    EXPECT_EQ(b.value, 2.0f);
    EXPECT_THAT(events, ElementsAre("completing", "last", "done"));
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace Veltra
