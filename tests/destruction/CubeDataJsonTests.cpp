// The written forms of a cube configuration and of a stored pose.

#include <string>

#include <gtest/gtest.h>

#include "data/saveload/JsonSerializer.h"
#include "destruction/CubeConfig.h"
#include "destruction/TransformData.h"

namespace Ferrox::Testing {
namespace {

using General::SaveLoad::JsonSerializer;
using Json = nlohmann::ordered_json;

// Compares the full text, which works because ordered_json keeps keys in the order they were
// added. The layer is a bare number, not an object with a layerIndex. The two untouched fields
// show their defaults, 9 and 20.0.
TEST(CubeConfigJson, LayersAreWrittenAsTheirPlainIndex) {
    CubeConfig config;
    config.activeLayer.layerIndex = 12;
    config.damagedZOffsetMin = -7.5f;

    EXPECT_EQ(JsonSerializer::Write(config).dump(),
              R"({"activeLayer":12,"fallLayer":9,"damagedZOffsetMin":-7.5,"damagedZOffsetMax":20.0})");
}

// A partial file is valid: the absent keys keep 8 and -20. The whole number 3 is accepted for a
// float field.
TEST(CubeConfigJson, ReadingFillsWhatTheFileHasAndKeepsTheRest) {
    CubeConfig config;
    std::string error;

    ASSERT_TRUE(JsonSerializer::Read(Json::parse(R"({"fallLayer": 14, "damagedZOffsetMax": 3})"), config, &error))
        << error;

    EXPECT_EQ(config.ActiveLayerIndex(), 8);
    EXPECT_EQ(config.FallLayerIndex(), 14);
    EXPECT_EQ(config.DamagedZOffsetMin(), -20.0f);
    EXPECT_EQ(config.DamagedZOffsetMax(), 3.0f);
}

// Two different refusals, both starting with the field's name. A quoted "8" has the wrong type,
// while 99999999999 is an integer but does not fit in 32 bits.
TEST(CubeConfigJson, ALayerThatIsNoWholeNumberIsRefused) {
    CubeConfig config;
    std::string error;

    EXPECT_FALSE(JsonSerializer::Read(Json::parse(R"({"activeLayer": "8"})"), config, &error));
    EXPECT_EQ(error, "activeLayer: expected an integer");
    EXPECT_FALSE(JsonSerializer::Read(Json::parse(R"({"activeLayer": 99999999999})"), config, &error));
    EXPECT_EQ(error, "activeLayer: value out of range");
}

// Floats are compared for exact equality, so writing must lose no digits. A turn about z alone
// puts its content in z and w, about 0.259 and 0.966 for 30 degrees, which is why those two are
// checked.
TEST(TransformDataJson, APoseReadsBackAsItWasWritten) {
    TransformData pose({1.5f, -2.0f, 0.25f}, Veltra::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    TransformData read;
    Json json = JsonSerializer::Write(pose);
    std::string error;

    ASSERT_TRUE(JsonSerializer::Read(json, read, &error)) << error;

    EXPECT_EQ(read.position, pose.position);
    EXPECT_EQ(read.rotation.z, pose.rotation.z);
    EXPECT_EQ(read.rotation.w, pose.rotation.w);
    EXPECT_EQ(json["position"].size(), 3u);
    EXPECT_EQ(json["rotation"].size(), 4u);
}

// Two numbers where three are needed: the array is refused as a whole, with no missing coordinate
// filled in.
TEST(TransformDataJson, APositionOfTheWrongShapeIsRefused) {
    TransformData pose;
    std::string error;

    EXPECT_FALSE(JsonSerializer::Read(Json::parse(R"({"position": [1, 2]})"), pose, &error));
    EXPECT_EQ(error, "position: expected an array of 3 numbers");
}

}  // namespace
}  // namespace Ferrox::Testing
