/*
 * Works out the remaining time from the clock at each call instead of subtracting per frame, so a
 * slow or skipped frame costs no accuracy. SetTime stores the counter, total and start moment and
 * draws at once; Update then redraws every frame through Show.
 */
#include "ui/widgets/CountDownTimerCtrl.hpp"

#include "engine/time/Time.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/widgets/WidgetFormats.hpp"

void CountDownTimerCtrl::OnEnable() {
    // Later enables must not blank a countdown that is already running, so the reset happens once.
    if (firstEnableDone_) return;
    firstEnableDone_ = true;
    if (engine::Text* text = TimerText.get()) text->SetText("");
    if (ProgressPanelCtrl* bar = ProgressBar.get()) bar->SetProgress(0);
}

void CountDownTimerCtrl::SetTime(int counter, int totalTime) {
    _counter = counter;
    _totalTime = totalTime;
    _startTime = engine::Time::realtimeAsDouble();
    _timerStarted = true;
    Show();
}

int CountDownTimerCtrl::SecondsLeft() const {
    // Before the first SetTime there is no start moment to measure from.
    if (!_timerStarted) return _counter;
    return WidgetFormats::SecondsLeft(_counter, engine::Time::realtimeAsDouble() - _startTime);
}

void CountDownTimerCtrl::Update() {
    if (_timerStarted) Show();
}

void CountDownTimerCtrl::Show() {
    const int left = SecondsLeft();
    ProgressPanelCtrl* bar = ProgressBar.get();
    if (onlySeconds) {
        if (engine::Text* text = TimerText.get()) text->SetText(WidgetFormats::SecondsOnly(left));
        if (bar != nullptr) bar->SetProgress(WidgetFormats::Remaining(left, _totalTime));
        return;
    }
    if (engine::Text* text = TimerText.get())
        text->SetText(WidgetFormats::Countdown(left, labelFormat, showSeconds));
    // A negative share means there is nothing sensible to draw, so the bar keeps its last value.
    if (enableProgressBar && bar != nullptr) {
        const float done = WidgetFormats::Elapsed(left, _totalTime);
        if (done >= 0) bar->SetProgress(done);
    }
}
