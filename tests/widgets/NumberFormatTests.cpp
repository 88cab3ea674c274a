// The compact money format and the timer format: every documented example and the
// edges round them.

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "core/extensions/Int32Extensions.h"
#include "widgets/CurrencyArea.h"

namespace Ferrox::Testing {
namespace {

// Checks two text formats against tables of inputs and expected strings: compact money from
// CurrencyArea and clock times from Int32Extensions. Each table has its own row type and one test
// that formats the input and compares the whole string. A further function turns each row into a
// test name, which must be unique within its table.
struct MoneyCase {
    int number;
    std::string text;
};

class MoneyFormatTable : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyFormatTable, FormatsCompactly) { EXPECT_EQ(CurrencyArea::FormatNumber(GetParam().number), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Numbers, MoneyFormatTable,
    ::testing::Values(MoneyCase{999, "999"}, MoneyCase{1000, "1000"}, MoneyCase{1001, "1k"}, MoneyCase{1099, "1k"},
                      MoneyCase{1100, "1.1k"}, MoneyCase{1234, "1.2k"}, MoneyCase{25999, "25.9k"},
                      MoneyCase{1000000, "1000k"}, MoneyCase{0, "0"}, MoneyCase{-1, "-1"}, MoneyCase{-5000, "-5000"},
                      MoneyCase{INT_MIN, "-2147483648"}, MoneyCase{1999, "1.9k"}, MoneyCase{10050, "10k"},
                      MoneyCase{999999, "999.9k"}, MoneyCase{INT_MAX, "2147483.6k"}),
    [](const auto& caseInfo) {
        // Test names can't hold a minus sign, so it is spelled out. Widening before the negation
        // matters for INT_MIN, whose positive value doesn't fit in an int.
        const int n = caseInfo.param.number;
        return (n < 0 ? "Minus" + std::to_string(-static_cast<long long>(n)) : std::to_string(n));
    });

struct TimerCase {
    std::string name;
    int seconds;
    char separator;
    int minDigits;
    std::string text;
};

class TimerFormatTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerFormatTable, FormatsAsAClock) {
    const TimerCase& c = GetParam();
    EXPECT_EQ(General::Extensions::Int32Extensions::AsTimer(c.seconds, c.separator, c.minDigits), c.text);
}

// The third value is the least number of groups shown, so 5 seconds with 3 gives 0:00:05. Hours
// are not padded or capped: INT_MAX is 596523 * 3600 + 14 * 60 + 7. A negative time carries its
// sign on the seconds group.
INSTANTIATE_TEST_SUITE_P(
    Seconds, TimerFormatTable,
    ::testing::Values(TimerCase{"Five", 5, ':', 1, "05"}, TimerCase{"MinuteFive", 65, ':', 1, "01:05"},
                      TimerCase{"HourTwoFive", 3725, ':', 1, "1:02:05"}, TimerCase{"HourZeroFive", 3605, ':', 1, "1:00:05"},
                      TimerCase{"FiveWithMinutes", 5, ':', 2, "00:05"}, TimerCase{"FiveWithHours", 5, ':', 3, "0:00:05"},
                      TimerCase{"Zero", 0, ':', 1, "00"}, TimerCase{"JustUnderAMinute", 59, ':', 1, "59"},
                      TimerCase{"OneMinute", 60, ':', 1, "01:00"}, TimerCase{"JustUnderAnHour", 3599, ':', 1, "59:59"},
                      TimerCase{"OneHour", 3600, ':', 1, "1:00:00"}, TimerCase{"ManyHours", 360000, ':', 1, "100:00:00"},
                      TimerCase{"OtherSeparator", 3725, '.', 1, "1.02.05"}, TimerCase{"Negative", -5, ':', 1, "-05"},
                      TimerCase{"NegativeWithHours", -5, ':', 3, "0:00:-05"},
                      TimerCase{"Largest", INT_MAX, ':', 1, "596523:14:07"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace Ferrox::Testing
