/*
 * Turns an exception in flight, a type or a call site into text for log lines.
 */
#include "engine/core/Guard.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/Log.hpp"

namespace engine {

void LogCurrentException(std::string_view what) {
    std::string line(what);
    try {
        // A bare rethrow raises the exception being handled again, so that the handlers below can
        // sort it by type. With none being handled it ends the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        line += " threw: ";
        line += e.what();
    } catch (...) {
        line += " threw a value that is not a std::exception";
    }
    Debug::LogException(line);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string CallSiteName(const CallSite& where) {
    std::string_view file = where.file_name();
    // "src/ui/Shop.cpp" becomes "Shop.cpp"; a path without a slash stays whole.
    if (const auto slash = file.find_last_of('/'); slash != std::string_view::npos)
        file.remove_prefix(slash + 1);
    return std::string(where.function_name()) + " (" + std::string(file) + ":" +
           std::to_string(where.line()) + ")";
}

}  // namespace engine
