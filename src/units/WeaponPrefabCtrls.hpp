#pragma once
// The weapon objects: armature renderers with a behaviour of their own.
//
// - AircraftPrefabCtrl: IDLE, WALK and ATTACK fire the animator triggers "idle", "walk" and "attack";
//   every other state is ignored, and the state is not recorded (nor is the base behaviour run).
// - GasPrefabCtrl: two emitters drifting apart. ATTACK shows and starts both, the right one at the
//   record's splash-radius speed and the left one at minus that, both living half the item's attack
//   range in seconds; any other state lets no new particle live (start lifetime 0). Nothing happens
//   before the item above is known.
// - MoneyBonusItemPrefabCtrl: DESTROYED fires "destroyed", ATTACK "attack"; the recorded state is set
//   again whenever the object is enabled or disabled (the animator restarts from its default state).
// - SackMGGuyPrefabCtrl: the sandbag nest. 0.5 s after Init it places an enemy gunner (item 74) at
//   its gunner position, gives the gunner's renderer the nest's draw order and kills the gunner when
//   the nest dies, unless the gunner died already or its pooled item has started another life since.
//   States go to the base behaviour and then to the gunner's render helper.
// - ArtilleryPrefabCtrl: the field gun. States go to the base behaviour; IDLE and ATTACK also go to an
//   operator's render helper, but no operator is ever placed, so only the base behaviour shows.
//
// The overriding Init of the nest, the money bonus and the field gun does not tint a skin.
//
// Main thread only.

#include <string>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "units/SceneItemPrefabCtrl.hpp"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class AircraftPrefabCtrl : public SceneItemPrefabCtrl {
public:
    engine::Ref<engine::Animator> Animator;
    void SetState(Data::State state) override;
};

class GasPrefabCtrl : public SceneItemPrefabCtrl {
public:
    engine::Ref<engine::GameObject> ParticleLeft;
    engine::Ref<engine::GameObject> ParticleRight;
    void SetState(Data::State state) override;
};

class MoneyBonusItemPrefabCtrl : public SceneItemPrefabCtrl {
public:
    engine::Ref<engine::Animator> Animator;
    void Init() override;
    void SetState(Data::State state) override;
    void OnEnable() override;
    void OnDisable() override;
};

class SackMGGuyPrefabCtrl : public SceneItemPrefabCtrl {
public:
    static constexpr int kGunnerItemId = 74;
    static constexpr float kGunnerDelay = 0.5f;

    engine::Ref<engine::GameObject> SackMGGuyControllerPosition;
    engine::Ref<SceneItemBaseCtrl> _sackMGGuyController;
    // The gunner's instance id when it was placed: a pooled item in another life has another.
    std::string _sackMGGuyInstanceId;

    void Init() override;
    void SetState(Data::State state) override;

private:
    engine::Routine _InstantiateSackMGGuyController();
    engine::RoutineHandle _gunnerRoutine;
};

class ArtilleryPrefabCtrl : public SceneItemPrefabCtrl {
public:
    engine::Ref<engine::GameObject> ArtilleryControllerPosition;
    engine::Ref<SceneItemBaseCtrl> _artilleryController;
    void Init() override;
    void SetState(Data::State state) override;
};
