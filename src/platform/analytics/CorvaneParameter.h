#pragma once
// One parameter of an event for the crash-reporting and analytics SDK: a name and a text,
// whole-number or decimal value.

#include <cstdint>
#include <string>
#include <variant>

namespace Veltra {

struct CorvaneParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

}  // namespace Veltra
