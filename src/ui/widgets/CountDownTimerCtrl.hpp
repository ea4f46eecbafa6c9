#pragma once
// A real-time countdown label, with an optional bar (the fuel panel's refill, booster packs, offers).
//
// SetTime starts counting down from `counter` whole seconds on the real-time clock (so a paused battle
// does not hold it). Every frame the label shows the seconds left (WidgetFormats::Countdown, in the
// label format when `labelFormat` is set); with `enableProgressBar` and a bar, the bar shows how far the
// countdown has come while the total is positive and not exceeded. With `onlySeconds` the label shows
// the seconds part alone and the bar the part left (0 without a total). At 0 it keeps running and
// showing 0 until SetTime is called again; it raises no event.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Text;
}
class ProgressPanelCtrl;

class CountDownTimerCtrl : public engine::Component {
public:
    engine::Ref<engine::Text> TimerText;
    engine::Ref<ProgressPanelCtrl> ProgressBar;
    bool enableProgressBar = false;
    bool labelFormat = false;
    bool showSeconds = false;
    bool onlySeconds = false;

    // The first enable empties the label and sets the bar to 0.
    void OnEnable() override;
    void Update() override;

    void SetTime(int counter) { SetTime(counter, 0); }
    void SetTime(int counter, int totalTime);

    bool timerStarted() const { return _timerStarted; }
    // Seconds left now (the counter while not started).
    int SecondsLeft() const;

private:
    void Show();

    bool _timerStarted = false;
    double _startTime = 0;
    int _counter = 0;
    int _totalTime = 0;
    bool firstEnableDone_ = false;
};
