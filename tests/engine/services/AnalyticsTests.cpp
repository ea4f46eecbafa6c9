/*
 * Writes events and documents to a JSON Lines file, then reads the lines back to check content,
 * escaping and order. A fixed clock makes the time stamps constant, which lets some lines be
 * compared as raw text, and a log capture counts the warnings given for failures.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServiceTestSupport.hpp"
#include "engine/services/JsonLinesAnalytics.hpp"

using engine::JsonLinesAnalytics;
using service_test::ReadLines;
using service_test::TempFolder;

TEST(JsonLinesAnalytics, AppendsOneJsonLinePerEventAndReadsBack) {
    TempFolder folder;
    const auto file = folder.path() / "data" / "analytics.jsonl";
    auto clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)); };
    // The quotes and the line break must be escaped, or one event would spread over two lines. The
    // fourth name is valid UTF-8; the byte 0xFF in the last one cannot occur in UTF-8.
    const std::vector<std::string> names = {"level_12_started", "upgrade", "name \"quoted\"\nnext line",
                                            "caf\xc3\xa9", "bad \xff byte"};
    {
        JsonLinesAnalytics analytics(file, clock);
        for (std::size_t i = 0; i < 3; ++i)
            analytics.LogEvent(names[i]);
    }
    JsonLinesAnalytics reopened(file, clock);  // a later run appends
    reopened.LogEvent(names[3]);
    reopened.LogEvent(names[4]);

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line.at("time"), "2023-11-14T22:13:20Z");
        // The last name is left out because its text changes on writing.
        if (i < 4) {
            EXPECT_EQ(line.at("event"), names[i]) << i;
        }
    }
    EXPECT_EQ(nlohmann::json::parse(lines[4]).at("event"), "bad \xef\xbf\xbd byte")
        << "invalid UTF-8 is replaced";
    EXPECT_EQ(lines[0], R"({"event":"level_12_started","time":"2023-11-14T22:13:20Z"})");
}

TEST(JsonLinesAnalytics, AnUnwritableFileIsLoggedOnce) {
    TempFolder folder;
    service_test::LogCapture log;
    JsonLinesAnalytics analytics(folder.path());  // a folder, not a file
    // Both writes fail, as the path is a folder, but they share one warning.
    analytics.LogEvent("a");
    analytics.LogEvent("b");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(JsonLinesAnalytics, DocumentsGoBesideTheEventsAndNonJsonIsDropped) {
    TempFolder folder;
    const auto file = folder.path() / "analytics.jsonl";
    auto clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)); };
    service_test::LogCapture log;
    JsonLinesAnalytics analytics(file, clock);
    analytics.LogEvent("Mission_4");
    analytics.LogDocument("/wsdata", R"({"mission":4,"time":95})");
    // Cut off after the comma, so it does not parse: it adds a warning and no line.
    analytics.LogDocument("/wsdata", R"({"mission":4,)");

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Raw text also fixes the key order, which a default nlohmann object would sort to body,
    // document, time.
    EXPECT_EQ(lines[1],
              R"({"document":"/wsdata","body":{"mission":4,"time":95},"time":"2023-11-14T22:13:20Z"})");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}
