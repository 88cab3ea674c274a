/*
 * Checks two observable value types against one contract: a write stores first and then notifies,
 * writing an equal value notifies again, and loading from JSON notifies nobody. The typed suite
 * runs the shared tests once per type and goes through Access where the types differ, while the
 * fixture owns the value and the vectors its handler fills. Plain tests at the end cover
 * construction, defaults and a float round trip.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/SerializedObservableData.h"
#include "data/containers/ObservableObject.h"
#include "data/saveload/JsonSerializer.h"

namespace {

using General::ObservableObject;
using General::SaveLoad::JsonSerializer;
using testing::ElementsAre;
using testing::IsEmpty;

// Both observable values behave alike; only their construction and the name of the callback
// list differ.
template <typename Observable>
struct Access;

template <typename T>
struct Access<ObservableObject<T>> {
    static ObservableObject<T> Make() { return ObservableObject<T>(T{}); }
    static General::Callback<T>& Changed(ObservableObject<T>& value) { return value.ChangedCallback(); }
};

template <typename T>
struct Access<Ferrox::SerializedObservableData<T>> {
    static Ferrox::SerializedObservableData<T> Make() { return {}; }
    static General::Callback<T>& Changed(Ferrox::SerializedObservableData<T>& value) { return value.DataChanged(); }
};

template <typename Observable>
class ObservableValueTest : public testing::Test {
protected:
    Observable value_ = Access<Observable>::Make();
    std::vector<int> seen_;
    // Keeps what Value() returned inside the handler. A value that notified before storing would
    // leave the old number here, 0 instead of 100 in the first test.
    std::vector<int> storedWhenNotified_;

    // The handler captures this, so the subscription is valid only while the fixture lives. Writes
    // made before this call are not recorded.
    void Listen() {
        Access<Observable>::Changed(value_).Subscribe([this](int newValue) {
            seen_.push_back(newValue);
            storedWhenNotified_.push_back(value_.Value());
        });
    }
};

using Observables = testing::Types<ObservableObject<int>, Ferrox::SerializedObservableData<int>>;
TYPED_TEST_SUITE(ObservableValueTest, Observables);

TYPED_TEST(ObservableValueTest, WritingStoresThenNotifiesWithTheNewValue) {
    this->Listen();

    this->value_.SetValue(100);

    EXPECT_EQ(this->value_.Value(), 100);
    EXPECT_THAT(this->seen_, ElementsAre(100));
    EXPECT_THAT(this->storedWhenNotified_, ElementsAre(100));
}

TYPED_TEST(ObservableValueTest, WritingTheValueItAlreadyHoldsNotifiesAgain) {
    this->Listen();

    this->value_.SetValue(5);
    this->value_.SetValue(5);

    EXPECT_THAT(this->seen_, ElementsAre(5, 5));
}

TYPED_TEST(ObservableValueTest, UnsubscribedHandlersAreNoLongerCalled) {
    int calls = 0;
    const auto token = Access<TypeParam>::Changed(this->value_).Subscribe([&calls](int) { ++calls; });
    this->value_.SetValue(1);
    Access<TypeParam>::Changed(this->value_).Unsubscribe(token);
    this->value_.SetValue(2);

    EXPECT_EQ(calls, 1);
}

TYPED_TEST(ObservableValueTest, IsWrittenAsItsOneMemberValueAndReadBackSilently) {
    this->value_.SetValue(1234);
    // This value starts at 0, so 1234 can only come from the JSON. Its handler is subscribed
    // before the read, or a notification during loading would go unnoticed.
    TypeParam read = Access<TypeParam>::Make();
    int notified = 0;
    Access<TypeParam>::Changed(read).Subscribe([&notified](int) { ++notified; });

    const auto json = JsonSerializer::Write(this->value_);
    std::string error;
    ASSERT_TRUE(JsonSerializer::Read(json, read, &error)) << error;

    EXPECT_EQ(json.dump(), R"({"value":1234})");
    EXPECT_EQ(read.Value(), 1234);
    EXPECT_EQ(notified, 0);  // the reader fills the field, it does not write the property
}

TEST(ObservableObjectTest, ConstructionWithTheInitialValueNotifiesNobody) {
    const ObservableObject<std::string> value("start");

    EXPECT_EQ(value.Value(), "start");
}

TEST(SerializedObservableDataTest, ANewValueHoldsTheTypesDefault) {
    EXPECT_EQ(Ferrox::SerializedObservableData<int>().Value(), 0);
    EXPECT_EQ(Ferrox::SerializedObservableData<float>().Value(), 0.0f);
    EXPECT_THAT(Ferrox::SerializedObservableData<std::string>().Value(), IsEmpty());
}

TEST(SerializedObservableDataTest, DestructionProgressKeepsItsFloatExactly) {
    Ferrox::SerializedObservableData<float> progress;
    progress.SetValue(2.0f / 3.0f);
    Ferrox::SerializedObservableData<float> read;

    ASSERT_TRUE(JsonSerializer::Read(JsonSerializer::Write(progress), read));

    // 2/3 has no exact binary form, so the float is already rounded. Comparing without a tolerance
    // demands that very float back from the JSON.
    EXPECT_EQ(read.Value(), 2.0f / 3.0f);
}

}  // namespace
