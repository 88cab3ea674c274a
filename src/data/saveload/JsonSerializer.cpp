/*
 * Builds the member paths for messages, converts single numbers, booleans and strings to and from
 * JSON, and raises the reader's failures. Each reader checks the JSON type before it takes the
 * value and throws a ReadFailure on a mismatch; the public Read catches that and passes its text
 * to Report. The float writer and reader depend on each other at the edge of the float range.
 */
#include "data/saveload/JsonSerializer.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "data/saveload/KnownFields.h"
#include "platform/system/Log.h"

namespace General::SaveLoad {

// Returns the length before the step, which PathScope gives back to Pop to cut the step off again.
// Member "values", index 2 and member "key" make "values[2].key".
std::size_t JsonSerializer::Path::Push(std::string_view member) {
    const std::size_t previousLength = text_.size();
    if (!text_.empty()) {
        text_ += '.';
    }
    text_ += member;
    return previousLength;
}

std::size_t JsonSerializer::Path::Push(std::size_t index) {
    const std::size_t previousLength = text_.size();
    text_ += '[';
    text_ += std::to_string(index);
    text_ += ']';
    return previousLength;
}

void JsonSerializer::Fail(const Path& path, std::string_view message) {
    if (path.Text().empty()) {
        throw ReadFailure(std::string(message));
    }
    throw ReadFailure(path.Text() + ": " + std::string(message));
}

void JsonSerializer::Report(std::string_view message, std::string* error) {
    if (error != nullptr) {
        *error = message;
        return;
    }
    Veltra::Log::Warning("JsonSerializer: " + std::string(message));
}

void JsonSerializer::RefuseUnknown(const Json& json, std::span<const std::string_view> known, const Reading& reading) {
    if (reading.mode != ReadMode::Strict) {
        return;
    }
    if (const std::optional<UnknownField> unknown = KnownFields::FirstUnknown(json, known, reading.path.Text())) {
        // Thrown directly, because the message already holds the path given to FirstUnknown and
        // Fail would put it in front a second time.
        throw ReadFailure(unknown->Message());
    }
}

JsonSerializer::Json JsonSerializer::WriteFloat(float value) {
    if (std::isnan(value)) {
        return Json(nullptr);
    }
    if (std::isinf(value)) {
        value = std::copysign(std::numeric_limits<float>::max(), value);
    }
    // The double nearest to the float's shortest text keeps the file readable ("0.1" rather
    // than "0.10000000149011612"), but only when it still rounds back to the very same float;
    // otherwise the float's exact value is written.
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    const auto parsed = std::from_chars(buffer, printed.ptr, shortest);
    // Compares the bits, since == would take -0.0 and 0.0 for the same value.
    if (printed.ec == std::errc() && parsed.ec == std::errc() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) == std::bit_cast<std::uint32_t>(value)) {
        return Json(shortest);
    }
    return Json(static_cast<double>(value));
}

JsonSerializer::Json JsonSerializer::WriteDouble(double value) {
    if (std::isnan(value)) {
        return Json(nullptr);
    }
    if (std::isinf(value)) {
        value = std::copysign(std::numeric_limits<double>::max(), value);
    }
    return Json(value);
}

bool JsonSerializer::ReadBool(const Json& json, const Path& path) {
    if (!json.is_boolean()) {
        Fail(path, "expected a boolean");
    }
    return json.get<bool>();
}

float JsonSerializer::ReadFloat(const Json& json, const Path& path) {
    const double value = ReadDouble(json, path);
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::fabs(value) <= kLargest) {
        return static_cast<float>(value);
    }
    // The shortest text of the largest float reads as a double just above it; everything below
    // the midpoint to the next power of two still rounds to the largest float.
    const double midpoint = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    // The largest float is 2^128 - 2^104 and the midpoint 2^128 - 2^103. The text 3.4028235e38
    // falls between them and becomes the largest float with its sign kept; 3.5e38 goes on to the
    // failure.
    if (std::fabs(value) < midpoint) {
        return value < 0.0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    }
    FailOutOfRange(path);
}

// Takes integers too, so 7 fills a double as 7.0. Null is refused, so a NaN, written as null,
// fails here.
double JsonSerializer::ReadDouble(const Json& json, const Path& path) {
    if (!json.is_number()) {
        Fail(path, "expected a number");
    }
    return json.get<double>();
}

// The reference points into json, so it holds only while that value is neither changed nor
// destroyed.
const std::string& JsonSerializer::ReadString(const Json& json, const Path& path) {
    if (!json.is_string()) {
        Fail(path, "expected a string");
    }
    return json.get_ref<const std::string&>();
}

void JsonSerializer::ExpectArray(const Json& json, const Path& path) {
    if (!json.is_array()) {
        Fail(path, "expected an array");
    }
}

void JsonSerializer::ExpectObject(const Json& json, const Path& path) {
    if (!json.is_object()) {
        Fail(path, "expected an object");
    }
}

void JsonSerializer::ExpectIntegerNumber(const Json& json, const Path& path) {
    if (!json.is_number()) {
        Fail(path, "expected a number");
    }
    // Goes by how the number is stored, not by its value: 2.0 is a floating-point number and is
    // refused although it is whole. ReadInteger checks the range afterwards.
    if (!json.is_number_integer()) {
        Fail(path, "expected an integer");
    }
}

void JsonSerializer::FailOutOfRange(const Path& path) { Fail(path, "value out of range"); }

}  // namespace General::SaveLoad
