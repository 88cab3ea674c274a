/*
 * Checks which events an ObservableDictionary raises, and whether they arrive before or after the
 * change. The fixture subscribes one recorder to each of the three callbacks, and the tests
 * compare the recorded lines, whose count tells if the dictionary had already changed. Add, Set
 * and Remove report after the change, while Clear reports each entry before removing them.
 * Loading, saving and writes through Find stay silent, and a load must leave events switched on
 * even if it fails.
 */
#include "data/containers/ObservableDictionary.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/JsonSerializer.h"

namespace {

using General::ObservableDictionary;
using General::SaveLoad::JsonSerializer;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::IsEmpty;

// The numbers are the keys in the JSON text of the failed load below.
enum class WeaponKind { Minigun = 0, Cannon = 1, Rocket = 2 };

std::string NameOf(WeaponKind weapon) {
    // There is no default case, so compilers that check enum switches can warn when a new
    // enumerator is not handled. The "?" at the end is reached only for a value outside the enum.
    switch (weapon) {
        case WeaponKind::Minigun:
            return "Minigun";
        case WeaponKind::Cannon:
            return "Cannon";
        case WeaponKind::Rocket:
            return "Rocket";
    }
    return "?";
}

// Records every event as "<event> <key> (count N)", the count being the dictionary's size
// when the event arrived: that shows whether the change was already stored.
class ObservableDictionaryTest : public testing::Test {
protected:
    ObservableDictionaryTest() {
        Listen(dictionary_.ItemAddedCallback(), "added");
        Listen(dictionary_.ItemDeletedCallback(), "deleted");
        Listen(dictionary_.ItemChangedCallback(), "changed");
    }

    // The name is captured by copy because the string passed in is gone once the constructor is
    // done. The count is read inside the callback, at the moment of the event, and not when
    // subscribing.
    void Listen(General::Callback<WeaponKind>& callback, const std::string& name) {
        callback.Subscribe([this, name](WeaponKind key) {
            events_.push_back(name + " " + NameOf(key) + " (count " + std::to_string(dictionary_.Count()) + ")");
        });
    }

    // Adds the keys in an order that differs from their numbers, then drops the three "added"
    // events so that a test sees just what it causes itself.
    void Fill() {
        dictionary_.Add(WeaponKind::Cannon, 1);
        dictionary_.Add(WeaponKind::Minigun, 2);
        dictionary_.Add(WeaponKind::Rocket, 3);
        events_.clear();
    }

    ObservableDictionary<WeaponKind, int> dictionary_;
    std::vector<std::string> events_;
};

// A count of 1 means that the entry was already stored when listeners heard of it; 0 would mean
// too early.
TEST_F(ObservableDictionaryTest, AddRaisesItemAddedAfterStoringTheEntry) {
    dictionary_.Add(WeaponKind::Rocket, 5);

    EXPECT_THAT(events_, ElementsAre("added Rocket (count 1)"));
}

TEST_F(ObservableDictionaryTest, AddOfAPresentKeyFailsBeforeAnyEvent) {
    dictionary_.Add(WeaponKind::Rocket, 5);
    events_.clear();

    EXPECT_THROW(dictionary_.Add(WeaponKind::Rocket, 6), std::invalid_argument);

    EXPECT_THAT(events_, IsEmpty());
    EXPECT_EQ(dictionary_.Get(WeaponKind::Rocket), 5);
}

// Three entries less one gives 2, so a listener can no longer look up the removed value.
TEST_F(ObservableDictionaryTest, RemoveOfAPresentKeyReturnsTrueAndRaisesItemDeletedAfterwards) {
    Fill();

    EXPECT_TRUE(dictionary_.Remove(WeaponKind::Minigun));

    EXPECT_THAT(events_, ElementsAre("deleted Minigun (count 2)"));
}

// The event comes even though nothing was removed, so a listener must not take ItemDeleted as
// proof that the key was there. The return value is what tells the two cases apart.
TEST_F(ObservableDictionaryTest, RemoveOfAnAbsentKeyReturnsFalseAndStillRaisesItemDeleted) {
    dictionary_.Add(WeaponKind::Cannon, 1);
    events_.clear();

    EXPECT_FALSE(dictionary_.Remove(WeaponKind::Rocket));

    EXPECT_THAT(events_, ElementsAre("deleted Rocket (count 1)"));
}

// A new key stored through Set does not raise ItemAdded, so code that has to notice each new entry
// must listen to ItemChanged as well.
TEST_F(ObservableDictionaryTest, StoringUnderANewKeyAddsTheEntryAndRaisesOnlyItemChanged) {
    dictionary_.Set(WeaponKind::Cannon, 4);

    EXPECT_THAT(events_, ElementsAre("changed Cannon (count 1)"));
    EXPECT_EQ(dictionary_.Get(WeaponKind::Cannon), 4);
}

TEST_F(ObservableDictionaryTest, StoringUnderAPresentKeyReplacesTheValueAndRaisesItemChanged) {
    Fill();

    dictionary_.Set(WeaponKind::Minigun, 20);

    EXPECT_THAT(events_, ElementsAre("changed Minigun (count 3)"));
    EXPECT_EQ(dictionary_.Get(WeaponKind::Minigun), 20);
}

TEST_F(ObservableDictionaryTest, ClearOfAnEmptyDictionaryRaisesNothing) {
    dictionary_.Clear();

    EXPECT_THAT(events_, IsEmpty());
}

// The count stays at 3 in all three events, unlike with Remove: during Clear a listener still
// finds every entry present.
TEST_F(ObservableDictionaryTest, ClearRaisesItemDeletedPerEntryInOrderWhileAllArePresent) {
    Fill();

    dictionary_.Clear();

    EXPECT_THAT(events_,
                ElementsAre("deleted Cannon (count 3)", "deleted Minigun (count 3)", "deleted Rocket (count 3)"));
    EXPECT_TRUE(dictionary_.Empty());
}

// Traced: the recorder, subscribed first, notes Cannon at count 3. The listener then removes
// Rocket, which notes Rocket at 2; the walk goes on with Minigun and names Rocket again, both at
// 2. A listener can therefore hear twice about one entry.
TEST_F(ObservableDictionaryTest, AListenerChangingTheDictionaryDuringClearDoesNotDisturbIt) {
    Fill();
    dictionary_.ItemDeletedCallback().Subscribe([this](WeaponKind key) {
        if (key == WeaponKind::Cannon) {
            dictionary_.Remove(WeaponKind::Rocket);
        }
    });

    dictionary_.Clear();

    // The inner Remove raised its own event; the walk still named each original entry once.
    EXPECT_THAT(events_, ElementsAre("deleted Cannon (count 3)", "deleted Rocket (count 2)",
                                     "deleted Minigun (count 2)", "deleted Rocket (count 2)"));
    EXPECT_TRUE(dictionary_.Empty());
}

TEST_F(ObservableDictionaryTest, LoadingRaisesNoEventsAndLeavesEventsOn) {
    Fill();
    const Json written = JsonSerializer::Write(dictionary_);
    EXPECT_THAT(events_, IsEmpty());  // writing is silent too

    std::string error;
    ASSERT_TRUE(JsonSerializer::Read(written, dictionary_, &error)) << error;

    EXPECT_THAT(events_, IsEmpty());
    EXPECT_TRUE(dictionary_.CanSendEvents());
    EXPECT_FALSE(dictionary_.IsDeserializeNow());
    EXPECT_EQ(dictionary_.Count(), 3u);
    // A real change after the load, to show that events do arrive again and that CanSendEvents is
    // not merely reporting so.
    dictionary_.Remove(WeaponKind::Cannon);
    EXPECT_THAT(events_, ElementsAre("deleted Cannon (count 2)"));
}

// The first element takes key 1, the second falls back to key 0 and the third has no free key, so
// the load breaks off after two entries were accepted. Even those must raise nothing.
TEST_F(ObservableDictionaryTest, AFailedLoadStillTurnsEventsBackOn) {
    const Json written = Json::parse(R"({"values":[{"key":1,"value":1},{"key":1,"value":2},{"key":1,"value":3}]})");

    std::string error;
    EXPECT_FALSE(JsonSerializer::Read(written, dictionary_, &error));

    EXPECT_THAT(events_, IsEmpty());
    EXPECT_TRUE(dictionary_.CanSendEvents());
    EXPECT_FALSE(dictionary_.IsDeserializeNow());
}

// The argument refers to the key inside the entry being erased, and the event is raised after the
// erase, so the key has to outlive its entry. The long texts keep their characters on the heap,
// where a stale reference is more likely to show than in a short string's own buffer.
TEST(ObservableDictionaryKeyTest, RemovingByAKeyThatLivesInTheDictionaryNamesThatKey) {
    ObservableDictionary<std::string, int> dictionary;
    dictionary.Add("a key long enough to live on the heap", 1);
    dictionary.Add("another key long enough to live on the heap", 2);
    std::vector<std::string> deleted;
    dictionary.ItemDeletedCallback().Subscribe([&deleted](const std::string& key) { deleted.push_back(key); });

    EXPECT_TRUE(dictionary.Remove(dictionary.begin()->first));

    EXPECT_THAT(deleted, ElementsAre("a key long enough to live on the heap"));
    EXPECT_EQ(dictionary.Count(), 1u);
}

// Find hands out a pointer to the stored value, so the dictionary cannot notice a write through
// it. Use Set when listeners must hear of the change.
TEST_F(ObservableDictionaryTest, ChangesThroughFindRaiseNothing) {
    Fill();

    *dictionary_.Find(WeaponKind::Rocket) = 30;

    EXPECT_THAT(events_, IsEmpty());
    EXPECT_EQ(dictionary_.Get(WeaponKind::Rocket), 30);
}

}  // namespace
