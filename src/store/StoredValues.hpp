#pragma once
// Typed reads of the progress keys that never let a bad stored value through.
//
// The preference store answers a read's default when the key holds another type; these reads also
// say so in the log (a warning, once per key and kind of fault, so a value read every frame does not
// flood the log), and the count reads clamp a negative number to 0. A key that is simply absent gives
// the default silently. Main thread only.

#include <string>
#include <string_view>

class StoredValues {
public:
    // The int under `key`; `def` when the key is absent or holds a text or float (logged).
    static int ReadInt(std::string_view key, int def);
    // As ReadInt, then a value below `minimum` becomes `minimum` (logged).
    static int ReadAtLeast(std::string_view key, int def, int minimum);
    // The text under `key`; `def` when the key is absent or holds a number (logged).
    static std::string ReadString(std::string_view key, std::string_view def);

    // Logs the warning "LocalStore: <subject> <fault>" once per subject and fault, as the reads above do
    // (their subject is the quoted key).
    static void Report(std::string_view subject, std::string_view fault);
    // The key between double quotes, as the reads name it.
    static std::string Quoted(std::string_view key);
    // Forgets which faults were reported (a new progress store starts a new log).
    static void ForgetReports();
};
