#pragma once
// Stand-in for the unit-statistics widget until the meta-game windows are built: only its stat
// selector, which also chooses the stat that UtilsProgress::GetLevelItemValue scales.

class ConfigurationItemComponentCtrl {
public:
    enum class Type : int { DAMAGE = 0, HEALTH = 1, RANGE = 2, SPEED = 3, DURATION = 4 };
};
