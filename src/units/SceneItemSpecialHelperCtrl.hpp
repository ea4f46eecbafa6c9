#pragma once
// The timers of two special battlefield items, on every item's template and acting only for a record
// with `specialItemTime` above 0:
// - the money generator (211) produces a money bonus 0.5 right of it `specialItemTime` s after it was
//   placed, and again that long after the last one was collected, never two at a time; it shows WALK
//   while producing and IDLE while a bonus waits;
// - the time bomb (349) goes off `specialItemTime` s after it was placed, in three blasts 0.1 s apart at
//   x, x - 1 and x + 1, then leaves the field (no death).
// Nothing acts while the battle is paused or not running, or once the item is dead; the timers run on in
// game time meanwhile.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

class SceneItemBaseCtrl;

class SceneItemSpecialHelperCtrl : public engine::Component {
public:
    static constexpr float kBonusOffset = 0.5f;
    static constexpr float kBlastInterval = 0.1f;

    engine::Ref<SceneItemBaseCtrl> _parent;
    float startTime = 0;
    bool bonusMoneyIsReady = false;
    bool timeBombExploded = false;

    // Stores the item and runs Init.
    void SetParent(SceneItemBaseCtrl* parent);
    // A new life: the timer starts now, no bonus waits, the bomb has not gone off.
    void Init();
    void Unload();
    void OnUnitKilled() {}

    void Update() override;

private:
    engine::Routine _TimeBombBlasts();
};
