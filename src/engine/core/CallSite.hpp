#pragma once
// Where a call was written: file, line and function of the caller, for log lines and labels.
//
// Use it as a default argument, `CallSite where = CallSite::Current()`: the compiler fills it at each
// call site. It stands in for std::source_location, which not every compiler the project builds with
// provides over the standard library it ships with.

namespace engine {

struct CallSite {
    static constexpr CallSite Current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                      const char* function = __builtin_FUNCTION()) noexcept {
        return CallSite{file, line, function};
    }

    const char* file_name() const noexcept { return file; }
    unsigned line() const noexcept { return lineNumber; }
    const char* function_name() const noexcept { return function; }

    const char* file = "";
    unsigned lineNumber = 0;
    const char* function = "";
};

}  // namespace engine
