/*
 * Checks DesktopRemoteConfig, which reads its values from a JSON file in two steps: Fetch starts
 * an operation, and a later Poll finishes it, loads the values and raises fetchCompleted. Until
 * then the getters answer with the caller's default. Each typed getter converts the stored JSON
 * value where it can and otherwise gives that default as well. A fetch that fails leaves the
 * values of the last good one in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ServiceTestSupport.hpp"
#include "engine/services/DesktopRemoteConfig.hpp"

using engine::DesktopRemoteConfig;
using service_test::LogCapture;
using service_test::TempFolder;
using service_test::WriteRaw;

TEST(DesktopRemoteConfig, AnswersDefaultsAndCompletesOnlyInALaterPoll) {
    TempFolder folder;
    // The file is not created here, and this still has to end as a successful fetch without
    // values.
    DesktopRemoteConfig config(folder.path() / "remote_config.json");
    EXPECT_EQ(config.GetString("welcome_text", "none"), "none");
    EXPECT_FALSE(config.GetBool("feature_switch"));
    EXPECT_TRUE(config.GetBool("feature_switch", true));

    int completions = 0;
    bool lastSuccess = false;
    config.fetchCompleted.Add([&](bool success) {
        ++completions;
        lastSuccess = success;
    });
    // Fetch only starts the work, so the operation is not done and the callback has not run until
    // Poll. A caller can therefore attach handlers after Fetch and miss nothing.
    auto fetch = config.Fetch();
    EXPECT_EQ(config.Fetch(), fetch) << "a running fetch is not started twice";
    EXPECT_FALSE(fetch->isDone());
    EXPECT_EQ(completions, 0);
    config.Poll();
    EXPECT_TRUE(fetch->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(lastSuccess) << "no file: a fetch with no values";
    EXPECT_FALSE(config.HasValue("image_list"));
    EXPECT_EQ(config.GetString("image_list", "a,b"), "a,b");
    config.Poll();
    EXPECT_EQ(completions, 1) << "nothing more without a new fetch";
}

TEST(DesktopRemoteConfig, ReadsFileValuesAsTheTypeAsked) {
    TempFolder folder;
    const auto file = folder.path() / "remote_config.json";
    WriteRaw(file, R"({
        "store_link": "https://example.com/app",
        "feature_switch": true,
        "flag_text": " Yes ",
        "flag_zero": 0,
        "count": 42,
        "count_fraction": 3.9,
        "negative_fraction": -3.9,
        "count_text": " 17 ",
        "count_text_fraction": "17.5",
        "huge": 1e20,
        "ratio_text": "0.25",
        "list": [1, 2],
        "nothing": null,
        "empty": ""
    })");
    DesktopRemoteConfig config(file);
    EXPECT_EQ(config.GetString("store_link"), "") << "nothing before the fetch";
    config.Fetch();
    config.Poll();

    struct Case {
        const char* key;
        std::string asString;
        bool asBool;    // default false
        int asInt;      // default -1
        float asFloat;  // default -1
    };
    // Rows worth noting: a JSON number is cut towards zero for an int (-3.9 gives -3, not -4), but
    // the text "17.5" is refused and gives -1. Spaces around " 17 " and " Yes " are ignored for
    // conversion yet kept by GetString. 1e20 does not fit an int, so it gives the default. A JSON
    // true is no number. A list and a null read just like an absent key.
    const Case cases[] = {
        {"store_link", "https://example.com/app", false, -1, -1.0f},
        {"feature_switch", "true", true, -1, -1.0f},
        {"flag_text", " Yes ", true, -1, -1.0f},
        {"flag_zero", "0", false, 0, 0.0f},
        {"count", "42", true, 42, 42.0f},
        {"count_fraction", "3.9", true, 3, 3.9f},
        {"negative_fraction", "-3.9", true, -3, -3.9f},
        {"count_text", " 17 ", false, 17, 17.0f},
        {"count_text_fraction", "17.5", false, -1, 17.5f},
        {"huge", "1e+20", true, -1, 1e20f},
        {"ratio_text", "0.25", false, -1, 0.25f},
        {"list", "D", false, -1, -1.0f},
        {"nothing", "D", false, -1, -1.0f},
        {"empty", "", false, -1, -1.0f},
        {"absent", "D", false, -1, -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config.GetString(c.key, "D"), c.asString) << c.key;
        EXPECT_EQ(config.GetBool(c.key, false), c.asBool) << c.key;
        EXPECT_EQ(config.GetInt(c.key, -1), c.asInt) << c.key;
        // A float comparison with a small tolerance, since values such as 3.9 have no exact binary
        // form.
        EXPECT_FLOAT_EQ(config.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
    }
    // In the table the bool default is false, which looks the same as a value read as false;
    // asking with true tells the two apart.
    EXPECT_TRUE(config.GetBool("store_link", true)) << "a text that is no boolean gives the default";
}

TEST(DesktopRemoteConfig, BrokenFileFailsTheFetchAndKeepsTheLastValues) {
    TempFolder folder;
    const auto file = folder.path() / "remote_config.json";
    WriteRaw(file, R"({"offer_enabled": true})");
    DesktopRemoteConfig config(file);
    std::vector<bool> results;
    config.fetchCompleted.Add([&](bool success) { results.push_back(success); });
    config.Fetch();
    config.Poll();
    EXPECT_TRUE(config.GetBool("offer_enabled"));

    LogCapture log;
    // Three ways to fail: JSON cut off inside a value, valid JSON whose root is an array rather
    // than an object, and a file with no content. Unlike a missing file, each of these counts as a
    // failed fetch.
    for (const char* broken : {R"({"offer_enabled": fal)", "[1,2]", ""}) {
        WriteRaw(file, broken);
        // Fetch hands back a more general operation type; the cast reaches succeeded(), which
        // separates a finished fetch from a good one.
        auto fetch = std::static_pointer_cast<DesktopRemoteConfig::FetchOperation>(config.Fetch());
        config.Poll();
        EXPECT_TRUE(fetch->isDone());
        EXPECT_FALSE(fetch->succeeded()) << broken;
        EXPECT_TRUE(config.GetBool("offer_enabled")) << broken;
    }
    // The callback runs once for each fetch, failed ones included, and in the order they were
    // made.
    EXPECT_EQ(results, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}
