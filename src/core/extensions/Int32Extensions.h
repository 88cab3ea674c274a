#pragma once
// Whole-number helpers of the framework.

#include <cstdint>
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

    // value + amount, held at the int's limits instead of wrapping. Money goes through this
    // wherever it is added: a level's cube cost or a reward multiplier is read from a file,
    // and a sum past the limit must neither be undefined behaviour nor save a negative
    // balance. The amount is 64 bits so a product (a multiplier times earnings) can be
    // handed over before it is cut down.
    static int SaturatingAdd(int value, std::int64_t amount);
};

}  // namespace General::Extensions
