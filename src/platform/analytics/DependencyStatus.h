#pragma once
// The outcome of the analytics SDK's dependency check: Available, or the kind of failure.

#include <optional>
#include <string_view>

namespace Veltra {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The enumerator's own name: "Available", "UnavailableMissing", ...
std::string_view DependencyStatusName(DependencyStatus status);
// The status of that name; nothing for any other text.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

}  // namespace Veltra
