#pragma once
// Whole-number helpers of the framework.

#include <string>

namespace General::Extensions {

class Int32Extensions {
public:
    Int32Extensions() = delete;

    // A count of seconds as a clock: "05", "01:05", "1:02:05". Hours appear from an hour
    // on, or always with minDigitsNumber 3; minutes when there are hours, from a minute
    // on, or always with minDigitsNumber 2. Minutes and seconds have two digits at least,
    // hours none to spare; a negative part keeps its sign ("-05").
    static std::string AsTimer(int seconds, char separator = ':', int minDigitsNumber = 1);
};

}  // namespace General::Extensions
