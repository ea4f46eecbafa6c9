#pragma once
// Remote configuration read from a JSON file (an object of key -> value), typically in the persistent
// data folder. A fetch reads the file in the next Poll: a missing file succeeds with no values (every
// read gives its default); a file that is not a JSON object fails, is logged, and leaves the values
// of the last good fetch in place.
//
// Reading values as types:
// - GetString: a string as is; a number or boolean as its JSON text; other kinds give the default.
// - GetBool: a boolean; a number (true when not 0); a string "true"/"1"/"yes"/"on" or
//   "false"/"0"/"no"/"off" in any case. Anything else gives the default.
// - GetInt: a number, truncated toward zero, when it fits an int; a string holding only an integer.
// - GetFloat: a number; a string holding only a number.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/services/RemoteConfig.hpp"

namespace engine {

class DesktopRemoteConfig : public IRemoteConfig {
public:
    explicit DesktopRemoteConfig(std::filesystem::path file);

    std::shared_ptr<AsyncOperation> Fetch() override;
    void Poll() override;

    bool HasValue(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;

    // The operation of a fetch: done in the Poll that read the file.
    class FetchOperation : public AsyncOperation {
    public:
        bool succeeded() const { return succeeded_; }

    private:
        friend class DesktopRemoteConfig;
        bool succeeded_ = false;
    };

private:
    struct Value {
        enum class Kind { String, Number, Boolean, Other } kind = Kind::Other;
        std::string text;  // the string, or the JSON text of the value
        double number = 0.0;
        bool boolean = false;
    };
    const Value* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::shared_ptr<FetchOperation> pending_;
};

}  // namespace engine
