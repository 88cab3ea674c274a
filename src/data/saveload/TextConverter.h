#pragma once
// Text form of a single field value, for stores that keep one text entry per field.
//
//   ToText(value)        → the text
//   FromText(text, out)  → false (and `out` untouched) when the text is no value of the type
//
// Numbers use the shortest text that reads back to the same value (floats included); bool is
// "true" / "false" (either case on reading); enumerations are their integer value; text is kept
// as it is. A type without a specialisation has no text form: check HasTextConverter<T>.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace General::SaveLoad {

template <typename T>
struct TextConverter {};

template <typename T>
concept HasTextConverter = requires(const T& value, std::string_view text, T& out) {
    { TextConverter<T>::ToText(value) } -> std::convertible_to<std::string>;
    { TextConverter<T>::FromText(text, out) } -> std::same_as<bool>;
};

template <typename T>
concept NumberValue = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

template <typename T>
concept EnumValue = std::is_enum_v<T>;

template <>
struct TextConverter<std::string> {
    static std::string ToText(const std::string& value) { return value; }
    static bool FromText(std::string_view text, std::string& out) {
        out.assign(text);
        return true;
    }
};

template <>
struct TextConverter<bool> {
    static std::string ToText(bool value) { return value ? "true" : "false"; }
    static bool FromText(std::string_view text, bool& out);
};

template <NumberValue T>
struct TextConverter<T> {
    static std::string ToText(T value) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, result.ptr);
    }
    static bool FromText(std::string_view text, T& out) {
        T parsed{};
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, parsed);
        if (result.ec != std::errc() || result.ptr != end) {
            return false;
        }
        out = parsed;
        return true;
    }
};

template <EnumValue T>
struct TextConverter<T> {
    using Underlying = std::underlying_type_t<T>;
    static std::string ToText(T value) { return TextConverter<Underlying>::ToText(static_cast<Underlying>(value)); }
    static bool FromText(std::string_view text, T& out) {
        Underlying parsed{};
        if (!TextConverter<Underlying>::FromText(text, parsed)) {
            return false;
        }
        out = static_cast<T>(parsed);
        return true;
    }
};

}  // namespace General::SaveLoad
