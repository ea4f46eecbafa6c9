/*
 * Converts between keys and their printable names through one table indexed by the enumerator's
 * value. KeyName reads the table directly; KeyFromName scans it with a comparison that ignores
 * case, so a name produced by one is accepted by the other. Both fall back to None for input they
 * cannot place.
 */
#include "engine/input/Key.hpp"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Entries must stand in the order of the Key enumerators, since position is the only link between
// them. Leaving one out still compiles and shifts the names after it.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Escape",
    "Return",
    "Space",
    "Backspace",
    "Tab",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftArrow",
    "RightArrow",
    "UpArrow",
    "DownArrow",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "Minus",
    "Equals",
    "Comma",
    "Period",
    "Slash",
    "Semicolon",
    "Quote",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "BackQuote",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "KeypadEnter",
    "KeypadPlus",
    "KeypadMinus",
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    const int i = static_cast<int>(key);
    return (i >= 0 && i < static_cast<int>(Key::Count)) ? kNames[i] : kNames[0];
}

Key KeyFromName(std::string_view name) {
    // Starts at 1 because the fallback already answers None. For example, "escape" matches index
    // 49, Key::Escape.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (EqualsNoCase(kNames[i], name)) return static_cast<Key>(i);
    return Key::None;
}

}  // namespace engine
