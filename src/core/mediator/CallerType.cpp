#include "core/mediator/CallerType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace General::Mediator {

std::string CallerType::Name() const {
    if (runTime_ == nullptr) {
        return {};
    }
    if (declared_.RunTimeType() != nullptr && *declared_.RunTimeType() == *runTime_) {
        return std::string(declared_.Name());
    }
    // A type known only at run time has only its mangled name; spell it as the compiler would.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(runTime_->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(runTime_->name());
}

}  // namespace General::Mediator
