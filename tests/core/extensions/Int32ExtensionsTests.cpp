// Sums of money held at the int's limits instead of wrapping.

#include "core/extensions/Int32Extensions.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace General::Extensions {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();

struct SumCase {
    const char* name;
    int value;
    // Wider than the value, so a product that no longer fits an int reaches the addition uncut.
    std::int64_t amount;
    int sum;
};

class SaturatingAddTest : public testing::TestWithParam<SumCase> {};

TEST_P(SaturatingAddTest, GivesTheSumOrTheLimitItWouldPass) {
    EXPECT_EQ(Int32Extensions::SaturatingAdd(GetParam().value, GetParam().amount), GetParam().sum);
}

// 2000000000 + 2000000000 is 4000000000, above the int maximum of 2147483647, so the maximum is
// expected. One above the minimum, less 2, falls one short of it and gives the minimum. In the two
// 64-bit limit cases even a 64-bit sum would overflow, so the limit has to be found without simply
// adding and then comparing. ExactlyTheLimit reaches the maximum without passing it.
INSTANTIATE_TEST_SUITE_P(
    Sums, SaturatingAddTest,
    testing::Values(SumCase{"Plain", 100, 37, 137}, SumCase{"Spending", 100, -37, 63},
                    SumCase{"CubeCostOverTheTop", 2000000000, 2000000000, Largest},
                    SumCase{"ExactlyTheLimit", Largest - 5, 5, Largest},
                    SumCase{"ProductBeyond32Bits", 5, std::int64_t{5} * Largest, Largest},
                    SumCase{"AmountAtThe64BitLimit", Largest, std::numeric_limits<std::int64_t>::max(), Largest},
                    SumCase{"BelowTheBottom", Smallest + 1, -2, Smallest},
                    SumCase{"AmountAtThe64BitBottom", Smallest, std::numeric_limits<std::int64_t>::min(), Smallest}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace General::Extensions
