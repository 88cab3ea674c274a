/*
 * Tests a list that stores component pointers but hands them out as an interface which only some
 * of the components implement. The fixture's five elements mix matching, non-matching, repeated
 * and null entries, so index access, scans, removal and random picks are all checked against the
 * same positions. A fixed random source makes the picks repeatable and records the range
 * requested. The last part adds a JSON codec that turns components into names and back through a
 * scene map, which has to be set before reading.
 */
#include "data/containers/SerializedInterfacesList.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/containers/InterfaceItem.h"
#include "data/containers/extensions/SerializedInterfacesListExtension.h"
#include "data/saveload/JsonSerializer.h"

namespace {

// A small component world: the base every scene component has, and an interface that only
// some of them implement.
class Component {
public:
    explicit Component(std::string name) : name_(std::move(name)) {}
    // The virtual destructor makes the class polymorphic, which a runtime cast from Component to
    // an unrelated interface needs.
    virtual ~Component() = default;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

class IRewardSource {
public:
    virtual ~IRewardSource() = default;
    virtual int Reward() const = 0;
};

// The two bases know nothing of each other, so whether a Component pointer also leads to an
// IRewardSource depends on the runtime type. A chest gives an interface view and a decoration
// gives null.
class Chest final : public Component, public IRewardSource {
public:
    Chest(std::string name, int reward) : Component(std::move(name)), reward_(reward) {}
    int Reward() const override { return reward_; }

private:
    int reward_;
};

class Decoration final : public Component {
public:
    using Component::Component;
};

using RewardList = General::SerializedInterfacesList<IRewardSource, Component>;
using General::Extensions::SerializedInterfacesListExtension;

// A random source that answers a fixed index and remembers the range it was asked for.
struct FixedRandom {
    int answer = 0;
    std::vector<std::pair<int, int>> asked;
    // Returns the fixed answer without checking it against the range, so a test has to choose an
    // index that is valid for the list or for its matches.
    int operator()(int min, int max) {
        asked.emplace_back(min, max);
        return answer;
    }
};

class SerializedInterfacesListTest : public testing::Test {
protected:
    Chest small_{"small", 10};
    Chest big_{"big", 50};
    Decoration plant_{"plant"};
    // Positions matter to the tests: 0 small, 1 plant, 2 big, 3 small again, 4 empty. The pointers
    // refer to the members above, which the fixture owns.
    RewardList list_{&small_, &plant_, &big_, &small_, nullptr};
};

TEST_F(SerializedInterfacesListTest, GetAtViewsTheElementAsTheInterfaceOrNothing) {
    EXPECT_EQ(list_.GetAt(0), &small_);
    EXPECT_EQ(list_.GetAt(1), nullptr);
    EXPECT_EQ(list_.GetAt(2)->Reward(), 50);
    EXPECT_EQ(list_.GetAt(4), nullptr);
    EXPECT_EQ(list_.ComponentAt(1), &plant_);
}

TEST_F(SerializedInterfacesListTest, AnIndexOutsideTheListIsAnOutOfRangeError) {
    EXPECT_THROW(static_cast<void>(list_.GetAt(5)), std::out_of_range);
    EXPECT_THROW(list_.SetAt(5, &plant_), std::out_of_range);
    // An empty list has no valid index, so even 0 is out of range.
    EXPECT_THROW(static_cast<void>(RewardList().GetAt(0)), std::out_of_range);
}

TEST_F(SerializedInterfacesListTest, ScansCompareWithEachElementsViewFromTheStart) {
    EXPECT_EQ(list_.IndexOf(&small_), 0);
    EXPECT_EQ(list_.IndexOf(&big_), 2);
    EXPECT_TRUE(list_.Contains(&big_));
    const Chest stranger("stranger", 1);
    EXPECT_EQ(list_.IndexOf(&stranger), -1);
    EXPECT_FALSE(list_.Contains(&stranger));
    // Nothing matches the first element that is not a reward source.
    EXPECT_EQ(list_.IndexOf(nullptr), 1);
}

// small_ stands at 0 and 3. Removing it takes out index 0, and the later copy moves down to 2 and
// stays.
TEST_F(SerializedInterfacesListTest, RemoveTakesOutTheFirstMatchOnly) {
    EXPECT_TRUE(list_.Remove(&small_));

    EXPECT_THAT(list_.Items(), testing::ElementsAre(&plant_, &big_, &small_, nullptr));
    const Chest stranger("stranger", 1);
    EXPECT_FALSE(list_.Remove(&stranger));
    EXPECT_EQ(list_.Count(), 4u);
}

TEST_F(SerializedInterfacesListTest, SetAtStoresAComponentReference) {
    list_.SetAt(1, &big_);

    EXPECT_EQ(list_.GetAt(1), &big_);
}

// Elements are emptied in place and not erased: plant_ at index 1 becomes null, the count stays
// five, and the indexes of the others do not move.
TEST_F(SerializedInterfacesListTest, BeforeWriteEmptiesElementsThatDoNotImplementTheInterface) {
    list_.BeforeWrite();

    EXPECT_THAT(list_.Items(), testing::ElementsAre(&small_, nullptr, &big_, &small_, nullptr));
}

TEST_F(SerializedInterfacesListTest, GetRandomItemPicksTheIndexTheRandomSourceGives) {
    FixedRandom random{2, {}};

    EXPECT_EQ(SerializedInterfacesListExtension::GetRandomItem(list_, random), &big_);
    // The upper bound is exclusive. Five elements give the range 0 to 5, with the null and the
    // repeated entry counted too.
    EXPECT_THAT(random.asked, testing::ElementsAre(std::pair(0, 5)));
}

TEST_F(SerializedInterfacesListTest, GetRandomItemOfAnEmptyListIsAnOutOfRangeError) {
    FixedRandom random;

    EXPECT_THROW(SerializedInterfacesListExtension::GetRandomItem(RewardList(), random), std::out_of_range);
}

TEST_F(SerializedInterfacesListTest, GetRandomWherePicksAmongTheMatchingElementsInIndexOrder) {
    FixedRandom random{1, {}};
    const auto rewardAbove5 = [](IRewardSource* item) { return item != nullptr && item->Reward() > 5; };

    // Matching, in index order: small (0), big (2), small (3); the source's 1 is big.
    EXPECT_EQ(SerializedInterfacesListExtension::GetRandomWhere(list_, rewardAbove5, random), &big_);
    // The draw is over the three matches and not the five elements, so the answer 1 is a position
    // among the matches and not a list index.
    EXPECT_THAT(random.asked, testing::ElementsAre(std::pair(0, 3)));
}

TEST_F(SerializedInterfacesListTest, GetRandomWhereWithNoMatchReturnsNothingWithoutDrawing) {
    FixedRandom random;
    // Predicates receive the interface view, which is null for the plant and the empty element, so
    // they have to test for null before calling Reward().
    const auto none = [](IRewardSource* item) { return item != nullptr && item->Reward() > 1000; };

    EXPECT_EQ(SerializedInterfacesListExtension::GetRandomWhere(list_, none, random), nullptr);
    EXPECT_TRUE(random.asked.empty());
}

TEST(InterfaceItemTest, InterfaceIsTheComponentViewedAsTheInterfaceOrNothing) {
    Chest chest("chest", 3);
    Decoration plant("plant");

    const General::InterfaceItem<IRewardSource, Component> chestItem(&chest);
    const General::InterfaceItem<IRewardSource, Component> plantItem(&plant);
    const General::InterfaceItem<IRewardSource, Component> emptyItem;

    EXPECT_EQ(chestItem.Component(), &chest);
    EXPECT_EQ(chestItem.Interface(), &chest);
    EXPECT_EQ(plantItem.Component(), &plant);
    EXPECT_EQ(plantItem.Interface(), nullptr);
    EXPECT_EQ(emptyItem.Interface(), nullptr);
}

}  // namespace

// Scene references are written by name here, the way an authoring tool's codec would do it.
namespace {
// The codec's static functions have no parameter for a scene, so the map is reached through this
// pointer. Read dereferences it for any JSON other than null, so it must be set first; Write does
// not use it.
std::map<std::string, Component*>* gScene = nullptr;
}

template <>
struct General::SaveLoad::JsonCodec<Component*> {
    static nlohmann::ordered_json Write(Component* const& component) {
        return component == nullptr ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(component->Name());
    }
    // A JSON null gives an empty reference. A value that is not a string takes the same path as an
    // unknown name: the message is set, false is returned and the component is left untouched.
    static bool Read(const nlohmann::ordered_json& json, Component*& component, std::string& message) {
        if (json.is_null()) {
            component = nullptr;
            return true;
        }
        const auto found = json.is_string() ? gScene->find(json.get<std::string>()) : gScene->end();
        if (found == gScene->end()) {
            message = "no such component";
            return false;
        }
        component = found->second;
        return true;
    }
};

namespace {

TEST_F(SerializedInterfacesListTest, IsWrittenWithWrongPicksEmptiedThroughTheSceneCodec) {
    std::map<std::string, Component*> scene{{"small", &small_}, {"big", &big_}, {"plant", &plant_}};
    gScene = &scene;

    const auto json = General::SaveLoad::JsonSerializer::Write(list_);
    RewardList read;
    std::string error;
    const bool readOk = General::SaveLoad::JsonSerializer::Read(
        nlohmann::ordered_json::parse(R"({"items":["big","plant","ghost"]})"), read, &error);
    // Cleared before the assertions, since an ASSERT added here could return early and leave the
    // global pointing at a local map that is gone.
    gScene = nullptr;

    EXPECT_EQ(json.dump(), R"({"items":["small",null,"big","small",null]})");
    EXPECT_FALSE(readOk);
    // The codec supplies just the text after the colon; the path names the failing element. "big"
    // and "plant" at 0 and 1 resolve, and "ghost" at 2 is not in the scene.
    EXPECT_EQ(error, "items[2]: no such component");
    EXPECT_THAT(read.Items(), testing::IsEmpty());  // an array is stored only once read whole
}

}  // namespace
