/*
 * Pins the number and name of the pooled object types and the way they pass through the JSON
 * serializer. One table of twenty rows drives both the direct lookups and a write and read through
 * a struct with a single field. A second table holds JSON values that the read must refuse, with
 * the complete error text. A known type is written as its name and a value without a name as its
 * number, while reading accepts a known name or a known number.
 */
#include "framework/pool/PooledObjectType.h"

#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "data/saveload/Field.h"
#include "data/saveload/JsonSerializer.h"

namespace ObjectPool {
namespace {

using General::SaveLoad::JsonSerializer;
using Json = JsonSerializer::Json;

// One row ties together the three forms of a type, so that a lookup in either direction can be
// checked from the same data.
struct TypeCase {
    PooledObjectType type;
    int value;
    const char* name;
};

class PooledObjectTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(PooledObjectTypeTest, HasItsFixedValueAndName) {
    EXPECT_EQ(static_cast<int>(GetParam().type), GetParam().value);
    EXPECT_EQ(NameOf(GetParam().type), GetParam().name);
    EXPECT_EQ(PooledObjectTypeFromName(GetParam().name), GetParam().type);
    EXPECT_EQ(PooledObjectTypeFromValue(GetParam().value), GetParam().type);
}

// Configuration files written by hand may give either form.
struct Holder {
    // Nineteen of the twenty rows differ from this default, so for them a read that reported
    // success without storing anything would fail the comparison.
    PooledObjectType type = PooledObjectType::CannonBullet01;
    static constexpr auto Fields() { return std::tuple{General::SaveLoad::Field{"type", &Holder::type}}; }
};

TEST_P(PooledObjectTypeTest, IsWrittenByNameAndReadByNameOrNumber) {
    Holder holder{GetParam().type};
    EXPECT_EQ(JsonSerializer::Write(holder)["type"], GetParam().name);

    Holder byName;
    ASSERT_TRUE(JsonSerializer::Read(Json{{"type", GetParam().name}}, byName));
    EXPECT_EQ(byName.type, GetParam().type);
    Holder byNumber;
    // The same field is given as a JSON number here, for example 17 instead of "Money", and must
    // end in the same enumerator.
    ASSERT_TRUE(JsonSerializer::Read(Json{{"type", GetParam().value}}, byNumber));
    EXPECT_EQ(byNumber.type, GetParam().type);
}

// The values run from 0 to 19 without a gap. Since a file may hold the number instead of the name,
// inserting an enumerator in the middle would change the meaning of such files; it would also
// shift the later values and fail their rows. A new type needs its own row, as nothing here
// derives the table from the enumeration.
INSTANTIATE_TEST_SUITE_P(AllTwenty, PooledObjectTypeTest,
                         testing::Values(TypeCase{PooledObjectType::CannonBullet01, 0, "CannonBullet01"},
                                         TypeCase{PooledObjectType::CannonBullet02, 1, "CannonBullet02"},
                                         TypeCase{PooledObjectType::CannonBullet03, 2, "CannonBullet03"},
                                         TypeCase{PooledObjectType::MinigunBullet01, 3, "MinigunBullet01"},
                                         TypeCase{PooledObjectType::MinigunBullet02, 4, "MinigunBullet02"},
                                         TypeCase{PooledObjectType::MinigunBullet03, 5, "MinigunBullet03"},
                                         TypeCase{PooledObjectType::RocketBullet01, 6, "RocketBullet01"},
                                         TypeCase{PooledObjectType::RocketBullet02, 7, "RocketBullet02"},
                                         TypeCase{PooledObjectType::RocketBullet03, 8, "RocketBullet03"},
                                         TypeCase{PooledObjectType::CannonSleeve01, 9, "CannonSleeve01"},
                                         TypeCase{PooledObjectType::CannonSleeve02, 10, "CannonSleeve02"},
                                         TypeCase{PooledObjectType::CannonSleeve03, 11, "CannonSleeve03"},
                                         TypeCase{PooledObjectType::MinigunSleeve01, 12, "MinigunSleeve01"},
                                         TypeCase{PooledObjectType::MinigunSleeve02, 13, "MinigunSleeve02"},
                                         TypeCase{PooledObjectType::MinigunSleeve03, 14, "MinigunSleeve03"},
                                         TypeCase{PooledObjectType::BulletExplosionVfx, 15, "BulletExplosionVfx"},
                                         TypeCase{PooledObjectType::RocketExplosionVfx, 16, "RocketExplosionVfx"},
                                         TypeCase{PooledObjectType::Money, 17, "Money"},
                                         TypeCase{PooledObjectType::MoneyIncomeText, 18, "MoneyIncomeText"},
                                         TypeCase{PooledObjectType::DamageSignalBox, 19, "DamageSignalBox"}),
                         [](const testing::TestParamInfo<TypeCase>& caseInfo) {
                             // GoogleTest accepts letters, digits and underscores in this suffix
                             // and requires it to be unique, which the enumerator names satisfy.
                             return std::string(caseInfo.param.name);
                         });

TEST(PooledObjectTypeNamesTest, ATypeNameIsTheSerializedTypeName) {
    EXPECT_EQ(General::SaveLoad::TypeName<PooledObjectType>::Get(), "PooledObjectType");
}

TEST(PooledObjectTypeNamesTest, AValueOutsideTheEnumerationIsNamedByItsNumberAndWrittenAsOne) {
    const auto outside = static_cast<PooledObjectType>(42);
    EXPECT_EQ(NameOf(outside), "42");
    Holder holder{outside};
    // The comparison is with the number 42, not the text "42" that NameOf gives, so the writer
    // must tell an unnamed value apart from a named one.
    EXPECT_EQ(JsonSerializer::Write(holder)["type"], 42);
}

// The value is held as Json rather than as text so that rows can differ in kind: text, signed and
// unsigned numbers, a fraction, a boolean and null.
struct RefusedCase {
    const char* name;
    Json json;
    const char* error;
};

class PooledObjectTypeRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(PooledObjectTypeRefusedTest, FailsTheReadNamingWhatWasGiven) {
    // Money is the value of none of the refused rows, so finding it afterwards shows that a failed
    // read leaves the field as it was.
    Holder holder{PooledObjectType::Money};
    std::string error;

    EXPECT_FALSE(JsonSerializer::Read(Json{{"type", GetParam().json}}, holder, &error));

    // The whole message is compared, including the "type: " prefix that names the field in which
    // the read failed.
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(holder.type, PooledObjectType::Money);
}

// The rows sit where a loose conversion would slip through. 20 is one past the last value, 19.
// 18446744073709551615 is the largest 64-bit unsigned number and would become -1 if narrowed to a
// signed int, so the message must show its full digits. 3.5 must not be cut to 3, which is
// MinigunBullet01, and true must not pass as 1. Names are matched with their case, so "money" is
// unknown.
INSTANTIATE_TEST_SUITE_P(
    Values, PooledObjectTypeRefusedTest,
    testing::Values(RefusedCase{"UnknownName", "LaserBullet01", "type: unknown pooled object type \"LaserBullet01\""},
                    RefusedCase{"WrongCase", "money", "type: unknown pooled object type \"money\""},
                    RefusedCase{"EmptyName", "", "type: unknown pooled object type \"\""},
                    RefusedCase{"NumberPastTheLast", 20, "type: unknown pooled object type value 20"},
                    RefusedCase{"Negative", -1, "type: unknown pooled object type value -1"},
                    RefusedCase{"HugeUnsigned", Json(18446744073709551615ULL),
                                "type: unknown pooled object type value 18446744073709551615"},
                    RefusedCase{"Fraction", 3.5, "type: expected a pooled object type name or number"},
                    RefusedCase{"Bool", true, "type: expected a pooled object type name or number"},
                    RefusedCase{"Null", nullptr, "type: expected a pooled object type name or number"}),
    [](const testing::TestParamInfo<RefusedCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace ObjectPool
