/*
 * Checks a layer held as an index: which values its setter takes, the bit mask made from it and
 * its form in JSON. The setter and the mask have different ranges, since Set refuses 0 while an
 * index of 0 still has the mask 1. The mask tests therefore write the field directly, and the JSON
 * test goes through Set and reads the result into a fresh object.
 */
#include "framework/VeltraLayer.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/JsonSerializer.h"
#include "support/LogCapture.h"

namespace {

using General::VeltraLayer;
using Veltra::LogType;
using Veltra::Testing::LogCapture;

struct SetCase {
    int requested;
    bool accepted;
};

class VeltraLayerSetTest : public testing::TestWithParam<SetCase> {};

TEST_P(VeltraLayerSetTest, SetAcceptsOnlyOneToThirtyOne) {
    VeltraLayer layer;
    // Seven is not among the requested values, so finding it afterwards proves that a refused call
    // left the old index alone. Each refusal also logs exactly one warning.
    layer.layerIndex = 7;
    LogCapture log;

    layer.Set(GetParam().requested);

    const int expected = GetParam().accepted ? GetParam().requested : 7;
    EXPECT_EQ(layer.layerIndex, expected);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), GetParam().accepted ? 0u : 1u) << log;
}

// The pairs 0 and 1, and 31 and 32, pin both edges of the range; the smallest and largest int show
// that the check holds far outside it.
INSTANTIATE_TEST_SUITE_P(Bounds, VeltraLayerSetTest,
                         testing::Values(SetCase{std::numeric_limits<int>::min(), false}, SetCase{-1, false},
                                         SetCase{0, false}, SetCase{1, true}, SetCase{8, true}, SetCase{30, true},
                                         SetCase{31, true}, SetCase{32, false},
                                         SetCase{std::numeric_limits<int>::max(), false}));

struct MaskCase {
    int layerIndex;
    std::int32_t mask;
};

class VeltraLayerMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(VeltraLayerMaskTest, MaskIsOneShiftedByTheIndex) {
    VeltraLayer layer;
    layer.layerIndex = GetParam().layerIndex;

    EXPECT_EQ(layer.Mask(), GetParam().mask);
}

// Index 8 gives 1 shifted by 8, which is 256.
INSTANTIATE_TEST_SUITE_P(Indices, VeltraLayerMaskTest,
                         testing::Values(MaskCase{0, 1}, MaskCase{1, 2}, MaskCase{8, 256}, MaskCase{30, 1 << 30},
                                         // Bit 31 is the sign bit: the mask is the smallest int, not an overflow.
                                         MaskCase{31, std::numeric_limits<std::int32_t>::min()},
                                         // Only loaded data can hold these; they name no layer.
                                         MaskCase{32, 0}, MaskCase{-1, 0}));

TEST(VeltraLayerTest, IsWrittenAndReadAsItsLayerIndex) {
    VeltraLayer layer;
    layer.Set(9);

    const auto json = General::SaveLoad::JsonSerializer::Write(layer);
    VeltraLayer read;
    std::string error;
    ASSERT_TRUE(General::SaveLoad::JsonSerializer::Read(json, read, &error)) << error;

    // The exact text is compared because the key is part of the saved form: renaming the field
    // would leave data already written without a match.
    EXPECT_EQ(json.dump(), R"({"layerIndex":9})");
    EXPECT_EQ(read.layerIndex, 9);
}

}  // namespace
