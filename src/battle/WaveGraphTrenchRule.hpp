#pragma once
// How an enemy item dropped by the wave graph holds its trenches: the state and the per-frame rule that
// the battlefield item's wave-graph helper keeps for it. Plain values in, a decision out, so the rule is
// the same wherever it is called from.
//
// - Init: holding time 1000 s (practically for ever), no trench left yet, the flee switch off, the trench
//   clock at `now` (real time since start-up). The rule runs only for an enemy item while the wave-graph
//   system is on (Config::newWaveGrapgSystem) or the wave-graph player is in editing mode.
// - SetOffensiveness(v): -1 holds 1000 s; otherwise (1 - log10(clamp(v * 10, 0.1, 10))) * 60 seconds, cut
//   toward zero: 1 gives 0 s, 0.5 gives 18 s, 0.1 gives 60 s, 0 gives 120 s.
// - OnReachedTrench / OnReachedGuardPosition: the trench clock restarts.
// - Decide, each frame:
//   1. with the flee switch on, an item in a trench that walks and does not avoid trenches leaves it when
//      a player drag-and-drop item on the field stands within 2.5 of it (|dx| <= 2.5);
//   2. an item in a trench, not waiting to unload, that has held it for the holding time (whole seconds)
//      and did not leave this trench index by this rule before leaves it, unless the mission number is 4
//      or less and the trench is trench 0 (in a boss mission the number is the boss id).

struct WaveGraphTrenchRule {
    // What the item should do this frame.
    enum class Action { None, Flee, Leave };

    // What Decide needs to know about the item and the battle.
    struct Inputs {
        float now = 0;  // real time since start-up
        bool inTrench = false;
        bool waitingToUnload = false;
        int currentTrenchIndex = -1;
        bool walkable = false;
        bool avoidTrench = false;
        int currentMission = 0;
        // Whether a player drag-and-drop item on the field is within 2.5 of the item.
        bool airDropNear = false;
    };

    bool _updationNeeded = false;
    float _offensiveness = 0;
    int _trenchWaitTime = 1000;
    bool _isRunFromAU = false;
    float _reachedTrenchTime = 0;
    int _lastOpenedTrench = -1;

    void Init(bool isEnemy, float now);
    void Unload() { _updationNeeded = false; }
    void SetOffensiveness(float val);
    void SetRunFromAU(bool isTrue) { _isRunFromAU = isTrue; }
    void OnReachedTrench(float now) { _reachedTrenchTime = now; }
    void OnReachedGuardPosition(float now) { _reachedTrenchTime = now; }
    // The holding time for an offensiveness, in whole seconds.
    static int TrenchWaitTime(float offensiveness);
    // Whether a drag-and-drop item at `airDropX` is near enough to make an item at `x` flee.
    static bool IsNear(float x, float airDropX);
    // The rule for this frame; a Leave also notes the trench as left.
    Action Decide(const Inputs& in);
};
