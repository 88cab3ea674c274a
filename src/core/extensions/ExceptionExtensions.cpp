/*
 * Turns a caught exception into text and logs it as one warning: Debug passes on what Describe
 * builds, and Describe joins the message with the type name that Source finds.
 */
#include "core/extensions/ExceptionExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/system/Log.h"

namespace General::Extensions {

void ExceptionExtensions::Debug(const std::exception& exception) { Veltra::Log::Warning(Describe(exception)); }

std::string ExceptionExtensions::Describe(const std::exception& exception) {
    std::string text = exception.what();
    text += '\n';
    text += Source(exception);
    text += '\n';
    return text;
}

std::string ExceptionExtensions::Source(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it; when demangling
    // fails, the mangled name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace General::Extensions
