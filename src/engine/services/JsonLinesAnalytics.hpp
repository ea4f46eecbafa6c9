#pragma once
// Analytics kept on the desktop: each event is appended at once to a JSON-lines file (typically in
// the persistent data folder), one object per line: {"event": name, "time": "YYYY-MM-DDTHH:MM:SSZ"}, and
// documents as {"document": name, "body": the document, "time": ...}.
// A failed write is logged (once until a write succeeds again) and the event is dropped.

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/services/Analytics.hpp"

namespace engine {

class JsonLinesAnalytics : public IAnalytics {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;

    explicit JsonLinesAnalytics(std::filesystem::path file, Now now = {});

    void LogEvent(std::string_view name) override;
    void LogDocument(std::string_view name, std::string_view json) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    void Append(const std::string& line);

    Now now_;
    bool failing_ = false;
};

}  // namespace engine
