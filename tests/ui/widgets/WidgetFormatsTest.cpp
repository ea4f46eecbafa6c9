// The countdown and progress texts, and the countdown label run on the test host's real-time clock.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/WidgetFormats.hpp"

namespace {

// Checks the countdown and bar arithmetic on boundary values, then the timer component that shows
// its results. The first tests call WidgetFormats directly and need no engine objects. The fixture
// builds a timer by hand, optionally with a bar, and keeps the filler's rectangle so that its
// width can be read. Each of its tests sets a time, advances the host and then reads label and
// width, because the display is brought up to date by frames.
TEST(WidgetFormatsTest, CountdownTexts) {
    struct Case {
        double left;
        bool labelFormat;
        bool showSeconds;
        const char* text;
    };
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5. The clock form leaves out the hours below 3600 and
    // does not wrap them at a day: 360000 / 3600 = 100. The label form shows the hours from one
    // minute on, even when they are 0. Negative and NaN input count as zero.
    const Case cases[] = {
        {3725, false, false, "01:02:05"},
        {3725, true, true, "1h 2m 5s"},
        {3725, true, false, "1h 2m"},
        {45, false, false, "00:45"},
        {45, true, true, "45s"},
        {45, true, false, "45s"},  // under a minute the seconds show whatever showSeconds says
        {60, true, false, "0h 1m"},
        {3599, false, false, "59:59"},
        {3600, false, false, "01:00:00"},
        {0, false, false, "00:00"},
        {0, true, true, "0s"},
        // A fraction rounds up before the split: the seconds part never reads 60.
        {59.7, false, false, "01:00"},
        {59.7, true, true, "0h 1m 0s"},
        {3599.2, false, false, "01:00:00"},
        {0.1, false, false, "00:01"},
        {-5, false, false, "00:00"},
        {360000, false, false, "100:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), false, false, "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WidgetFormats::Countdown(c.left, c.labelFormat, c.showSeconds), c.text)
            << c.left << " label " << c.labelFormat << " seconds " << c.showSeconds;
}

// The elapsed time is cut to whole seconds and taken from the total, never going below zero: 60 -
// 59 = 1 for 59.99, and 0 for 75.
TEST(WidgetFormatsTest, SecondsLeftCountsOnlyWholeElapsedSeconds) {
    EXPECT_EQ(WidgetFormats::SecondsLeft(60, 0.3), 60);
    EXPECT_EQ(WidgetFormats::SecondsLeft(60, 1.0), 59);
    EXPECT_EQ(WidgetFormats::SecondsLeft(60, 59.99), 1);
    EXPECT_EQ(WidgetFormats::SecondsLeft(60, 75), 0);
    // The seconds part alone, without a leading zero: 125 - 2 * 60 = 5.
    EXPECT_EQ(WidgetFormats::SecondsOnly(125), "5");
}

// Elapsed is (120 - 30) / 120 = 0.75 and Remaining is 30 / 120 = 0.25. They treat a zero total
// differently: Elapsed returns a negative value, meaning no bar, while Remaining returns 0.
TEST(WidgetFormatsTest, BarFractions) {
    EXPECT_FLOAT_EQ(WidgetFormats::Elapsed(30, 120), 0.75f);
    EXPECT_FLOAT_EQ(WidgetFormats::Elapsed(0, 120), 1.0f);
    EXPECT_LT(WidgetFormats::Elapsed(130, 120), 0);  // more left than the total: no bar
    EXPECT_LT(WidgetFormats::Elapsed(10, 0), 0);     // the one-argument SetTime has no total
    EXPECT_FLOAT_EQ(WidgetFormats::Remaining(30, 120), 0.25f);
    EXPECT_FLOAT_EQ(WidgetFormats::Remaining(30, 0), 0.0f);  // no division by a zero total
}

TEST(WidgetFormatsTest, PercentIsTheWholePartOfTheClampedProgress) {
    struct Case {
        float progress;
        const char* text;
    };
    // Cutting, not rounding, keeps 0.99999 at 99%. The floats nearest to 0.57 and 0.29 lie
    // slightly below them, so multiplying in double precision and then cutting would give 56 and
    // 28. NaN reads as 0%.
    const Case cases[] = {
        {1.5f, "100%"}, {1.0f, "100%"},          {0.999f, "99%"},         {0.99999f, "99%"},
        {0.5f, "50%"},  {57.0f / 100.0f, "57%"}, {29.0f / 100.0f, "29%"}, {0.0f, "0%"},
        {-0.3f, "0%"},  {std::nanf(""), "0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WidgetFormats::Percent(c.progress), c.text) << c.progress;
}

class CountDownTimerTest : public ::testing::Test {
protected:
    CountDownTimerCtrl& MakeTimer(bool withBar) {
        engine::GameObject& object = engine::CreateUIObject("Timer");
        auto& timer = object.AddComponent<CountDownTimerCtrl>();
        timer.TimerText = &object.AddComponent<engine::Text>();
        if (withBar) {
            engine::GameObject& filler = engine::CreateUIObject("Filler", &object);
            engine::RectTransform::Ensure(filler);
            auto& bar = object.AddComponent<ProgressPanelCtrl>();
            bar.Filler = &filler.AddComponent<engine::UIImage>();
            // A width of 200 makes each percent two units wide.
            bar.fillerFullWidth = 200;
            timer.ProgressBar = &bar;
            fillerRect = &engine::RectTransform::Ensure(filler);
        }
        return timer;
    }
    // Valid only after MakeTimer(true); without a bar fillerRect stays null.
    float FillerWidth() const { return fillerRect->sizeDelta().x; }

    engine::TestHost host;
    engine::RectTransform* fillerRect = nullptr;
};

TEST_F(CountDownTimerTest, CountsDownInRealTimeAndStaysAtZero) {
    CountDownTimerCtrl& timer = MakeTimer(true);
    timer.enableProgressBar = true;
    host.Frame();
    EXPECT_EQ(timer.TimerText->text(), "");  // emptied when first enabled
    timer.SetTime(62, 100);
    host.SetTimeScale(0);  // a paused battle does not hold it
    host.Frame(0.5f);
    EXPECT_EQ(timer.TimerText->text(), "01:02");
    // With the half second before, 2.5 seconds have passed, of which 2 count: 62 - 2 = 60.
    host.RunFor(2.0f);
    EXPECT_EQ(timer.TimerText->text(), "01:00");
    // 60 of 100 seconds are left, so 40 have elapsed and the filler is 0.4 * 200 = 80 wide.
    EXPECT_NEAR(FillerWidth(), 200 * 40.0f / 100.0f, 0.01f);
    // This runs well past the end. The label stops at zero, the bar stays full and the timer still
    // counts as started.
    host.RunFor(70.0f);
    EXPECT_EQ(timer.TimerText->text(), "00:00");
    EXPECT_NEAR(FillerWidth(), 200.0f, 0.01f);
    EXPECT_TRUE(timer.timerStarted());
}

TEST_F(CountDownTimerTest, OnlySecondsWithoutATotalLeavesTheBarEmpty) {
    CountDownTimerCtrl& timer = MakeTimer(true);
    timer.onlySeconds = true;
    host.Frame();
    timer.SetTime(75);
    host.Frame(0.1f);
    // 75 seconds are 1:15, and in this mode the minute is dropped.
    EXPECT_EQ(timer.TimerText->text(), "15");
    EXPECT_NEAR(FillerWidth(), 0.0f, 0.01f);
    // A second SetTime replaces the running countdown. Now there is a total, so the bar fills to
    // (60 - 30) / 60 * 200 = 100.
    timer.SetTime(30, 60);
    host.Frame(0.1f);
    EXPECT_NEAR(FillerWidth(), 100.0f, 0.01f);
}

}  // namespace
