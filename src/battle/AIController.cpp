/*
 * Plays the enemy's side of a mission by earning two kinds of points and spending them on units.
 * OnMissionLoaded starts four repeating timers: one refills courage, two decide what to buy with
 * courage and with rage, and one opens trenches. The courage and rage decisions first call
 * InitForDecision, which reads both sides' units and stores the fronts, the missing strength and
 * the state. The item choice, the drop position and the trench timer then work from those stored
 * values. Kills of the player's units bring in more points through OnUnitKilled. The enemy holds
 * the high-x end of the lane and advances towards lower x.
 */
#include "battle/AIController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"
#include "store/LocalStore.hpp"
#include "ui/TutorialController.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "units/SceneItemBaseCtrl.hpp"

using engine::Debug;

namespace {

// The first two are resource ids that also serve as cost types, so an item's costType is compared
// with them directly. The others are item ids that get special treatment when an item is chosen or
// placed.
constexpr int kCourage = 151;
constexpr int kRage = 152;
constexpr int kCounterMeasure = 60;
constexpr int kGas = 66;
constexpr int kItem250 = 250;
constexpr int kGrenade = 195;
// Must list every action that Awake registers and OnMissionLoaded repeats. A name left out here
// would survive CancelTimers and keep running after the mission is unloaded.
constexpr const char* kTimers[] = {"_RefillMoney", "MakeDecisionForCourage", "MakeDecisionForRage",
                                   "MakeDecisionForTrenches"};

std::shared_ptr<Data::ResourceItemData> Resource(int id) {
    return Items::instance ? Items::instance->GetResourceItem(id) : nullptr;
}

std::shared_ptr<Data::SceneItemData> Record(int id) {
    return Items::instance ? Items::instance->GetSceneItemById(id) : nullptr;
}

// The pools also hold items that are inactive or about to be unloaded; every reading of the field
// filters them out with this test.
bool OnField(const SceneItemBaseCtrl* item) {
    return item != nullptr && item->gameObject().activeInHierarchy() && !item->waitingToUnload;
}

float X(const SceneItemBaseCtrl& item) {
    return item.currentPositionX();
}

// Null when the scene, its stage or the stage's waypoints are missing, so callers test only the
// result.
const WaypointsHelperCtrl* Lane(const SceneController* scene) {
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    return stage ? stage->WaypointsHelper.get() : nullptr;
}

// Gives the origin when there is no lane or no such point, so the readings go on with x = 0.
engine::Vector3 LanePoint(bool end) {
    const WaypointsHelperCtrl* lane = Lane(SceneController::Current());
    const engine::GameObject* point = lane ? (end ? lane->EndPoint.get() : lane->StartPoint.get()) : nullptr;
    return point ? point->transform().position() : engine::Vector3{};
}

// A unit's strength is its price, not its health: an item that costs 25 counts as 25, and one
// without a record counts as 0.
float Strength(const SceneItemBaseCtrl& item) {
    return item.itemData ? static_cast<float>(item.itemData->cost.cost) : 0.0f;
}

const std::vector<engine::Ref<SceneItemBaseCtrl>>* Pool(bool forEnemy) {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr) return nullptr;
    return forEnemy ? &scene->enemyUnitsPooler.pooledItems : &scene->userUnitsPooler.pooledItems;
}

}  // namespace

// Makes the timer actions known by name but starts none of them; the commander stays idle until
// OnMissionLoaded.
void AIController::Awake() {
    instance = this;
    RegisterAction("_RefillMoney", [this] { _RefillMoney(); });
    RegisterAction("MakeDecisionForCourage", [this] { MakeDecisionForCourage(); });
    RegisterAction("MakeDecisionForRage", [this] { MakeDecisionForRage(); });
    RegisterAction("MakeDecisionForTrenches", [this] { MakeDecisionForTrenches(); });
}

void AIController::OnDestroy() {
    // Clears the shared reference only while it still points here, so destroying an older
    // commander does not detach a newer one.
    if (instance.get() == this) instance.reset();
}

// ---- Life -------------------------------------------------------------------------------------------------

void AIController::OnMissionLoaded(bool includesInTutorial) {
    // Each of these checks returns before CancelTimers, so a refused start leaves timers that are
    // already running untouched.
    if (!Config::newAISystem || Config::noEnemyMode) return;
    const TutorialController* tutorial = TutorialController::instance.get();
    // A running tutorial keeps the commander out unless the caller states that it is part of that
    // tutorial. The single-mission tutorial below blocks it regardless of that argument.
    if (tutorial && tutorial->isTutorialPlaying && !includesInTutorial) return;
    const TutorialSingleMissionController* single = TutorialSingleMissionController::instance.get();
    if (Config::singleMissionTutorial && single && single->isTutorialPlaying) return;
    const WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get();
    // The wave-graph player and the commander are alternatives: while a graph is playing, the
    // commander does not start.
    if (waves && waves->_isPlaying) return;

    // A second start (the tutorials start the commander again) replaces the running timers.
    CancelTimers();

    const auto courage = Resource(kCourage);
    rewardedCouragePoints = 0;
    // Ten points on top of the resource's initial count: an initialCount of 20 starts the mission
    // with 30.
    currentCouragePoints = (courage ? courage->initialCount : 0) + 10;
    currentRagePoints = 6;
    // Drop times from an earlier mission would otherwise keep units waiting for their prepareTime
    // at the start of this one.
    droppedCourageUnits.clear();
    droppedRageUnits.clear();

    const SceneController* scene = SceneController::Current();
    const int m = scene ? scene->currentMission : 0;
    float factor = 1;
    Debug::Log("remoteConfigDifficultyFactor: " + std::to_string(factor));
    if (scene && scene->currentMissionType == Data::MissionType::CAMPAIGN && LocalStore::instance &&
        LocalStore::instance->GetCurrentCampaignDefeatCount() >= 2)
        Debug::Log("now easy");
    // The factor stretches the refill interval, so a larger value means slower courage. With a
    // productionTime of 2 s, mission 3 refills every 5 s.
    if (m == 3) factor = 2.5f;

    const bool slowMissions = m >= 11 && m <= 19;
    const float productionTime = courage ? courage->productionTime : 0.0f;
    // In missions 11 to 19 the interval is half as long again, so 2 s becomes 3 s. Mission 3 lies
    // outside that range, so the two stretches never combine.
    const float refill = productionTime * (slowMissions ? 1.5f : 1.0f) * factor;
    // A repeat interval must be positive. Without one only the refill is left out; the decisions
    // still run on the starting points and on what kills bring in.
    if (refill > 0) {
        InvokeRepeating("_RefillMoney", 0, refill);
    } else {
        Debug::LogError(
            "AIController: courage has no positive production time; the commander's courage is "
            "not refilled");
    }
    // The first courage decision comes at 2 s and the first trench check at 4 s, so the trench
    // check finds a state and a strength reading already stored.
    InvokeRepeating("MakeDecisionForCourage", 2, 2);
    InvokeRepeating("MakeDecisionForRage", 8, slowMissions ? 12.0f : 8.0f);
    InvokeRepeating("MakeDecisionForTrenches", 4, 4);

    // Taken once per start: a rank gained during the mission widens the choice only from the next
    // start on.
    npcUnitList = GetUnlockedNPCUnits();
    sameCourageUnitCounter = 0;
    sameRageUnitCounter = 0;
}

void AIController::UnloadMission() {
    if (Config::newAISystem) CancelTimers();
}

void AIController::CancelTimers() {
    for (const char* name : kTimers)
        CancelInvoke(name);
}

bool AIController::IsRunning() const {
    // Judged by the courage decision because a successful start always sets that timer, while the
    // refill timer depends on a positive production time.
    return IsInvoking("MakeDecisionForCourage");
}

// ---- Economy ----------------------------------------------------------------------------------------------

void AIController::_RefillMoney() {
    const auto courage = Resource(kCourage);
    if (!courage) return;
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp requires.
    // Points gained elsewhere may exceed the maximum; the next refill brings them back to it.
    currentCouragePoints =
        std::clamp(currentCouragePoints + courage->productionRate, 0, std::max(courage->max, 0));
}

// Only losses on the player's side pay. The resources and their counts are parallel lists, so the
// loop stops at the end of the shorter one and skips empty entries.
void AIController::OnUnitKilled(SceneItemBaseCtrl& unit) {
    if (unit.isEnemy || !unit.itemData) return;
    const Data::SceneItemData& record = *unit.itemData;
    for (std::size_t i = 0; i < record.gainResources.size() && i < record.gainResourceCounts.size(); ++i) {
        const auto& resource = record.gainResources[i];
        if (!resource) continue;
        if (resource->itemId == kCourage) _GainCouragePointsFromUnit(record.gainResourceCounts[i]);
        if (resource->itemId == kRage) _GainRagePointsFromUnit(record.gainResourceCounts[i]);
    }
}

// Courage from kills is saved up and paid in one sum. With a limit of 20 and three kills worth 8
// each, 8 and 16 wait, then 24 is paid in full and the saving restarts at 0. Without a catalogue
// the limit is 0 and each kill pays at once.
void AIController::_GainCouragePointsFromUnit(int count) {
    rewardedCouragePoints += count;
    const int threshold = Items::instance ? Items::instance->moneyBonusThresholdLimit : 0;
    if (rewardedCouragePoints >= threshold) {
        currentCouragePoints += rewardedCouragePoints;
        rewardedCouragePoints = 0;
    }
}

// Rage is credited at once and capped at the resource's maximum. If that record is missing the cap
// is 0, which leaves no rage.
void AIController::_GainRagePointsFromUnit(int count) {
    const auto rage = Resource(kRage);
    const int max = rage ? std::max(rage->max, 0) : 0;
    currentRagePoints = std::clamp(currentRagePoints + count, 0, max);
}

// ---- Readings ---------------------------------------------------------------------------------------------

std::vector<SceneItemBaseCtrl*> AIController::CountedUnits(bool forEnemy) const {
    std::vector<SceneItemBaseCtrl*> out;
    if (const auto* pool = Pool(forEnemy))
        for (const auto& ref : *pool) {
            SceneItemBaseCtrl* item = ref.get();
            if (!OnField(item) || !item->itemData) continue;
            // Placed items and vehicles are left out, so they shift neither a side's front nor its
            // strength and averages.
            if (item->itemData->dragAndDrop || item->itemData->isVehicle) continue;
            out.push_back(item);
        }
    return out;
}

// The front is the unit furthest towards the other side: the lowest x for the enemy, the highest
// for the player. With nobody on the field the enemy's front is its own end of the lane and the
// player's is 0.
float AIController::GetFrontUnitPosition(bool forEnemy) const {
    bool found = false;
    float front = 0;
    for (const SceneItemBaseCtrl* item : CountedUnits(forEnemy)) {
        if (item->itemData->healthPoints < 1) continue;
        const float x = X(*item);
        if (!found || (forEnemy ? x < front : x > front)) front = x;
        found = true;
    }
    if (found) return front;
    return forEnemy ? LanePoint(true).x : 0.0f;
}

// Looks only at what CountedUnits leaves out, the player's placed items, vehicles excepted. With
// none on the field it returns 0, which the courage decision reads as far away as long as the lane
// ends beyond x = 3.
float AIController::GetFrontDragAndDropUnitPosition() const {
    float front = 0;
    bool found = false;
    if (const auto* pool = Pool(false))
        for (const auto& ref : *pool) {
            const SceneItemBaseCtrl* item = ref.get();
            if (!OnField(item) || !item->itemData) continue;
            const Data::SceneItemData& record = *item->itemData;
            if (!record.dragAndDrop || record.isVehicle || record.healthPoints < 1) continue;
            if (!found || X(*item) > front) front = X(*item);
            found = true;
        }
    return front;
}

// The range has one open side. Measured from 30 with a range of 10, the player's units count from
// x = 20 upwards and the enemy's up to x = 40; a range of -1 counts them all. A call for the
// player's side also rewrites opponentCenter, opponentRange and opponentSpeed, which the decisions
// and the drop position use afterwards.
float AIController::GetStrengthInRange(bool forEnemy, float from, float range) {
    float strength = 0;
    float xs = 0;
    float ranges = 0;
    float speeds = 0;
    int n = 0;
    for (const SceneItemBaseCtrl* item : CountedUnits(forEnemy)) {
        const float x = X(*item);
        if (range != -1.0f && (forEnemy ? x > from + range : x < from - range)) continue;
        strength += Strength(*item);
        xs += x;
        ranges += item->itemData->attackRange;
        speeds += item->itemData->speed;
        ++n;
    }
    if (!forEnemy) {
        // With no unit counted, the centre is set to -999 as a mark and the speed to 0, which
        // callers test before dividing by it.
        opponentCenter = n > 0 ? xs / static_cast<float>(n) : -999.0f;
        opponentRange = n > 0 ? ranges / static_cast<float>(n) : 0.0f;
        opponentSpeed = n > 0 ? speeds / static_cast<float>(n) : 0.0f;
    }
    return strength;
}

// Positive when the player is stronger near the enemy's front: 120 against 80 gives 40. It
// measures from ourFrontUnitPosition, so that must be up to date before the call.
float AIController::GetStrengthNeeded() {
    const float d = optimalDecisionDistance;
    const float theirs = GetStrengthInRange(false, ourFrontUnitPosition, d);
    return theirs - GetStrengthInRange(true, ourFrontUnitPosition - 0.1f, d);
}

void AIController::InitForDecision() {
    // The fronts come first because the strength reading below is taken around the enemy's front.
    ourFrontUnitPosition = GetFrontUnitPosition(true);
    opponentFrontUnitPosition = GetFrontUnitPosition(false);
    neededStrength = GetStrengthNeeded();

    const float start = LanePoint(false).x;
    const float end = LanePoint(true).x;
    const float mid = start + (end - start) * 0.5f;
    // On a lane from 0 to 40 with a decision distance of 10, a player's front up to 20 means
    // ATTACK, beyond 35 DANGER, and between them DEFENCE. The middle is tested first, so ATTACK
    // wins on a lane short enough for the zones to overlap.
    if (opponentFrontUnitPosition <= mid) {
        currentState = State::ATTACK;
    } else if (opponentFrontUnitPosition > end - 0.5f * optimalDecisionDistance) {
        currentState = State::DANGER;
    } else {
        currentState = State::DEFENCE;
    }
    const SceneController* scene = SceneController::Current();
    // Boss missions override the position: the commander attacks however far the player has come.
    if (scene && scene->currentMissionType == Data::MissionType::BOSSES) currentState = State::ATTACK;
}

// Sums over everything the player has on the field, including the placed items and vehicles that
// the strength readings ignore.
int AIController::GetTotalCruelness() const {
    int total = 0;
    if (const auto* pool = Pool(false))
        for (const auto& ref : *pool)
            if (const SceneItemBaseCtrl* item = ref.get(); OnField(item)) total += item->cruelness;
    return total;
}

float AIController::GetUnitStrengthOnTrenchEnemy(int trenchIndex) const {
    float strength = 0;
    if (const auto* pool = Pool(true))
        for (const auto& ref : *pool) {
            const SceneItemBaseCtrl* item = ref.get();
            if (!OnField(item) || !item->isInTrench || item->currentTrenchIndex != trenchIndex) continue;
            strength += Strength(*item);
        }
    return strength;
}

// ---- Item choice ------------------------------------------------------------------------------------------

bool AIController::IsEnableUnit(int itemId) const {
    // A kind bought with courage becomes available again once its prepareTime has passed since its
    // last drop. Dropped at 46 with a prepareTime of 6, it is refused at 50 and allowed from 52,
    // provided its count is below the limit.
    const auto dropped = droppedCourageUnits.find(itemId);
    if (dropped != droppedCourageUnits.end()) {
        const auto record = Record(itemId);
        const float prepare = record ? record->prepareTime : 0.0f;
        if (engine::Time::time() - dropped->second < prepare) return false;
    }
    return !IsMaxCountReachedEnemy(itemId);
}

bool AIController::IsMaxCountReachedEnemy(int unitId) const {
    const SceneController* scene = SceneController::Current();
    const int count = scene ? scene->GetEnemyUnitCount(unitId) : 0;
    return count >= GetUnitMaxCount(unitId);
}

int AIController::GetUnitMaxCount(int unitId) const {
    // A unit without an entry, or a missing catalogue, gets 999 as its limit.
    return Items::instance ? Items::instance->maxCounts.Get(unitId, 999) : 999;
}

// The cost is a budget and may exceed the current points, since the courage decision also asks
// what it could afford after waiting. Null means that no unlocked item qualifies.
std::shared_ptr<Data::SceneItemData> AIController::GetAvailableCourageItemByCost(int cost) const {
    std::shared_ptr<Data::SceneItemData> best;
    long long bestScore = 0;
    const bool attack = currentState == State::ATTACK;
    for (int id : npcUnitList) {
        const auto record = Record(id);
        if (!record || record->cost.costType != kCourage || !IsEnableUnit(id)) continue;
        const int price = record->cost.cost;
        if (attack) {
            // The integer division gives how many copies the budget buys, so the score is the
            // total health for the money. With 50 points, a price of 20 and health 100 score 200
            // and beat a price of 50 with health 180. An item that is too dear scores 0 and is
            // never picked. The wider type keeps the product from overflowing.
            const long long score =
                price > 0 ? static_cast<long long>(record->healthPoints) * (cost / price) : 0;
            if (score > bestScore) {
                bestScore = score;
                best = record;
            }
        } else if (price <= cost && (!best || price > best->cost.cost)) {
            // Outside ATTACK the most expensive affordable item wins; at equal prices the earlier
            // one in the list stays.
            best = record;
        }
    }
    return best;
}

std::shared_ptr<Data::SceneItemData> AIController::GetAvailableRageItemByCost(int cost) const {
    std::shared_ptr<Data::SceneItemData> best;
    for (int id : npcUnitList) {
        const auto record = Record(id);
        if (!record || record->cost.costType != kRage || !IsEnableUnit(id)) continue;
        if (record->cost.cost <= cost && (!best || record->cost.cost > best->cost.cost)) best = record;
    }
    return best;
}

// Turns a waiting time into the points expected by its end, one for each production period begun:
// 7 s at 2 s a period is 3.5, rounded up to 4.
int AIController::ConvertTimeToCost(float time) const {
    const auto courage = Resource(kCourage);
    const float production = courage ? courage->productionTime : 0.0f;
    if (time <= 0 || production <= 0) return 0;
    return static_cast<int>(std::ceil(time / production));
}

// ---- Decisions --------------------------------------------------------------------------------------------

void AIController::MakeDecisionForCourage() {
    SceneController* scene = SceneController::Current();
    if (scene == nullptr || scene->warEnded) return;

    // A bonus for facing a harsh opponent, limited to 0 to 4 points per decision: a total of 47
    // gives 3, and anything from 60 up gives 4.
    currentCouragePoints += std::min(std::max(GetTotalCruelness(), 0), 60) / 15;
    // waitCostCourage is the amount being saved for, and -1 means no saving. Once the amount is
    // reached, saving ends and this turn may buy again.
    if (waitCostCourage <= currentCouragePoints) waitCostCourage = -1;

    InitForDecision();
    std::shared_ptr<Data::SceneItemData> item = GetAvailableCourageItemByCost(currentCouragePoints);

    // With the lane's end at 40, a placed item at x = 37 or beyond triggers this answer.
    if (scene->currentMissionType == Data::MissionType::CAMPAIGN && scene->currentMission >= 51 &&
        LanePoint(true).x - GetFrontDragAndDropUnitPosition() <= 3) {
        // The answer to a player's air drop close to the enemy's end; at its maximum count, the item
        // chosen before is dropped instead.
        if (!IsMaxCountReachedEnemy(kCounterMeasure))
            if (auto counter = Record(kCounterMeasure)) item = counter;
        waitCostCourage = -1;
        DropUnit(item);
        return;
    }
    // In DANGER the best affordable item goes out at once: no saving for a better one and no limit
    // on repeats.
    if (currentState == State::DANGER) {
        waitCostCourage = -1;
        DropUnit(item);
        return;
    }
    // The chosen item alone would not close the gap, so see whether waiting pays. The speed test
    // guards the division on the next line.
    if (item && neededStrength > static_cast<float>(item->cost.cost) && opponentSpeed != 0) {
        // Estimates how long the player's average unit needs to bring the enemy's front into
        // range, plus one second. With the front at 30, centre 10, range 4 and speed 2 that is 16
        // / 2 + 1 = 9 s.
        const float t = (ourFrontUnitPosition - opponentCenter - opponentRange) / opponentSpeed + 1;
        const int extra = ConvertTimeToCost(t);
        const auto better = GetAvailableCourageItemByCost(currentCouragePoints + extra);
        // Save up only if the larger budget leads to a different item; otherwise waiting would
        // gain nothing.
        if (better && better->itemId != item->itemId) waitCostCourage = currentCouragePoints + extra;
    }
    // The counter is 0 after the first drop of a kind, so 3 means four in a row. That kind then
    // sits out one turn, and the reset lets it be chosen again on the next. While saving, the
    // counter is left alone.
    if (item && sameCourageUnitCounter >= 3 && previousDroppedCourageUnit == item->itemId) {
        if (waitCostCourage == -1) sameCourageUnitCounter = 0;
        return;
    }
    if (waitCostCourage == -1) DropUnit(item);
}

void AIController::MakeDecisionForRage() {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || scene->warEnded) return;
    InitForDecision();
    // Rage is kept for when the player is clearly ahead. With the threshold at 10, a lead of 10
    // spends nothing, 15 spends only in DANGER, and 20 or more spends in the other states too.
    if (neededStrength <= optimalStrengthDifferenceForUseRageItems) return;
    const auto item = GetAvailableRageItemByCost(currentRagePoints);
    if (currentState == State::DANGER || !item) {
        DropUnit(item);
        return;
    }
    if (neededStrength < 2 * optimalStrengthDifferenceForUseRageItems) return;
    // Outside DANGER, a fifth drop in a row of the same rage item is held back.
    if (sameRageUnitCounter >= 3 && previousDroppedRageUnit == item->itemId) return;
    DropUnit(item);
}

void AIController::MakeDecisionForTrenches() {
    SceneController* scene = SceneController::Current();
    if (scene == nullptr || scene->warEnded) return;
    // Works from the state and strength left by the latest courage or rage decision, without a new
    // reading. Trenches are opened only in ATTACK and while the player's lead is 15 at most.
    if (currentState != State::ATTACK || neededStrength > 15) return;
    const WaypointsHelperCtrl* lane = Lane(scene);
    const int trenches = lane ? static_cast<int>(lane->Trenches.size()) : 0;
    // The units in a trench wait until their combined price reaches optimalTrenchStrength, so they
    // leave as a group.
    for (int i = 0; i < trenches; ++i)
        if (GetUnitStrengthOnTrenchEnemy(i) >= optimalTrenchStrength) scene->OpenTrenchEnemy(i);
}

// ---- Dropping ---------------------------------------------------------------------------------------------

bool AIController::DropUnit(const std::shared_ptr<Data::SceneItemData>& itemData) {
    // Pays first and places afterwards. The result tells whether the cost was taken, so false
    // means no item, too few points or an unknown cost type. Callers can pass a null choice
    // without testing it.
    if (!itemData) return false;
    const int id = itemData->itemId;
    const int type = itemData->cost.costType;
    const int price = itemData->cost.cost;
    if (type == kRage) {
        if (currentRagePoints < price) return false;
        currentRagePoints -= price;
        sameRageUnitCounter = id == previousDroppedRageUnit ? sameRageUnitCounter + 1 : 0;
        previousDroppedRageUnit = id;
        droppedRageUnits[id] = engine::Time::time();
    } else if (type == kCourage) {
        if (currentCouragePoints < price) return false;
        currentCouragePoints -= price;
        // Must run before the previous id is overwritten on the next line, since it compares the
        // new drop with the last one.
        sameCourageUnitCounter = id == previousDroppedCourageUnit ? sameCourageUnitCounter + 1 : 0;
        previousDroppedCourageUnit = id;
        droppedCourageUnits[id] = engine::Time::time();
    } else {
        return false;
    }

    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return true;
    if (itemData->dragAndDrop) {
        const float x = GetDragAndDropItemPosition(id);
        // Items tied to the front may land at most their radius ahead of it: with the front at 30
        // and a radius of 5, x = 25 is accepted and 24 is not.
        if (itemData->dragRangeFromFrontUnit && x < ourFrontUnitPosition - itemData->radius) return true;
        const engine::Vector3 start = LanePoint(false);
        scene->DropEnemy(id, {x, start.y, start.z});
        return true;
    }
    scene->DropEnemy(id);
    return true;
}

// Aims at the average position of the player's units from the latest reading, shifted for two of
// the items; a grenade goes for the player's foremost unit instead. Anything at or past the lane's
// end is pulled back to 0.2 before it.
float AIController::GetDragAndDropItemPosition(int unitId) {
    float x = opponentCenter;
    if (unitId == kGas) x -= 2.5f;
    if (unitId == kItem250) x += 4;
    if (unitId == kGrenade) x = GetFrontUnitPosition(false);
    const float end = LanePoint(true).x;
    if (x >= end) x = end - 0.2f;
    return x;
}

// Keeps the catalogue's order, which settles ties when an item is chosen. Without a progress store
// the rank counts as 0.
std::vector<int> AIController::GetUnlockedNPCUnits() const {
    std::vector<int> out;
    const Items* items = Items::instance;
    if (items == nullptr) return out;
    const int rank = LocalStore::instance ? LocalStore::instance->currentRank() : 0;
    for (int id : items->GetNPCList()) {
        const auto record = items->GetSceneItemById(id);
        if (record && record->npcUnlockRank <= rank) out.push_back(id);
    }
    return out;
}

// ---- Queries ----------------------------------------------------------------------------------------------

bool AIController::UseCost(int costType, int cost) {
    // Also refuses any cost type other than the two currencies, so below this line a type that is
    // not rage must be courage.
    if (!IsCostAvailable(costType, cost)) return false;
    (costType == kRage ? currentRagePoints : currentCouragePoints) -= cost;
    return true;
}

bool AIController::IsCostAvailable(int costType, int cost) const {
    if (costType == kRage) return currentRagePoints >= cost;
    if (costType == kCourage) return currentCouragePoints >= cost;
    return false;
}

// The same estimate the courage decision makes, based on the values stored by the latest reading.
float AIController::GetAvailableWaitTime() const {
    return (ourFrontUnitPosition - opponentCenter - opponentRange) / opponentSpeed + 1;
}

// The same rule DropUnit applies to placed items; an item not tied to the front is accepted
// anywhere.
bool AIController::IsSatisfyingItemRange(engine::Vector3 position,
                                         const Data::SceneItemData& itemData) const {
    return !(itemData.dragRangeFromFrontUnit && position.x < ourFrontUnitPosition - itemData.radius);
}
