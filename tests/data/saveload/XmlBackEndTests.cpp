// The XML file back-end and its form of a record, and how a bad or missing file fails. What
// it gives back of its own files every file back-end gives back (FileBackEndTests).

#include "data/saveload/Xml.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/FileBackEndFixture.h"
#include "data/saveload/SaveLoadTestRecords.h"
#include "data/saveload/XmlSerializer.h"
#include "platform/system/Storage.h"

namespace SaveLoadTesting {
namespace {

using General::SaveLoad::XmlSerializer;
using testing::ElementsAre;
using testing::HasSubstr;
using Veltra::LogType;

class XmlBackEndTest : public FileBackEndFixture {};

// Pins the whole file byte for byte, tabs and line ends included, so any change of layout shows up
// here. The list becomes item elements, money is wrapped in a value element, and the dictionary
// becomes key and value pairs in insertion order, 2 before 0. The empty skin keeps its element,
// and runOnly does not appear.
TEST_F(XmlBackEndTest, APlainFileHoldsOneElementPerPersistedFieldInDeclarationOrder) {
    XmlPlain record = FilledRecord<XmlPlain>();

    ASSERT_TRUE(service_.TrySave(record));

    EXPECT_EQ(ReadBytes(File("plain.xml")),
              "<?xml version=\"1.0\"?>\n"
              "<record>\n"
              "\t<level>12</level>\n"
              "\t<power>0.1</power>\n"
              "\t<vibrations>false</vibrations>\n"
              "\t<skin>n\xC3\xA9on \xF0\x9F\x98\x80</skin>\n"
              "\t<shade>2</shade>\n"
              "\t<skins>\n"
              "\t\t<item>gold</item>\n"
              "\t\t<item></item>\n"
              "\t\t<item>\xC3\xA9t\xC3\xA9</item>\n"
              "\t</skins>\n"
              "\t<money>\n"
              "\t\t<value>250</value>\n"
              "\t</money>\n"
              "\t<upgrades>\n"
              "\t\t<values>\n"
              "\t\t\t<item>\n"
              "\t\t\t\t<key>2</key>\n"
              "\t\t\t\t<value>3</value>\n"
              "\t\t\t</item>\n"
              "\t\t\t<item>\n"
              "\t\t\t\t<key>0</key>\n"
              "\t\t\t\t<value>1</value>\n"
              "\t\t\t</item>\n"
              "\t\t</values>\n"
              "\t</upgrades>\n"
              "</record>\n");
}

TEST_F(XmlBackEndTest, AnEncodedFileHasEveryLineEncodedOnItsOwn) {
    XmlHex record = FilledRecord<XmlHex>();

    ASSERT_TRUE(service_.TrySave(record));

    const auto lines = Veltra::Storage::ReadAllLines(File("hex.xml"));
    // Both checks are ASSERTs because the code below dereferences the result and indexes into it.
    ASSERT_TRUE(lines.has_value());
    ASSERT_GE(lines->size(), 3u);
    General::SaveLoad::BinaryEncryption encryption;
    std::string first;
    ASSERT_TRUE(encryption.Decode((*lines)[1], first));
    EXPECT_EQ(first, "<record>");
}

// The record is set to level 3, which is neither the default 0 nor the saved 12, so both a reset
// and a partial load would be seen.
TEST_F(XmlBackEndTest, AFileThatFailsToDecodeFailsTheLoadAndIsLeftExactlyAsItWas) {
    XmlHex saved = FilledRecord<XmlHex>();
    ASSERT_TRUE(service_.TrySave(saved));
    std::string bytes = ReadBytes(File("hex.xml"));
    bytes.insert(bytes.find('\n') + 1, "not hex\n");
    WriteBytes(File("hex.xml"), bytes);
    XmlHex record;
    record.level = 3;

    EXPECT_FALSE(service_.TryLoad(record));

    EXPECT_EQ(record.level, 3);  // the XML back-end leaves the record as it was
    EXPECT_EQ(ReadBytes(File("hex.xml")), bytes);
    // Two warnings in this order: one for the character, the 'n' at position 0 of the inserted
    // line, and one for the file as a whole.
    EXPECT_THAT(log_.Messages(LogType::Warning), ElementsAre(HasSubstr("'n' at position 0 is not a hexadecimal digit."),
                                                             HasSubstr("could not be decoded; it is left as it is.")));
}

// The fixture's folder is new and nothing has been saved in it, so plain.xml does not exist. That
// counts as a failure with one warning, not as an empty record.
TEST_F(XmlBackEndTest, AMissingFileFailsWithAWarningAndLeavesTheRecord) {
    XmlPlain record;
    record.level = 3;

    EXPECT_FALSE(service_.TryLoad(record));

    EXPECT_EQ(record.level, 3);
    EXPECT_THAT(log_.Messages(LogType::Warning), ElementsAre(HasSubstr("there is no file")));
}

struct BadXmlCase {
    const char* name;
    std::string text;
    // Part of the expected message, not all of it, so the wording around it may change.
    std::string reason;
};

class XmlReadFailureTest : public testing::TestWithParam<BadXmlCase> {};

// Calls the serializer directly, without a file or the service, so the error text comes from
// reading the document alone.
TEST_P(XmlReadFailureTest, NamesWhatIsWrong) {
    Sample sample;
    std::string error;

    EXPECT_FALSE(XmlSerializer::Read(GetParam().text, sample, &error));

    EXPECT_THAT(error, HasSubstr(GetParam().reason));
}

// The first two cases are not well-formed XML and the third has the wrong root. The last two are
// well formed but hold a bad value, and there the message gives the path to it: list entries are
// counted from 0, so the first pair's key is record/upgrades/values/item[0]/key.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlReadFailureTest,
    testing::Values(BadXmlCase{"NotXml", "{\"level\":1}", "not an XML document"},
                    BadXmlCase{"Unclosed", "<record><level>1</level>", "not an XML document"},
                    BadXmlCase{"OtherRoot", "<save><level>1</level></save>", "root element is <save>"},
                    BadXmlCase{"WrongValue", "<record><level>high</level></record>",
                               "record/level: \"high\" is not a value of this field"},
                    BadXmlCase{"NestedWrongValue",
                               "<record><upgrades><values><item><key>x</key></item></values></upgrades></record>",
                               "record/upgrades/values/item[0]/key:"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace SaveLoadTesting
