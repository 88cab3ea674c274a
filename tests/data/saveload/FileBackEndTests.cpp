// What every file back-end, JSON and XML, plain and encoded, gives back of a record it saved.
// What lands in the file and how a bad one fails differ by back-end and are tested in
// JsonBackEndTests and XmlBackEndTests.

#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "data/saveload/FileBackEndFixture.h"
#include "data/saveload/SaveLoadTestRecords.h"

namespace SaveLoadTesting {
namespace {

template <typename Record>
class FileBackEndTest : public FileBackEndFixture {};

using FileRecords = testing::Types<JsonPlain, JsonHex, XmlPlain, XmlHex>;

struct FileRecordName {
    template <typename Record>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<Record, JsonPlain>)
            return "JsonPlain";
        else if constexpr (std::is_same_v<Record, JsonHex>)
            return "JsonHex";
        else if constexpr (std::is_same_v<Record, XmlPlain>)
            return "XmlPlain";
        else if constexpr (std::is_same_v<Record, XmlHex>)
            return "XmlHex";
        else
            static_assert(sizeof(Record) == 0, "a new record type needs a name here");
    }
};

TYPED_TEST_SUITE(FileBackEndTest, FileRecords, FileRecordName);

TYPED_TEST(FileBackEndTest, SavingAndLoadingKeepsEveryPersistedFieldAndResetsTheRest) {
    TypeParam saved = this->template FilledRecord<TypeParam>();
    ASSERT_TRUE(this->service_.TrySave(saved));

    TypeParam loaded;
    loaded.runOnly = 4;
    loaded.level = 99;
    ASSERT_TRUE(this->service_.TryLoad(loaded));

    ExpectSamePersistedFields(loaded, saved);
    EXPECT_EQ(loaded.runOnly, 0);  // a new record's default, not what the object held
    EXPECT_TRUE(this->log_.Empty()) << this->log_;
}

TYPED_TEST(FileBackEndTest, LoadingKeepsTheSubscribersOfTheRecordsObservableValues) {
    TypeParam saved = this->template FilledRecord<TypeParam>();
    ASSERT_TRUE(this->service_.TrySave(saved));
    TypeParam loaded;
    int heard = 0;
    auto token = loaded.money.DataChanged().Subscribe([&heard](int value) { heard = value; });

    ASSERT_TRUE(this->service_.TryLoad(loaded));
    loaded.money.SetValue(7);

    EXPECT_EQ(heard, 7);
    loaded.money.DataChanged().Unsubscribe(token);
}

TYPED_TEST(FileBackEndTest, TextOfSpacesAndMarkupCharactersRoundTrips) {
    TypeParam saved;
    saved.skin = "  <a & \"b\"> ";
    saved.skins = {" ", "x\ny"};
    ASSERT_TRUE(this->service_.TrySave(saved));

    TypeParam loaded;
    ASSERT_TRUE(this->service_.TryLoad(loaded));

    EXPECT_EQ(loaded.skin, saved.skin);
    EXPECT_EQ(loaded.skins, saved.skins);
}

}  // namespace
}  // namespace SaveLoadTesting
