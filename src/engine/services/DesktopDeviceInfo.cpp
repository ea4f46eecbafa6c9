/*
 * Answers questions about the machine from environment variables, SDL, system files, uname and the
 * list of network interfaces. Both constructors end in the one that takes Settings, which fills in
 * empty hooks, so the methods call them without a check. The two language queries share Locale(),
 * and the model and OS queries read their files below systemRoot. Apart from the static table of
 * language names nothing is cached, so each call asks its source again. A source that gives
 * nothing leads to a fallback value, not to an error for the caller.
 */
#include "engine/services/DesktopDeviceInfo.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/Text.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {
namespace {

// Text made only of whitespace has no first character to keep and returns early, because npos is
// no valid start for substr. Inner spaces stay: " Book 5 \n" becomes "Book 5".
std::string Trim(std::string text) {
    const char* space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// Built on the first call and shared by reference afterwards. "zh" is absent on purpose of the
// lookup: SystemLanguage() needs the region to name it and handles it before coming here.
const std::map<std::string, std::string>& LanguageNames() {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"bn", "Bengali"},   {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},
        {"de", "German"},    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},
        {"et", "Estonian"},  {"eu", "Basque"},    {"fa", "Persian"},    {"fi", "Finnish"},
        {"fo", "Faroese"},   {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},
        {"hr", "Croatian"},  {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lt", "Lithuanian"},
        {"lv", "Latvian"},   {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},
        {"nn", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"sr", "Serbian"},   {"sv", "Swedish"},   {"ta", "Tamil"},      {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    return names;
}

// Firmware strings that name no product.
bool IsPlaceholder(const std::string& text) {
    // The text is lowered before comparing, so entries added to this list must be in lower case.
    // Empty text counts too, which covers a firmware file that could not be read.
    const std::string lower = ToLowerAscii(text);
    return lower.empty() || lower == "to be filled by o.e.m." || lower == "system product name" ||
           lower == "system manufacturer" || lower == "default string" || lower == "not specified" ||
           lower == "not applicable" || lower == "none";
}

std::string ReadLine(const std::filesystem::path& file) {
    auto text = service_support::ReadFile(file);
    if (!text) return {};
    // Without a line break find() gives npos, and substr then takes the whole text.
    return Trim(text->substr(0, text->find('\n')));
}

// The value of KEY in an os-release file: KEY=value, KEY="value" or KEY='value' (backslash escapes
// inside double quotes).
std::string OsReleaseValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The "=" is part of the tested prefix and the match must start at column 0. Looking for
        // "VERSION" therefore passes over "VERSION_ID=12", and "NAME" passes over
        // "PRETTY_NAME=...".
        if (line.rfind(key + "=", 0) != 0) continue;
        std::string value = Trim(line.substr(key.size() + 1));
        // The size check keeps a single quote character from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            const char quote = value.front();
            std::string out;
            for (std::size_t i = 1; i + 1 < value.size(); ++i) {
                // A backslash is dropped and the character after it taken as is, so "a\"b" in
                // double quotes gives a"b. The bound stops the skip from reaching the closing
                // quote: a backslash right before it is kept.
                if (quote == '"' && value[i] == '\\' && i + 2 < value.size()) ++i;
                out += value[i];
            }
            return out;
        }
        return value;
    }
    return {};
}

// The list has one entry per address, so an interface can appear several times. The loop ends at
// the first entry that qualifies, and a failed query counts as no network.
bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        // An interface can be listed without an address, so this must come before the family is
        // read.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    // The loop has no return of its own, so the list is released whichever way it ends.
    freeifaddrs(list);
    return up;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo() : DesktopDeviceInfo(Settings{}) {}

DesktopDeviceInfo::DesktopDeviceInfo(Settings settings) : settings_(std::move(settings)) {
    // From here on only settings_ may be used, since the parameter has been moved from.
    if (!settings_.getEnv)
        settings_.getEnv = [](const char* name) -> const char* { return std::getenv(name); };
    if (!settings_.networkUp) settings_.networkUp = AnyInterfaceUp;
}

// With only LANG set to "pt_BR.UTF-8", the text is cut to "pt_BR" and split into "pt" and "BR".
std::pair<std::string, std::string> DesktopDeviceInfo::Locale() const {
    auto get = [&](const char* name) {
        const char* value = settings_.getEnv(name);
        return std::string(value != nullptr ? value : "");
    };
    std::string locale;
    // A variable that is set but empty is treated like an unset one, so the next name gets its
    // turn.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = get(name);
        if (!locale.empty()) break;
    }
    // This returns before LANGUAGE is read, so LANGUAGE has no effect under such a locale. The
    // prefix test also catches forms like "C.UTF-8".
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {"en", ""};
    const std::string preferred = get("LANGUAGE");
    // An empty first entry, as in ":en", leaves the locale found above in place.
    if (const std::string first = preferred.substr(0, preferred.find(':')); !first.empty()) locale = first;

    // Cuts off the encoding and the modifier, so "sr_RS@latin" becomes "sr_RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto underscore = locale.find('_');
    std::string code = ToLowerAscii(locale.substr(0, underscore));
    std::string region = underscore == std::string::npos ? "" : ToUpperAscii(locale.substr(underscore + 1));
    // Anything but two or three letters gives an empty code, which SystemLanguage() then reports
    // as "Unknown".
    if (code.size() < 2 || code.size() > 3 ||
        code.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
        return {"", ""};
    return {code, region};
}

std::string DesktopDeviceInfo::SystemLanguageCode() const {
    return Locale().first;
}

std::string DesktopDeviceInfo::SystemLanguage() const {
    const auto [code, region] = Locale();
    // The region stands in for the script here. Chinese without a region, or with one not listed,
    // counts as simplified.
    if (code == "zh")
        return region == "TW" || region == "HK" || region == "MO" ? "Chinese (Traditional)"
                                                                  : "Chinese (Simplified)";
    const auto& names = LanguageNames();
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

ScreenSize DesktopDeviceInfo::screenSize() const {
    // Balanced with the quit below: SDL counts initialisations, so a running window is not affected.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    ScreenSize size;
    SDL_DisplayMode mode;
    // If the query fails, size keeps its default, and the quit below still runs to balance the
    // init.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) size = {mode.w, mode.h};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

std::string DesktopDeviceInfo::deviceModel() const {
    const auto dmi = settings_.systemRoot / "sys" / "class" / "dmi" / "id";
    std::string vendor = ReadLine(dmi / "sys_vendor");
    std::string product = ReadLine(dmi / "product_name");
    // Placeholders are turned into empty strings first, so the cases below only have to test for
    // empty.
    if (IsPlaceholder(vendor)) vendor.clear();
    if (IsPlaceholder(product)) product.clear();
    if (product.empty()) return vendor.empty() ? "PC" : vendor;
    // Avoids naming the vendor twice, ignoring case: "ACME" with "Acme Book 5" gives "Acme Book
    // 5", while "ACME" with "Book 5" gives "ACME Book 5".
    if (vendor.empty() || ToLowerAscii(product).rfind(ToLowerAscii(vendor), 0) == 0) return product;
    return vendor + " " + product;
}

std::string DesktopDeviceInfo::operatingSystem() const {
    std::string name;
    // The first file that can be read decides, even when no name is found in it; the second is not
    // consulted then.
    for (const char* path : {"etc/os-release", "usr/lib/os-release"}) {
        if (auto text = service_support::ReadFile(settings_.systemRoot / path)) {
            name = OsReleaseValue(*text, "PRETTY_NAME");
            // Trim removes the joining space when NAME or VERSION is missing, so two missing keys
            // leave name empty for the test below.
            if (name.empty())
                name = Trim(OsReleaseValue(*text, "NAME") + " " + OsReleaseValue(*text, "VERSION"));
            break;
        }
    }
    utsname system{};
    std::string kernel;
    if (uname(&system) == 0) kernel = std::string(system.sysname) + " " + system.release;
    // Name and kernel are joined only when both are known, so no stray comma appears.
    if (name.empty()) return kernel;
    return kernel.empty() ? name : name + ", " + kernel;
}

std::string DesktopDeviceInfo::platform() const {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) : "Linux";
}

// Only these two answers are given, and the probe runs anew on each call.
InternetReachability DesktopDeviceInfo::internetReachability() const {
    return settings_.networkUp() ? InternetReachability::ViaLocalAreaNetwork
                                 : InternetReachability::NotReachable;
}

}  // namespace engine
