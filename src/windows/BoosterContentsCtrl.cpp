/*
 * Fills the booster stats panel after a short wait; OnEnable starts it once, while a direct Init
 * restarts the wait.
 */
#include "windows/BoosterContentsCtrl.hpp"

#include "ui/UIController.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

void BoosterContentsCtrl::OnEnable() {
    // Without a controller isInited stays false, so a later enable tries again.
    if (!isInited && UIController::Current() != nullptr) Init();
}

void BoosterContentsCtrl::Init() {
    isInited = true;
    StopCoroutine(initRoutine_);
    initRoutine_ = StartCoroutine(_Init(), "_Init");
}

engine::Routine BoosterContentsCtrl::_Init() {
    co_await engine::WaitForSeconds(0.1f);
    if (UnitsStatsComponentCtrl* panel = BoostersStatsComponent.get())
        panel->Init(UnitsStatsComponentCtrl::Type::BOOSTERS, -1);
}
