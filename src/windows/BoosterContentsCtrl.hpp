#pragma once
// The booster upgrades: a stats panel in BOOSTERS mode, built 0.1 s (game time) after this component
// is first enabled while the interface controller exists, or after Init; nothing is selected until the
// first item button selects itself.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

class UnitsStatsComponentCtrl;

class BoosterContentsCtrl : public engine::Component {
public:
    engine::Ref<UnitsStatsComponentCtrl> BoostersStatsComponent;
    bool isInited = false;

    void OnEnable() override;
    void Init();

private:
    engine::Routine _Init();
    engine::RoutineHandle initRoutine_;
};
