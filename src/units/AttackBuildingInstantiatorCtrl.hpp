#pragma once
// A marker on a stage that places an enemy attack building: when its object first becomes active and
// `buildingId` is set (not -1), it waits `instantiationTime` seconds of game time, then places the
// building on the enemy side at the marker's position, masked while the enemy's gas runs, firing.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

class SceneItemBaseCtrl;

class AttackBuildingInstantiatorCtrl : public engine::Component {
public:
    int buildingId = -1;
    float instantiationTime = 0;
    engine::Ref<SceneItemBaseCtrl> _itemInstance;

    void Start() override;

private:
    engine::Routine _Instantiate();
};
