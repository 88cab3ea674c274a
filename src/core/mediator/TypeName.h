#pragma once
// The full name of a type ("Ferrox::PlayerDb"), worked out at compile time, for the
// registry's messages. No run-time type information is involved.
//
// The name is cut out of the compiler's pretty function signature. Class types in named
// namespaces read the same on g++ and clang; other spellings differ between them (a
// pointer is "const int*" on one and "const int *" on the other, an anonymous namespace
// is "{anonymous}" or "(anonymous namespace)"), which is harmless for messages.

#include <string_view>

namespace General::Mediator {

namespace TypeNameDetail {

template <typename T>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view Extract(std::string_view signature) {
    // g++: "... Signature() [with T = Ns::Type; std::string_view = ...]"
    // clang: "... Signature() [T = Ns::Type]"
    constexpr std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker);
    if (start == std::string_view::npos) {
        return signature;
    }
    const std::size_t first = start + marker.size();
    std::size_t end = signature.find(';', first);
    if (end == std::string_view::npos) {
        end = signature.rfind(']');
    }
    if (end == std::string_view::npos || end < first) {
        return signature.substr(first);
    }
    return signature.substr(first, end - first);
}

}  // namespace TypeNameDetail

template <typename T>
constexpr std::string_view TypeName() {
    return TypeNameDetail::Extract(TypeNameDetail::Signature<T>());
}

}  // namespace General::Mediator
