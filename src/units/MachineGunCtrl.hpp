#pragma once
// The machine-gunner's gun (item 59): held at `aimingPosition` while the gunner is idle or firing, and
// at `runningPosition` in every other state (local positions set on the template). The render helper
// passes every state change of item 59 on to it.

#include "common/DataTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class MachineGunCtrl : public engine::Component {
public:
    engine::Vector3 runningPosition;
    engine::Vector3 aimingPosition;

    void SetState(Data::State state);
};
