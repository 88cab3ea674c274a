// The service: reading a record type's declaration once, making the back-ends and encoders
// it names, and refusing what it cannot store.

#include "data/saveload/SaveLoadSystem.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/SLComponent.h"
#include "data/saveload/SaveLoadTestRecords.h"

namespace SaveLoadTesting {
namespace {

using General::DataAttribute;
using General::EncryptionType;
using General::PlayerPrefsMode;
using General::SaveLoadType;
using General::SaveLoad::SaveLoadSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Veltra::LogType;
using Veltra::Testing::LogLine;

// ---- declarations -------------------------------------------------------------------------

struct AttributeCase {
    const char* name;
    DataAttribute attribute;
    SaveLoadType saveLoadType;
    EncryptionType encryptionType;
    PlayerPrefsMode playerPrefsMode;
};

// Empty on purpose: it gives TEST_P a suite name and hands it an AttributeCase. A case pairs an
// attribute built by one constructor with the three settings that attribute should end up with.
class DataAttributeTest : public testing::TestWithParam<AttributeCase> {};

TEST_P(DataAttributeTest, EachConstructorLeavesWhatItIsNotGivenAtItsDefault) {
    const DataAttribute& attribute = GetParam().attribute;

    EXPECT_EQ(attribute.FileName(), "file");
    EXPECT_EQ(attribute.SaveLoadType(), GetParam().saveLoadType);
    EXPECT_EQ(attribute.EncryptionType(), GetParam().encryptionType);
    EXPECT_EQ(attribute.PlayerPrefsMode(), GetParam().playerPrefsMode);
}

// The cases pass one, two, three and four constructor arguments in turn. With only a file name the
// expected settings are Json, None and PlayerPrefsToJson, and each further argument replaces one
// of them from the left. The names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Constructors, DataAttributeTest,
    testing::Values(AttributeCase{"FileNameOnly", DataAttribute{"file"}, SaveLoadType::Json, EncryptionType::None,
                                  PlayerPrefsMode::PlayerPrefsToJson},
                    AttributeCase{"WithBackEnd", DataAttribute{"file", SaveLoadType::Xml}, SaveLoadType::Xml,
                                  EncryptionType::None, PlayerPrefsMode::PlayerPrefsToJson},
                    AttributeCase{
                        "WithEncoding", DataAttribute{"file", SaveLoadType::PlayerPrefs, EncryptionType::Binary},
                        SaveLoadType::PlayerPrefs, EncryptionType::Binary, PlayerPrefsMode::PlayerPrefsToJson},
                    AttributeCase{"WithMode",
                                  DataAttribute{"file", SaveLoadType::PlayerPrefs, EncryptionType::None,
                                                PlayerPrefsMode::PlayerPrefs},
                                  SaveLoadType::PlayerPrefs, EncryptionType::None, PlayerPrefsMode::PlayerPrefs}),
    [](const auto& test) { return std::string(test.param.name); });

// Reordering the enumerators, or putting a new one in front, shifts these numbers and fails here.
// Note that zero is not the default throughout: an attribute given only a file name uses Json (1)
// and PlayerPrefsToJson (1), so a zeroed value would mean something else. This plain TEST can
// share the name DataAttributeTest because the parameterized suite registers as
// Constructors/DataAttributeTest.
TEST(DataAttributeTest, EnumerationValuesAreFixed) {
    EXPECT_EQ(static_cast<int>(SaveLoadType::PlayerPrefs), 0);
    EXPECT_EQ(static_cast<int>(SaveLoadType::Json), 1);
    EXPECT_EQ(static_cast<int>(SaveLoadType::Xml), 2);
    EXPECT_EQ(static_cast<int>(EncryptionType::None), 0);
    EXPECT_EQ(static_cast<int>(EncryptionType::Binary), 1);
    EXPECT_EQ(static_cast<int>(PlayerPrefsMode::PlayerPrefs), 0);
    EXPECT_EQ(static_cast<int>(PlayerPrefsMode::PlayerPrefsToJson), 1);
}

// ---- resolution ---------------------------------------------------------------------------

using SaveLoadSystemTest = SaveLoadFixture;

TEST_F(SaveLoadSystemTest, ReadsATypesDeclarationOnItsFirstSaveOrLoadOnly) {
    SaveLoadSystem service;
    Counted record;
    // The counter is static and shared by the whole test program, so it has to be cleared before
    // the calls that are to be counted.
    CountedDeclaration::reads = 0;

    // Saving comes first so that the load has a file to read. The three calls together may cost
    // one read of the declaration, whichever of them comes first.
    ASSERT_TRUE(service.TrySave(record));
    ASSERT_TRUE(service.TrySave(record));
    ASSERT_TRUE(service.TryLoad(record));

    EXPECT_EQ(CountedDeclaration::reads, 1);
    // Checked with ASSERT because the next line dereferences the pointer.
    ASSERT_NE(service.FindData<Counted>(), nullptr);
    EXPECT_EQ(service.FindData<Counted>()->fileName, "counted.json");
}

// What has been resolved belongs to the service object, not to the process: two services read the
// declaration twice. The second can load without saving because both use the fixture's data
// folder, where the first left the file.
TEST_F(SaveLoadSystemTest, AFreshServiceReadsTheDeclarationAgain) {
    CountedDeclaration::reads = 0;
    Counted record;

    SaveLoadSystem first;
    ASSERT_TRUE(first.TrySave(record));
    SaveLoadSystem second;
    ASSERT_TRUE(second.TryLoad(record));

    EXPECT_EQ(CountedDeclaration::reads, 2);
}

// Undeclared has no DataAttributeOf specialization. A refusal is not remembered as a resolved
// type: the count stays 0 and both calls log their own warning, which makes two identical lines.
// Level 5 differs from the default 0, so a load that reset the record would show.
TEST_F(SaveLoadSystemTest, ATypeWithoutADeclarationIsRefusedEveryTimeAndLeftUntouched) {
    SaveLoadSystem service;
    Undeclared record;
    record.level = 5;

    EXPECT_FALSE(service.TrySave(record));
    EXPECT_FALSE(service.TryLoad(record));

    EXPECT_EQ(record.level, 5);
    EXPECT_EQ(service.ResolvedTypeCount(), 0u);
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Warning, "The attribute was not found."),
                                          LogLine(LogType::Warning, "The attribute was not found.")));
    EXPECT_TRUE(folder_.EntryNames().empty());
}

// Back-ends and encoders appear as types need them. JsonPlain brings in Json and None, XmlHex then
// adds Xml and Binary, and PlayerPrefs stays absent because neither type names it.
TEST_F(SaveLoadSystemTest, MakesOnlyTheBackEndsAndEncodersThatResolvedTypesName) {
    SaveLoadSystem service;
    JsonPlain plain;
    XmlHex hex;

    ASSERT_TRUE(service.TrySave(plain));
    EXPECT_TRUE(service.HasBackEnd(SaveLoadType::Json));
    EXPECT_TRUE(service.HasEncoder(EncryptionType::None));
    EXPECT_FALSE(service.HasBackEnd(SaveLoadType::Xml));
    EXPECT_FALSE(service.HasEncoder(EncryptionType::Binary));

    ASSERT_TRUE(service.TrySave(hex));
    EXPECT_TRUE(service.HasBackEnd(SaveLoadType::Xml));
    EXPECT_TRUE(service.HasEncoder(EncryptionType::Binary));
    EXPECT_FALSE(service.HasBackEnd(SaveLoadType::PlayerPrefs));
    EXPECT_EQ(service.ResolvedTypeCount(), 2u);
}

// The record declares back-end 7, outside the values 0 to 2. The save and the load each fail with
// their own warning, hence two matching messages.
TEST_F(SaveLoadSystemTest, ABackEndValueThatNamesNoneFailsWithAWarning) {
    SaveLoadSystem service;
    UnknownBackEnd record;

    EXPECT_FALSE(service.TrySave(record));
    EXPECT_FALSE(service.TryLoad(record));

    EXPECT_THAT(log_.Messages(LogType::Warning),
                ElementsAre(HasSubstr("'unknown-back-end' names the unknown back-end 7"),
                            HasSubstr("'unknown-back-end' names the unknown back-end 7")));
}

// Encoding 9 is neither None (0) nor Binary (1). The save has to fail before the file is created,
// so the folder is checked as well as the result.
TEST_F(SaveLoadSystemTest, AnEncodingValueThatNamesNoneFailsTheFileBackEndWithAWarning) {
    SaveLoadSystem service;
    UnknownEncoding record;

    EXPECT_FALSE(service.TrySave(record));

    EXPECT_FALSE(service.HasEncoder(static_cast<EncryptionType>(9)));
    EXPECT_THAT(log_.Messages(LogType::Warning),
                ElementsAre(HasSubstr("'unknown-encoding.json' names an encoding that does not exist.")));
    EXPECT_TRUE(folder_.EntryNames().empty());
}

TEST_F(SaveLoadSystemTest, WithoutADataFolderNothingIsWrittenAnywhere) {
    // Undoes the path the fixture's constructor has just set. The destructor clears it again, so
    // later tests are not affected.
    General::SaveLoad::SLPath::SetDataPath({});
    SaveLoadSystem service;
    JsonPlain record;

    EXPECT_FALSE(service.TrySave(record));

    EXPECT_THAT(log_.Messages(LogType::Warning), ElementsAre(HasSubstr("there is no data folder for 'plain.json'")));
}

TEST(SLComponentTest, MakesTheServiceOnFirstUseAndKeepsIt) {
    // The instance outlives a single test, so it is dropped first in case earlier code made one,
    // and again at the end so that later tests start without it.
    General::SLComponent::ResetForTesting();
    EXPECT_FALSE(General::SLComponent::HasInstance());

    General::SaveLoad::ISaveLoadSystem& first = General::SLComponent::Instance();

    // The accessor returns the interface. The cast shows that the object behind it is a
    // SaveLoadSystem, and the address comparison that a second call makes no new one.
    EXPECT_NE(dynamic_cast<SaveLoadSystem*>(&first), nullptr);
    EXPECT_EQ(&General::SLComponent::Instance(), &first);
    General::SLComponent::ResetForTesting();
}

}  // namespace
}  // namespace SaveLoadTesting
