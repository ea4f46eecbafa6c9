#pragma once
// The timed enemy commander: one scene object, `instance` while it exists. It drives the enemy side of a
// battle that has no wave graph and no tutorial running, with its own courage and rage wallets.
//
// Life: OnMissionLoaded (battle start, and the tutorial steps) starts four repeating timers on this object,
// in game time; UnloadMission cancels them. A start while the timers run cancels them first, so a second
// start never doubles the rates. After the end of the war the timers keep firing, but every decision
// returns at once (only the courage refill goes on).
//
//   _RefillMoney             first after 0 s (the next timer pass), then every productionTime of courage
//                            (resource 151) x 1.5 in missions 11..19 x the difficulty factor (2.5 in
//                            mission 3, else 1)
//   MakeDecisionForCourage   every 2 s from 2 s
//   MakeDecisionForRage      from 8 s, every 12 s in missions 11..19, else every 8 s
//   MakeDecisionForTrenches  every 4 s from 4 s
//
// Every decision reads the field first (InitForDecision): the front units of both sides, the strength in
// reach and from that the state: ATTACK while the player's front is in the player's half of the lane (and
// always in a boss mission), DANGER when it is within 0.5 x optimalDecisionDistance of the enemy's end,
// DEFENCE between. "Counted" units are a side's pool items on the field that are neither drag-and-drop
// items nor vehicles; a unit's strength is the amount of its record's cost. Positions are x on the lane:
// the player starts on the left (StartPoint), the enemy on the right (EndPoint).
//
// The commander places items only through the orchestrator's DropEnemy and opens trenches only through
// its OpenTrenchEnemy. It does nothing while the build setting newAISystem is off or noEnemyMode is on;
// with newAISystem off, UnloadMission does not touch the timers either.
//
// Main thread only; the timers call back in the frame loop.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace Data {
class SceneItemData;
}
class SceneItemBaseCtrl;

class AIController : public engine::Component {
public:
    enum class State { ATTACK = 0, DEFENCE = 1, DANGER = 2 };

    static inline engine::Ref<AIController> instance;

    int currentCouragePoints = 0;
    int currentRagePoints = 0;
    // Item id to the game time of its last drop.
    std::map<int, float> droppedCourageUnits;
    std::map<int, float> droppedRageUnits;
    // Reach of the strength reading and the DANGER margin.
    float optimalDecisionDistance = 10;
    // Strength in one of the commander's trenches at which it sends that trench out.
    float optimalTrenchStrength = 45;
    // Needed strength above which rage items are considered.
    float optimalStrengthDifferenceForUseRageItems = 10;
    int optimalUnitCount = 4;
    // Courage banked from kills, paid out at the catalogue's money-bonus threshold.
    int rewardedCouragePoints = 0;
    State currentState = State::ATTACK;
    int previousDroppedCourageUnit = -1;
    int previousDroppedRageUnit = -1;
    // Courage the commander saves up to; -1 when not saving.
    int waitCostCourage = -1;
    // The readings of the last decision.
    float neededStrength = 0;
    float opponentCenter = -999;
    float opponentRange = 0;
    float opponentSpeed = 0;
    float ourFrontUnitPosition = 0;
    float opponentFrontUnitPosition = 0;
    // The items the commander may use in this battle, in catalogue order.
    std::vector<int> npcUnitList;
    // Drops of the same item in a row, minus one.
    int sameCourageUnitCounter = 0;
    int sameRageUnitCounter = 0;

    void Awake() override;
    void OnDestroy() override;

    // ---- Life -------------------------------------------------------------------------------------------

    // Starts the commander (see the header comment), unless newAISystem is off, noEnemyMode is on, a
    // tutorial plays and `includesInTutorial` is false, the single-mission tutorial plays, or the
    // wave-graph player plays. Wallets: courage = initialCount of resource 151 + 10, rage 6.
    virtual void OnMissionLoaded(bool includesInTutorial);
    // The four timers end; the wallets keep their values.
    virtual void UnloadMission();

    // ---- Economy ----------------------------------------------------------------------------------------

    // courage = clamp(courage + productionRate, 0, max) of resource 151.
    void _RefillMoney();
    // A player unit's death yields its record's gain resources (courage and rage) to the commander.
    void OnUnitKilled(SceneItemBaseCtrl& unit);
    // Banks courage; at the threshold the whole bank is paid (without a clamp) and the bank empties.
    void _GainCouragePointsFromUnit(int count);
    // rage = clamp(rage + count, 0, max) of resource 152.
    void _GainRagePointsFromUnit(int count);

    // ---- Decisions --------------------------------------------------------------------------------------

    void MakeDecisionForCourage();
    void MakeDecisionForRage();
    void MakeDecisionForTrenches();

    // ---- Readings ---------------------------------------------------------------------------------------

    void InitForDecision();
    // The commander's foremost counted unit with health (smallest x; EndPoint x when none), or the
    // player's (largest x; 0 when none).
    float GetFrontUnitPosition(bool forEnemy) const;
    // The largest x of the player's drag-and-drop items on the field that are no vehicles and have
    // health; 0 when none.
    float GetFrontDragAndDropUnitPosition() const;
    float GetStrengthNeeded();
    // The strength of a side's counted units in reach (all with range -1; a player unit at x >= from -
    // range, a commander unit at x <= from + range). For the player's side it also sets opponentCenter,
    // opponentRange and opponentSpeed (-999, 0, 0 with nobody in reach).
    float GetStrengthInRange(bool forEnemy, float from, float range);
    // The sum of the cruelness of all the player's items on the field.
    int GetTotalCruelness() const;
    // The strength of the commander's items on the field that stand in that trench.
    float GetUnitStrengthOnTrenchEnemy(int trenchIndex) const;

    // ---- Item choice ------------------------------------------------------------------------------------

    // DEFENCE / DANGER: the most expensive enabled courage item within the budget; ATTACK: the one with
    // the highest healthPoints x (budget / cost); the first wins ties; null when none qualifies.
    std::shared_ptr<Data::SceneItemData> GetAvailableCourageItemByCost(int cost) const;
    // The most expensive enabled rage item within the budget (the first wins ties).
    std::shared_ptr<Data::SceneItemData> GetAvailableRageItemByCost(int cost) const;
    // Not cooling down after its last drop (prepareTime) and not at its maximum count on the field.
    bool IsEnableUnit(int itemId) const;
    bool IsMaxCountReachedEnemy(int unitId) const;
    // The catalogue's maximum count of that item; 999 when it sets none.
    int GetUnitMaxCount(int unitId) const;
    // Courage produced in `time` seconds: ceil(time / productionTime) when time > 0, else 0.
    int ConvertTimeToCost(float time) const;

    // ---- Dropping ---------------------------------------------------------------------------------------

    // Pays from the commander's wallet and drops the item; false for null or when it cannot pay. A
    // drag-and-drop item whose point lies out of its reach is paid and not dropped (true).
    bool DropUnit(const std::shared_ptr<Data::SceneItemData>& itemData);
    float GetDragAndDropItemPosition(int unitId);
    // The catalogue's enemy items whose unlock rank the player has reached, in catalogue order.
    std::vector<int> GetUnlockedNPCUnits() const;

    // ---- Queries nothing in the battle calls --------------------------------------------------------------

    bool UseCost(int costType, int cost);
    bool IsCostAvailable(int costType, int cost) const;
    void WaitForCost(int cost) { waitCostCourage = cost; }
    float GetAvailableWaitTime() const;
    bool IsSatisfyingItemRange(engine::Vector3 position, const Data::SceneItemData& itemData) const;

    // The decisions' timers run (for tests and the tutorials).
    bool IsRunning() const;

private:
    // The side's counted units (see the header comment).
    std::vector<SceneItemBaseCtrl*> CountedUnits(bool forEnemy) const;
    void CancelTimers();
};
