#pragma once
// Calling game code from the frame loop: a hook, a timer or tween callback, a named action.
//
// Whatever such a callback throws ends that callback only. RunGuarded logs the exception once, as an
// exception line "<what> threw: <message>" (or "<what> threw a value that is not a std::exception"),
// and returns to the caller, which goes on with the rest of its pass. `describe` is called only when
// something was thrown, so naming the callback costs nothing on the normal path.

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/CallSite.hpp"

namespace engine {

// Logs the exception being handled under `what`. Call it from inside a catch block only.
void LogCurrentException(std::string_view what);

// The readable name of a type ("ShopWindowCtrl", "engine::Canvas").
std::string TypeName(const std::type_info& type);

// "Function (File.cpp:12)": how callbacks registered without a name are named in log lines.
std::string CallSiteName(const CallSite& where);

// Runs `body`; true when it returned normally, false when it threw (and the exception was logged).
template <class Describe, class Body>
bool RunGuarded(Describe&& describe, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        LogCurrentException(std::forward<Describe>(describe)());
        return false;
    }
}

}  // namespace engine
