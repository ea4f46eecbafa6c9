/*
 * Moves the gun between two local positions according to the state it is given.
 */
#include "units/MachineGunCtrl.hpp"

#include "engine/core/Transform.hpp"

void MachineGunCtrl::SetState(Data::State state) {
    const bool aiming = state == Data::State::IDLE || state == Data::State::ATTACK;
    transform().SetLocalPosition(aiming ? aimingPosition : runningPosition);
}
