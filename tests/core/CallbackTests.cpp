/*
 * Exercises the callback list by subscribing functions, member functions and callables, raising a
 * payload, and comparing the lines that handlers append to a shared trace with the expected order.
 * The fixture points the global trace at its own vector for the length of one test, so the
 * recording handlers may run only while a fixture is alive. A parameterised suite applies the same
 * identity rules to four kinds of handler. The other tests cover changes made during a raise,
 * copying and moving, and scoped subscriptions.
 */
#include "core/Callback.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using General::Callback;
using General::CallbackToken;
using General::ScopedSubscription;
using testing::ElementsAre;
using testing::IsEmpty;

// Every handler writes "<name>:<payload>" here, so a test sees who ran, how often and in
// which order.
std::vector<std::string>* gTrace = nullptr;

// Dereferences the global trace without a check, so it needs a live CallbackTest fixture.
// Record("freeA", 7) appends "freeA:7".
void Record(const std::string& name, int payload) { gTrace->push_back(name + ":" + std::to_string(payload)); }

// Its three methods add different suffixes to the name, so a trace line such as "first.other:3"
// identifies both the object and the method that ran.
class Listener {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    void OnValue(int value) { Record(name_, value); }
    void OnOther(int value) { Record(name_ + ".other", value); }
    void OnConst(int value) const { Record(name_ + ".const", value); }

private:
    std::string name_;
};

void FreeA(int value) { Record("freeA", value); }
void FreeB(int value) { Record("freeB", value); }

class CallbackTest : public testing::Test {
protected:
    // Members are constructed before the constructor body runs, so the pointer refers to a
    // finished vector; the destructor clears it before that vector goes away.
    CallbackTest() { gTrace = &trace_; }
    ~CallbackTest() override { gTrace = nullptr; }

    std::vector<std::string> trace_;
};

// --- raising ---

TEST_F(CallbackTest, RaiseCallsEveryKindOfHandlerInSubscriptionOrderWithThePayload) {
    Callback<int> callback;
    Listener listener("member");
    callback.Subscribe(&FreeA);
    callback.Subscribe(&listener, &Listener::OnValue);
    callback.Subscribe([](int value) { Record("lambda", value); });
    callback.Subscribe(&listener, &Listener::OnConst);

    callback.Raise(7);

    EXPECT_THAT(trace_, ElementsAre("freeA:7", "member:7", "lambda:7", "member.const:7"));
    EXPECT_EQ(callback.Count(), 4u);
}

// Covers two ways of being empty: a list that never had a handler and one emptied by Clear.
TEST_F(CallbackTest, RaisingAnEmptyListDoesNothing) {
    Callback<int> never;
    never.Raise(1);

    Callback<int> cleared;
    cleared.Subscribe(&FreeA);
    cleared.Clear();
    cleared.Raise(2);

    EXPECT_THAT(trace_, IsEmpty());
    EXPECT_TRUE(never.Empty());
    EXPECT_TRUE(cleared.Empty());
}

TEST_F(CallbackTest, RaiseWithoutPayloadAndWithSeveralArguments) {
    Callback<> none;
    int calls = 0;
    none.Subscribe([&calls] { ++calls; });
    none.Raise();
    none.Raise();

    Callback<std::string, std::string> pair;
    std::vector<std::string> received;
    pair.Subscribe([&received](std::string skin, std::string result) { received.push_back(skin + "/" + result); });
    pair.Raise("gold", "Take");

    EXPECT_EQ(calls, 2);
    EXPECT_THAT(received, ElementsAre("gold/Take"));
}

// Compares addresses, not text, because a copy with equal contents would otherwise pass unnoticed.
TEST_F(CallbackTest, ReferencePayloadReachesHandlersWithoutACopy) {
    Callback<const std::string&> callback;
    const std::string* seenFirst = nullptr;
    const std::string* seenSecond = nullptr;
    callback.Subscribe([&seenFirst](const std::string& text) { seenFirst = &text; });
    callback.Subscribe([&seenSecond](const std::string& text) { seenSecond = &text; });

    const std::string payload(100, 'x');
    callback.Raise(payload);

    EXPECT_EQ(seenFirst, &payload);
    EXPECT_EQ(seenSecond, &payload);
}

// --- identity rules, the same for every kind of handler ---

// One kind of handler identity, driven the same way by the table below.
struct HandlerKind {
    // Serves as the test name suffix, so it must be unique and a valid GoogleTest name. The value
    // "token" also decides which closure UnsubscribeRemovesTheMostRecentSubscription calls.
    std::string name;
    // Subscribes "the" handler of this kind and returns what Unsubscribe needs.
    std::function<std::function<void()>(Callback<int>&, Listener&)> subscribe;
    std::string traced;  // what the handler writes for payload 1
};

class CallbackIdentityTest : public CallbackTest, public testing::WithParamInterface<HandlerKind> {
protected:
    // One listener serves both subscribe calls of a test, so the two member subscriptions share
    // the same object and method and are true duplicates.
    Listener listener_{"member"};
};

TEST_P(CallbackIdentityTest, SubscribingTwiceRunsTheHandlerTwice) {
    Callback<int> callback;
    GetParam().subscribe(callback, listener_);
    GetParam().subscribe(callback, listener_);

    callback.Raise(1);

    EXPECT_THAT(trace_, ElementsAre(GetParam().traced, GetParam().traced));
}

// The list is handler, freeB, handler. Removing the later duplicate leaves handler then freeB;
// removing the earlier one would leave freeB first. FreeB sits between them so that the trace
// order shows which one went, which the count of 2 could not.
TEST_P(CallbackIdentityTest, UnsubscribeRemovesTheMostRecentSubscription) {
    Callback<int> callback;
    const auto unsubscribeFirst = GetParam().subscribe(callback, listener_);
    callback.Subscribe(&FreeB);
    const auto unsubscribeLast = GetParam().subscribe(callback, listener_);

    // Member and function identities cannot tell the two apart, so either call removes the
    // later one; tokens name their own subscription.
    (GetParam().name == "token" ? unsubscribeLast : unsubscribeFirst)();
    callback.Raise(1);

    EXPECT_THAT(trace_, ElementsAre(GetParam().traced, "freeB:1"));
    EXPECT_EQ(callback.Count(), 2u);
}

TEST_P(CallbackIdentityTest, UnsubscribingAHandlerThatIsNotSubscribedDoesNothing) {
    Callback<int> callback;
    const auto unsubscribe = GetParam().subscribe(callback, listener_);
    unsubscribe();
    callback.Subscribe(&FreeB);

    // The identity is stale by now, and FreeB is the only entry left. A removal that fell back on
    // position or on the last entry would take FreeB and empty the trace.
    unsubscribe();
    callback.Raise(1);

    EXPECT_THAT(trace_, ElementsAre("freeB:1"));
}

// Each row subscribes its handler and returns a closure that undoes it. The closures hold the list
// by reference, and the member rows also refer to the listener, so they may be called only while
// those objects live.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CallbackIdentityTest,
    testing::Values(HandlerKind{"member",
                                [](Callback<int>& callback, Listener& listener) -> std::function<void()> {
                                    callback.Subscribe(&listener, &Listener::OnValue);
                                    return
                                        [&callback, &listener] { callback.Unsubscribe(&listener, &Listener::OnValue); };
                                },
                                "member:1"},
                    HandlerKind{"constMember",
                                [](Callback<int>& callback, Listener& listener) -> std::function<void()> {
                                    // Going through a pointer to const makes this row cover
                                    // listeners that offer only const access.
                                    const Listener* constListener = &listener;
                                    callback.Subscribe(constListener, &Listener::OnConst);
                                    return [&callback, constListener] {
                                        callback.Unsubscribe(constListener, &Listener::OnConst);
                                    };
                                },
                                "member.const:1"},
                    HandlerKind{"function",
                                [](Callback<int>& callback, Listener&) -> std::function<void()> {
                                    callback.Subscribe(&FreeA);
                                    return [&callback] { callback.Unsubscribe(&FreeA); };
                                },
                                "freeA:1"},
                    HandlerKind{"token",
                                [](Callback<int>& callback, Listener&) -> std::function<void()> {
                                    // A callable has no identity to compare, so the closure must
                                    // carry the token returned by this particular subscription.
                                    const CallbackToken token =
                                        callback.Subscribe([](int value) { Record("lambda", value); });
                                    return [&callback, token] { callback.Unsubscribe(token); };
                                },
                                "lambda:1"}),
    [](const testing::TestParamInfo<HandlerKind>& row) { return row.param.name; });

TEST_F(CallbackTest, MemberIdentityIsTheObjectAndTheMethodTogether) {
    Callback<int> callback;
    Listener first("first");
    Listener second("second");
    callback.Subscribe(&first, &Listener::OnValue);
    callback.Subscribe(&first, &Listener::OnOther);
    callback.Subscribe(&second, &Listener::OnValue);

    // The object matches one entry and the method matches another, but no entry has both. Matching
    // on either half alone would remove a handler that the trace still expects.
    callback.Unsubscribe(&second, &Listener::OnOther);  // never subscribed
    callback.Unsubscribe(&first, &Listener::OnValue);
    callback.Raise(3);

    EXPECT_THAT(trace_, ElementsAre("first.other:3", "second:3"));
}

TEST_F(CallbackTest, FunctionIdentityTellsFunctionsApartAndIgnoresTokenSubscriptions) {
    Callback<int> callback;
    callback.Subscribe(&FreeA);
    callback.Subscribe(std::function<void(int)>(&FreeA));  // a callable: identity its token
    callback.Subscribe(&FreeB);

    // The first call removes the function entry. The second finds no function entry left and must
    // leave the callable wrapping the same function, which accounts for the remaining "freeA:4".
    callback.Unsubscribe(&FreeA);
    callback.Unsubscribe(&FreeA);  // the token subscription is not a function subscription
    callback.Raise(4);

    EXPECT_THAT(trace_, ElementsAre("freeA:4", "freeB:4"));
}

// A lambda without captures also converts to a plain function pointer. This pins the overload
// choice: Subscribe must treat it as a callable and return a token, since the caller has no
// function name to unsubscribe with.
TEST_F(CallbackTest, CapturelessLambdaIsSubscribedByToken) {
    Callback<int> callback;
    const CallbackToken token = callback.Subscribe([](int value) { Record("lambda", value); });
    ASSERT_TRUE(token.Valid());

    callback.Unsubscribe(token);
    callback.Raise(5);

    EXPECT_THAT(trace_, IsEmpty());
}

// Each list holds a single subscription, so tokens that were merely counted per list would
// coincide here and remove the wrong handler. A default token must match nothing either.
TEST_F(CallbackTest, TokenOfAnotherListUnsubscribesNothing) {
    Callback<int> first;
    Callback<int> second;
    first.Subscribe([](int value) { Record("first", value); });
    const CallbackToken secondToken = second.Subscribe([](int value) { Record("second", value); });

    first.Unsubscribe(secondToken);
    first.Unsubscribe(CallbackToken{});
    first.Raise(6);

    EXPECT_THAT(trace_, ElementsAre("first:6"));
}

// An empty std::function, a null function pointer and a null object are each refused at Subscribe
// with one warning, giving three in total. The raise afterwards confirms that nothing uncallable
// was stored.
TEST_F(CallbackTest, EmptyHandlersAreRefusedWithAWarning) {
    Veltra::Testing::LogCapture log;
    Callback<int> callback;

    const CallbackToken token = callback.Subscribe(std::function<void(int)>());
    callback.Subscribe(static_cast<void (*)(int)>(nullptr));
    callback.Subscribe(static_cast<Listener*>(nullptr), &Listener::OnValue);
    callback.Raise(1);

    EXPECT_FALSE(token.Valid());
    EXPECT_TRUE(callback.Empty());
    EXPECT_EQ(log.Messages(Veltra::LogType::Warning).size(), 3u) << log;
}

// --- changes during a raise ---

TEST_F(CallbackTest, HandlerUnsubscribingItselfStillRunsInThisRaiseButNotTheNext) {
    Callback<int> callback;
    // Declared before the lambda and captured by reference, because the token exists only once
    // Subscribe has returned; a copy captured at that point would still be the invalid default.
    CallbackToken self;
    callback.Subscribe(&FreeA);
    self = callback.Subscribe([&callback, &self](int value) {
        Record("self", value);
        callback.Unsubscribe(self);
    });
    callback.Subscribe(&FreeB);

    callback.Raise(1);
    callback.Raise(2);

    EXPECT_THAT(trace_, ElementsAre("freeA:1", "self:1", "freeB:1", "freeA:2", "freeB:2"));
}

// FreeB still gets payload 1 although it was removed before its turn, so a raise works through the
// handlers that were present when it began. On the second raise the remover unsubscribes FreeB
// again, which is a harmless miss.
TEST_F(CallbackTest, HandlerUnsubscribingALaterHandlerChangesOnlyLaterRaises) {
    Callback<int> callback;
    callback.Subscribe([&callback](int value) {
        Record("remover", value);
        callback.Unsubscribe(&FreeB);
    });
    callback.Subscribe(&FreeB);

    callback.Raise(1);
    callback.Raise(2);

    EXPECT_THAT(trace_, ElementsAre("remover:1", "freeB:1", "remover:2"));
}

TEST_F(CallbackTest, HandlerSubscribingDuringARaiseIsFirstCalledByTheNextRaise) {
    Callback<int> callback;
    // Limits the test to one added subscription; without it the second raise would append FreeA
    // again.
    bool added = false;
    callback.Subscribe([&callback, &added](int value) {
        Record("adder", value);
        if (!added) {
            added = true;
            callback.Subscribe(&FreeA);
        }
    });

    callback.Raise(1);
    callback.Raise(2);

    EXPECT_THAT(trace_, ElementsAre("adder:1", "adder:2", "freeA:2"));
}

// Clear empties the list for the second raise, but FreeA still receives payload 1 because the
// running raise keeps its own set of handlers.
TEST_F(CallbackTest, HandlerClearingTheListLetsTheRestOfThisRaiseRun) {
    Callback<int> callback;
    callback.Subscribe([&callback](int value) {
        Record("clearer", value);
        callback.Clear();
    });
    callback.Subscribe(&FreeA);

    callback.Raise(1);
    callback.Raise(2);

    EXPECT_THAT(trace_, ElementsAre("clearer:1", "freeA:1"));
}

// A handler may delete the owner of the list that is calling it. The raise must therefore keep the
// running handler and the ones after it alive without touching the list again: FreeA still runs
// after the owner is gone.
TEST_F(CallbackTest, HandlerMayDestroyTheListThatIsRaisingIt) {
    struct Owner {
        Callback<int> died;
    };
    auto owner = std::make_unique<Owner>();
    // Heap-held state in the running handler: the sanitizer catches any use after it is gone.
    const std::string name(64, 'n');
    // The owner is captured by reference so the handler can reset it, while the name is captured
    // by value so it lives inside the handler. Reading the name after the reset works only if the
    // raise still holds that handler.
    owner->died.Subscribe([&owner, name](int value) {
        owner.reset();
        Record(name.substr(0, 4), value);
    });
    owner->died.Subscribe(&FreeA);

    owner->died.Raise(9);

    EXPECT_THAT(trace_, ElementsAre("nnnn:9", "freeA:9"));
    EXPECT_EQ(owner, nullptr);
}

// --- copying and moving ---

TEST_F(CallbackTest, ACopyStartsWithoutHandlersAndCopyAssignmentKeepsTheTargetsOwn) {
    Callback<int> original;
    original.Subscribe(&FreeA);

    Callback<int> copy(original);
    Callback<int> assigned;
    assigned.Subscribe(&FreeB);
    assigned = original;

    copy.Raise(1);
    assigned.Raise(2);
    original.Raise(3);

    EXPECT_THAT(trace_, ElementsAre("freeB:2", "freeA:3"));
}

TEST_F(CallbackTest, MovingCarriesTheHandlersToTheNewList) {
    Callback<int> original;
    original.Subscribe(&FreeA);

    Callback<int> moved(std::move(original));
    Callback<int> assigned;
    assigned.Subscribe(&FreeB);
    // Unlike copy assignment, move assignment replaces what the target had, so FreeB is dropped
    // and only FreeA, carried through two moves, answers.
    assigned = std::move(moved);

    assigned.Raise(1);

    EXPECT_THAT(trace_, ElementsAre("freeA:1"));
}

// --- scoped subscriptions ---

TEST_F(CallbackTest, ScopedSubscriptionUnsubscribesWhenItIsDestroyed) {
    Callback<int> callback;
    Listener listener("member");
    {
        // The three overloads are held by const locals, so leaving the block is the only thing
        // that ends them. Discarding a returned object would end its subscription at once.
        const ScopedSubscription lambda = callback.SubscribeScoped([](int value) { Record("lambda", value); });
        const ScopedSubscription member = callback.SubscribeScoped(&listener, &Listener::OnValue);
        const ScopedSubscription function = callback.SubscribeScoped(&FreeA);
        callback.Raise(1);
    }
    callback.Raise(2);

    EXPECT_THAT(trace_, ElementsAre("lambda:1", "member:1", "freeA:1"));
    EXPECT_TRUE(callback.Empty());
}

TEST_F(CallbackTest, ScopedSubscriptionRemovesOnlyItsOwnSubscriptionOfASharedHandler) {
    Callback<int> callback;
    callback.Subscribe(&FreeA);
    {
        // FreeA is now in the list twice, once plainly and once scoped. Leaving the block must
        // take away one of them and neither both nor the later FreeB.
        const ScopedSubscription scoped = callback.SubscribeScoped(&FreeA);
        callback.Subscribe(&FreeB);
    }
    callback.Raise(1);

    EXPECT_THAT(trace_, ElementsAre("freeA:1", "freeB:1"));
}

TEST_F(CallbackTest, ScopedSubscriptionMovesResetsAndReleases) {
    Callback<int> callback;
    ScopedSubscription moved;
    {
        ScopedSubscription inner = callback.SubscribeScoped(&FreeA);
        // Ownership passes to the outer object, so the destruction of inner at the end of the
        // block must not unsubscribe FreeA; payload 1 proves that it is still there.
        moved = std::move(inner);
        EXPECT_FALSE(inner.Active());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    }
    EXPECT_TRUE(moved.Active());
    callback.Raise(1);
    moved.Reset();
    callback.Raise(2);

    {
        ScopedSubscription kept = callback.SubscribeScoped(&FreeB);
        // Gives up ownership without unsubscribing, so FreeB outlives the block and receives
        // payload 3. Reset, used above, ends the subscription instead.
        kept.Release();
    }
    callback.Raise(3);

    EXPECT_THAT(trace_, ElementsAre("freeA:1", "freeB:3"));
}

TEST_F(CallbackTest, ScopedSubscriptionMayOutliveItsList) {
    // Declared outside the block so that the list is destroyed first, while the subscription still
    // refers to it.
    ScopedSubscription subscription;
    {
        Callback<int> callback;
        subscription = callback.SubscribeScoped(&FreeA);
    }
    subscription.Reset();  // the list is gone: nothing to do, nothing touched

    EXPECT_FALSE(subscription.Active());
}

// The subscription was made on the original list, yet Reset must remove the handler from the list
// it moved to. It therefore has to follow the handlers and not the address of the first list.
TEST_F(CallbackTest, ScopedSubscriptionFollowsAMovedList) {
    Callback<int> original;
    ScopedSubscription subscription = original.SubscribeScoped(&FreeA);
    Callback<int> moved(std::move(original));

    moved.Raise(1);
    subscription.Reset();
    moved.Raise(2);

    EXPECT_THAT(trace_, ElementsAre("freeA:1"));
}

TEST_F(CallbackTest, ScopedSubscriptionEndedDuringARaiseChangesOnlyLaterRaises) {
    Callback<int> callback;
    // Declared before the lambda that captures it and filled in afterwards, so that ender comes
    // first in the list. Its Reset still lets FreeA receive payload 1, and on the second raise it
    // acts on an already inactive subscription.
    ScopedSubscription later;
    callback.Subscribe([&later](int value) {
        Record("ender", value);
        later.Reset();
    });
    later = callback.SubscribeScoped(&FreeA);

    callback.Raise(1);
    callback.Raise(2);

    EXPECT_THAT(trace_, ElementsAre("ender:1", "freeA:1", "ender:2"));
}

}  // namespace
