/*
 * Reads typed values from PlayerPrefs and finds a wrongly typed one by probing with different
 * defaults. The probe runs only when a read came back equal to its default, so ordinary values
 * cost one read. Faults go through Report, which filters repeats with one set shared by all
 * callers until ForgetReports empties it.
 */
#include "store/StoredValues.hpp"

#include <climits>
#include <set>

#include "engine/core/Log.hpp"
#include "engine/storage/PlayerPrefs.hpp"

using engine::PlayerPrefs;

namespace {

std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

// True when the key holds a value that is not an int: two reads with different defaults both answer
// their default, which an int value cannot do.
bool HoldsOtherThanInt(std::string_view key) {
    // A stored 7 fails the first comparison, and a stored INT_MIN passes it but fails the second.
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key, INT_MIN) == INT_MIN &&
           PlayerPrefs::GetInt(key, INT_MAX) == INT_MAX;
}

// The same test with two texts: a stored text may equal one probe, but not both.
bool HoldsOtherThanString(std::string_view key) {
    static const std::string kProbeA("\x01\x02probe-a", 9);
    static const std::string kProbeB("\x01\x02probe-b", 9);
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key, kProbeA) == kProbeA &&
           PlayerPrefs::GetString(key, kProbeB) == kProbeB;
}

}  // namespace

int StoredValues::ReadInt(std::string_view key, int def) {
    const int value = PlayerPrefs::GetInt(key, def);
    if (value == def && HoldsOtherThanInt(key)) {
        Report(Quoted(key), "holds no whole number; using " + std::to_string(def));
    }
    return value;
}

int StoredValues::ReadAtLeast(std::string_view key, int def, int minimum) {
    const int value = ReadInt(key, def);
    if (value >= minimum) return value;
    Report(Quoted(key), "holds " + std::to_string(value) + ", below " + std::to_string(minimum) + "; using " +
                            std::to_string(minimum));
    return minimum;
}

std::string StoredValues::ReadString(std::string_view key, std::string_view def) {
    std::string value = PlayerPrefs::GetString(key, def);
    if (value == def && HoldsOtherThanString(key)) Report(Quoted(key), "holds no text; using the default");
    return value;
}

void StoredValues::Report(std::string_view subject, std::string_view fault) {
    std::string entry = std::string(subject) + "\n" + std::string(fault);
    // The fault text is part of the entry, so a count that goes from -1 to -2 is logged again,
    // while a repeated -1 is not.
    if (!Reported().insert(entry).second) return;
    engine::Debug::LogWarning("LocalStore: " + std::string(subject) + " " + std::string(fault));
}

std::string StoredValues::Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

void StoredValues::ForgetReports() {
    Reported().clear();
}
