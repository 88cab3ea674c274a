// The animator's parameters: each kind keeps its own value, a name and its hash reach
// the same parameter, and a wrong name or kind changes nothing and warns once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/AnimatorParameters.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

// Tests the parameter set on its own, without an animator. Most tests start from the three
// parameters built here, one of each kind, with the defaults 2 and true, so a lost default or a
// stray write shows up as a changed value. A parameter is reached by its name or by the integer
// that StringToHash makes of it, and the tests mix both on one object. The misuse suite runs each
// row twice on a fresh set, then compares the captured warnings and those same three values.
AnimatorParameters MechaParameters() {
    return AnimatorParameters({{"Shoot", ParameterKind::Trigger, 0},
                               {"ShootIndex", ParameterKind::Integer, 2},
                               {"IsShooting", ParameterKind::Bool, 1}});
}

TEST(AnimatorParametersTest, StartAtTheirDefaultsWithTriggersUnset) {
    AnimatorParameters parameters = MechaParameters();
    EXPECT_FALSE(parameters.IsTriggerSet("Shoot"));
    EXPECT_EQ(parameters.GetInteger("ShootIndex"), 2);
    EXPECT_TRUE(parameters.GetBool("IsShooting"));
}

TEST(AnimatorParametersTest, HashIsStableAndTellsNamesApart) {
    // FNV-1a: fixed values, so ids written into data keep working.
    EXPECT_EQ(AnimatorParameters::StringToHash(""), static_cast<int>(2166136261u));
    // 0xe40c292c is 3826002220, above the range of a 32-bit int, so the cast gives 3826002220 -
    // 4294967296 = -468965076. The SetUnknownId row below expects this number in its warning.
    EXPECT_EQ(AnimatorParameters::StringToHash("a"), static_cast<int>(0xe40c292cu));
    // Hashing is case-sensitive: names that differ in one capital are different parameters.
    EXPECT_NE(AnimatorParameters::StringToHash("Shoot"), AnimatorParameters::StringToHash("shoot"));
}

TEST(AnimatorParametersTest, ANameAndItsHashReachTheSameParameter) {
    AnimatorParameters parameters = MechaParameters();
    const int index = AnimatorParameters::StringToHash("ShootIndex");
    const int shooting = AnimatorParameters::StringToHash("IsShooting");
    const int shoot = AnimatorParameters::StringToHash("Shoot");

    // Each value is written one way and read the other. 7 and -3 differ from the default 2 and
    // from each other, so a stale value cannot pass.
    parameters.SetInteger(index, 7);
    EXPECT_EQ(parameters.GetInteger("ShootIndex"), 7);
    parameters.SetInteger("ShootIndex", -3);
    EXPECT_EQ(parameters.GetInteger(index), -3);

    // IsShooting starts as true, so false is the write that can be seen.
    parameters.SetBool(shooting, false);
    EXPECT_FALSE(parameters.GetBool("IsShooting"));

    parameters.SetTrigger(shoot);
    EXPECT_TRUE(parameters.IsTriggerSet("Shoot"));
    parameters.ResetTrigger("Shoot");
    EXPECT_FALSE(parameters.IsTriggerSet(shoot));
}

TEST(AnimatorParametersTest, ClearTriggersLeavesTheOtherKinds) {
    AnimatorParameters parameters = MechaParameters();
    parameters.SetTrigger("Shoot");
    // 1 is neither the default 2 nor zero, so the check below would catch a ClearTriggers that
    // reset integers in either way.
    parameters.SetInteger("ShootIndex", 1);
    parameters.ClearTriggers();
    EXPECT_FALSE(parameters.IsTriggerSet("Shoot"));
    EXPECT_EQ(parameters.GetInteger("ShootIndex"), 1);
    EXPECT_TRUE(parameters.GetBool("IsShooting"));
}

TEST(AnimatorParametersTest, ADuplicateNameKeepsTheFirst) {
    // Opened before the parameters are built, so that a warning given during construction is
    // captured too.
    Testing::LogCapture log;
    // The entries differ in kind and default. Reading 4 as an integer therefore shows that the
    // first entry was kept whole, with nothing taken from the second.
    AnimatorParameters parameters({{"Arm", ParameterKind::Integer, 4}, {"Arm", ParameterKind::Bool, 0}});
    EXPECT_EQ(parameters.Count(), 1u);
    EXPECT_EQ(parameters.GetInteger("Arm"), 4);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Animator: parameter 'Arm' has the same id as 'Arm'; only the first is kept."))
        << log;
}

// A misuse of the parameters, what must stay unchanged and the warning it gives.
struct Misuse {
    const char* label;
    // A plain function pointer is enough because the lambdas in the table capture nothing. The
    // reference lets them act on the test's own object.
    void (*act)(AnimatorParameters&);
    const char* warning;
};

class AnimatorParameterMisuseTest : public testing::TestWithParam<Misuse> {};

TEST_P(AnimatorParameterMisuseTest, ChangesNothingAndWarnsOncePerName) {
    Testing::LogCapture log;
    AnimatorParameters parameters = MechaParameters();
    GetParam().act(parameters);
    // The same misuse again must stay silent. The next check compares the whole list of warnings,
    // so a second message would fail it.
    GetParam().act(parameters);

    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>{GetParam().warning});
    EXPECT_FALSE(parameters.IsTriggerSet("Shoot"));
    EXPECT_EQ(parameters.GetInteger("ShootIndex"), 2);
    EXPECT_TRUE(parameters.GetBool("IsShooting"));
}

// The reading rows also check the fallback: false for a bool that is unknown or of another kind, 0
// for an unknown integer. An unknown id is reported as a number, while an id that matches a
// parameter, as ShootIndex does, is reported by its name.
const Misuse misuses[] = {
    {"ReadUnknownBool", [](AnimatorParameters& p) { EXPECT_FALSE(p.GetBool("IsBracing")); },
     "Animator: no parameter 'IsBracing'; nothing changes."},
    {"ReadUnknownInteger", [](AnimatorParameters& p) { EXPECT_EQ(p.GetInteger("Arm"), 0); },
     "Animator: no parameter 'Arm'; nothing changes."},
    {"SetUnknownTrigger", [](AnimatorParameters& p) { p.SetTrigger("Fire"); },
     "Animator: no parameter 'Fire'; nothing changes."},
    {"SetUnknownId", [](AnimatorParameters& p) { p.SetInteger(AnimatorParameters::StringToHash("a"), 1); },
     "Animator: no parameter id -468965076; nothing changes."},
    {"SetTriggerAsBool", [](AnimatorParameters& p) { p.SetBool("Shoot", true); },
     "Animator: parameter 'Shoot' is a trigger, not a bool; nothing changes."},
    {"SetBoolAsInteger", [](AnimatorParameters& p) { p.SetInteger("IsShooting", 0); },
     "Animator: parameter 'IsShooting' is a bool, not an integer; nothing changes."},
    {"SetIntegerAsTriggerById",
     [](AnimatorParameters& p) { p.SetTrigger(AnimatorParameters::StringToHash("ShootIndex")); },
     "Animator: parameter 'ShootIndex' is an integer, not a trigger; nothing changes."},
    {"ReadTriggerAsBool", [](AnimatorParameters& p) { EXPECT_FALSE(p.GetBool("Shoot")); },
     "Animator: parameter 'Shoot' is a trigger, not a bool; nothing changes."},
};

// The label becomes part of the test's name, so labels must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Misuses, AnimatorParameterMisuseTest, testing::ValuesIn(misuses),
                         [](const testing::TestParamInfo<Misuse>& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace Veltra
