#pragma once
// How a caught exception is reported: one warning made of the exception's message and its
// source, each followed by "\n".
//
// C++ exceptions carry neither a stack trace nor a source. There is no stack-trace line: the
// only trace to be had here would be of the catch site, which says nothing of where the
// exception was thrown, and an always-empty line would only look like a trace was lost. The
// source is the exception's dynamic type, demangled (e.g. "std::out_of_range"), which is the
// most honest hint of where it came from that the exception itself can give.

#include <exception>
#include <string>

namespace General::Extensions {

class ExceptionExtensions {
public:
    static void Debug(const std::exception& exception);

    // The text that Debug writes, for callers that need it elsewhere too.
    static std::string Describe(const std::exception& exception);
    // The demangled dynamic type name of the exception.
    static std::string Source(const std::exception& exception);
};

}  // namespace General::Extensions
