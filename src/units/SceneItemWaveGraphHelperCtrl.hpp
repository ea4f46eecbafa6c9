#pragma once
// The wave-graph behaviour of an enemy battlefield item (its WaveGraphHelper): how long the item holds a
// trench, from the offensiveness of the wave-graph node that sent it, and whether it flees its trench when
// one of the player's air-dropped units comes near.
//
// Rules (only while `_updationNeeded`: an enemy item while the wave-graph system is on or the wave-graph
// editor is available; never for a dead item):
// 1. Hold time: SetOffensiveness(v) gives truncate((1 - log10(clamp(10 v, 0.1, 10))) x 60) seconds: 0 s
//    for 1, 18 s for 0.5, 60 s for 0.1, 120 s for 0.01 and less; -1 (and no node) gives 1000 s.
// 2. Leaving: once the item has held its trench for the hold time (whole seconds of game time since it
//    reached the trench or its guard position) it leaves it, once per trench index. In missions 1 to 4 an
//    enemy never leaves trench 0 this way.
// 3. Fleeing: with `_isRunFromAU`, an entrenched walkable item that does not avoid trenches leaves its
//    trench when an air-dropped player unit (record `dragAndDrop`) stands within 2.5 of it.
//
// The hold time counts game time, like every other battle rule: time spent paused does not count.
// Main thread only.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class SceneItemBaseCtrl;

class SceneItemWaveGraphHelperCtrl : public engine::Component {
public:
    engine::Ref<SceneItemBaseCtrl> _parent;
    bool _updationNeeded = false;
    float _offensiveness = -1;
    int _trenchWaitTime = 1000;
    bool _isRunFromAU = false;
    float _reachedTrenchTime = 0;
    int _lastOpenedTrench = -1;

    void SetParent(SceneItemBaseCtrl* parent);
    // A new life: hold time 1000 s, nothing left; an enemy item listens to its walk's trench and guard
    // arrivals.
    void Init();
    void Unload();
    void SetOffensiveness(float val);
    void SetRunFromAU(bool isTrue) { _isRunFromAU = isTrue; }
    void OnReachedTrench(int trenchIndex);
    void OnReachedGuardPosition();
    void Update() override;

    // The hold time of rule 1.
    static int TrenchWaitTime(float offensiveness);
};
