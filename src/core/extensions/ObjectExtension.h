#pragma once
// Reference tests for optional collaborators that may be missing.
//
// They test the reference only (not whether the object behind it is still alive), and work on
// raw pointers and on anything comparable with nullptr (unique_ptr, shared_ptr, std::function).

#include <concepts>
#include <string_view>

namespace General::Extensions {

template <typename Reference>
concept NullableReference = requires(const Reference& reference) {
    { reference == nullptr } -> std::convertible_to<bool>;
};

class ObjectExtension {
public:
    template <NullableReference Reference>
    static bool NotNull(const Reference& reference) {
        return !(reference == nullptr);
    }

    template <NullableReference Reference>
    static bool IsNull(const Reference& reference) {
        return reference == nullptr;
    }

    // When the reference is missing, also writes `message` as an information line.
    template <NullableReference Reference>
    static bool IsNull(const Reference& reference, std::string_view message) {
        const bool missing = IsNull(reference);
        if (missing) {
            WriteInfo(message);
        }
        return missing;
    }

    // Both write the warning "Object is null." when the reference is missing. LogIfNull answers
    // "is it missing?", LogNotNull answers "is it there?", so either reads well in a condition.
    template <NullableReference Reference>
    static bool LogIfNull(const Reference& reference) {
        const bool missing = IsNull(reference);
        if (missing) {
            WriteNullWarning();
        }
        return missing;
    }

    template <NullableReference Reference>
    static bool LogNotNull(const Reference& reference) {
        return !LogIfNull(reference);
    }

private:
    static void WriteInfo(std::string_view message);
    static void WriteNullWarning();
};

}  // namespace General::Extensions
