/*
 * Runs a battlefield item through its lives: SetData fills a reusable object from its record and
 * level and prepares the helpers, and Update ends its shield and later clears it away. Damage
 * comes in through OnReceiveHit, which calls Kill when health runs out; Kill marks the death and
 * its time, and Unload follows from Update after a delay. Trench arrivals and guard positions take
 * the stage's state and start or stop the walk helper. Moves and the ends of entry and shield are
 * reported to the attack helper's search index, so x has to be changed through SetPosition.
 * Helpers may be missing and are tested before use.
 */
#include "units/SceneItemBaseCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/LevelRecords.hpp"
#include "data/MissionItemData.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "multiplayer/StageMultiplayerHelperCtrl.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/BossHealthComponentCtrl.hpp"
#include "ui/TutorialController.hpp"
#include "units/ItemIds.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/SceneItemSpecialHelperCtrl.hpp"
#include "units/SceneItemUICtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"
#include "units/SceneItemWaveGraphHelperCtrl.hpp"
#include "units/VisiblityDetectorCtrl.hpp"

using engine::GameObject;

namespace {

// Cuts towards zero, so 12.9 gives 12. NaN and infinity give 0, because casting them to int is
// undefined; a finite value must still fit an int.
int Truncated(float value) {
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

// Picks one name at random from a comma-separated list; an empty list gives an empty name.
std::string PickDeadSound(const std::string& list) {
    if (list.empty()) return {};
    std::vector<std::string> names;
    std::size_t start = 0;
    // The `<=` lets the loop take the empty piece after a trailing comma: "a," yields "a" and an
    // empty name, so either can be picked.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string name = list.substr(start, comma - start);
        // Names are trimmed, so "a, b" names "b" rather than a sound that does not exist.
        const auto first = name.find_first_not_of(" \t");
        const auto last = name.find_last_not_of(" \t");
        names.push_back(first == std::string::npos ? std::string() : name.substr(first, last - first + 1));
        start = comma + 1;
    }
    // The loop runs at least once for a list that is not empty, so there is a name to pick.
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace

// Fills only the references that are still empty, so the ones set by BuildTemplate are kept.
void SceneItemBaseCtrl::Awake() {
    if (!RenderHelper) RenderHelper = gameObject().GetComponent<SceneItemRenderHelperCtrl>();
    if (!WalkHelper) WalkHelper = gameObject().GetComponent<SceneItemWalkHelperCtrl>();
    if (!WaveGraphHelper) WaveGraphHelper = gameObject().GetComponent<SceneItemWaveGraphHelperCtrl>();
    if (!AttackHelper) AttackHelper = gameObject().GetComponent<SceneItemAttackHelperCtrl>();
    if (!SpecialHelper) SpecialHelper = gameObject().GetComponent<SceneItemSpecialHelperCtrl>();
    if (!UIHelper) UIHelper = gameObject().GetComponent<SceneItemUIHelperCtrl>();
}

// Reads isBoss, isEnemy and itemData, so SetData has to set those first. Bosses and the player's
// items take their level from the store, while other enemies grow with the player's wins.
int SceneItemBaseCtrl::_GetItemLevel() const {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return 0;
    if (isBoss) {
        const int bossId = UtilsProgress::GetBossItemFromUnit(itemId);
        return bossId == -1 ? 0 : store->GetBossLevel(bossId);
    }
    if (!isEnemy) return store->GetItemLevel(itemId);
    const int wins = store->GetWins(Data::LocationType::LOCATION_1);
    int best = -1;
    int level = 0;
    if (itemData == nullptr || Items::instance == nullptr) return level;
    // The upgrade with the highest win count already reached decides, whatever the order of the
    // list: with upgrades at 0, 10 and 30 wins and 12 wins in the store, the one at 10 counts.
    // `best` starts at -1 so that an upgrade at 0 wins qualifies.
    for (const auto& [levelId, neededWins] : itemData->npcUnitUpgrades) {
        if (neededWins <= best || neededWins > wins) continue;
        const auto record = Items::instance->GetUnitLevelItemById(levelId);
        // A level without a record leaves `best` alone, so an upgrade with a lower win count can
        // still be chosen.
        if (record == nullptr) continue;
        level = record->level;
        best = neededWins;
    }
    return level;
}

// Starts a new life on an object that may have had others. The order matters: identity and level
// come first, then the values worked out from them, then the position, and the helpers last, since
// they read the item.
void SceneItemBaseCtrl::SetData(int id, std::string_view instance, bool enemy, engine::Vector3 position) {
    SceneController* scene = SceneController::Current();
    // Listeners of an earlier life go first, so none of them hears this life's first move.
    OnItemKilledEvent.Clear();
    OnItemMovedEvent.Clear();
    // One listener a life for the effects of the latest shot (not one a shot).
    _attackFxs.clear();
    OnItemKilledEvent.Add([this] { _KillAttackEffects(); }, this);
    // A wait left from an earlier life would otherwise finish in this one; an old _Entry, for
    // example, would end the new entry too early.
    StopCoroutine(_entryCoroutine);
    StopAllCoroutines();

    // A name given by the caller wins; otherwise the scene supplies an unused one, and without a
    // scene the name stays empty.
    instanceId = !instance.empty() ? std::string(instance)
                 : scene           ? scene->GetUnusedInstanceId()
                                   : std::string();
    isDestroyed = false;
    randomParameter = engine::Random::Range(-1.0f, 1.0f);

    itemId = id;
    itemData = Items::instance ? Items::instance->GetSceneItemById(id) : nullptr;
    isEnemy = enemy;
    isBoss = UtilsProgress::GetBossItemFromUnit(id) != -1;
    itemLevel = _GetItemLevel();

    // Health and damage are kept as whole numbers, so a levelled health of 104.7 becomes 104; the
    // range keeps its fraction.
    healthPoints =
        Truncated(UtilsProgress::GetLevelItemValue(itemData, itemLevel, isBoss, Data::ItemStatType::HEALTH));
    fullHealthPoints = healthPoints;
    hitPoints =
        Truncated(UtilsProgress::GetLevelItemValue(itemData, itemLevel, isBoss, Data::ItemStatType::DAMAGE));
    attackRange = UtilsProgress::GetLevelItemValue(itemData, itemLevel, isBoss, Data::ItemStatType::RANGE);
    cruelness = 0;
    isInTrench = false;
    // No trench reached yet: the player's items start below index 0 and the enemy's far above it.
    currentTrenchIndex = enemy ? 999 : -1;

    // Per-life flags an earlier life may have left.
    guardPositionReached = false;
    killedTime = 0;
    leftVisibleOnScreen = rightVisibleOnScreen = isVisibleOnScreen = false;
    DeadStateParticleInstantiatePosition.reset();
    isMaskActivated = false;
    isTrenchOpenForMultiplayer = false;

    // Goes through SetPosition rather than the transform alone, so the search index learns of the
    // jump from the place of the last life.
    SetPosition(position);
    lastAimedTime = 0;
    waitingToUnload = false;

    // Without a record the object is left dead and inactive, so hits on it are ignored. Entry and
    // shield count as over, and the helpers' setup below is skipped.
    if (itemData == nullptr) {
        engine::Debug::LogError("SceneItemBaseCtrl: no scene item record for id " + std::to_string(id));
        isDestroyed = true;
        finishedEntry = true;
        initialShieldEnded = true;
        deadSound.clear();
        if (RenderHelper) RenderHelper->Unload();
        gameObject().SetActive(false);
        return;
    }

    // Set up before the entry starts, because _Entry changes the render state.
    if (SceneItemRenderHelperCtrl* render = RenderHelper.get()) {
        render->_parent = this;
        render->Init();
        if (id == ItemIds::SPY) render->Blink();
    }

    // -1 matches no trench, so the first guard assignment below is not refused as the same front.
    _targetGuardTrench = -1;
    if (SceneItemWalkHelperCtrl* walk = WalkHelper.get()) {
        walk->SetParent(this);
        // The object may have fought for the other side before, so the old listener has to go
        // before one for this side is added.
        walk->OnReachedTrench.Clear();
        if (enemy) {
            walk->OnReachedTrench.Add([this](int t) { OnEnemyUnitReachedTrench(t); }, this);
        } else {
            walk->OnReachedTrench.Add([this](int t) { OnUserUnitReachedTrench(t); }, this);
        }
        // Removed even when none is added again, because this life may belong to an item that
        // keeps no guard position.
        walk->OnReachedGuardPosition.RemoveOwner(this);
        // The spy keeps to no guard position: it walks to the point it was sent to.
        if (itemData->isWalkable && !itemData->runAndHit && id != ItemIds::SPY) {
            if (enemy) {
                AssignNewGuardDistanceEnemy();
            } else {
                AssignNewGuardDistance();
            }
            walk->OnReachedGuardPosition.Add([this] { OnUnitReachedGuardPosition(); }, this);
        }
    }

    if (SceneItemAttackHelperCtrl* attack = AttackHelper.get()) {
        attack->SetParent(this);
        attack->Init();
    }

    if (SceneItemWaveGraphHelperCtrl* waves = WaveGraphHelper.get()) waves->SetParent(this);
    if (SceneItemUIHelperCtrl* widgets = UIHelper.get()) widgets->SetParent(this);
    if (SceneItemSpecialHelperCtrl* special = SpecialHelper.get()) {
        special->Init();
        // Only an item with a special time gets a parent here; the null also clears one left by an
        // earlier life.
        special->_parent = itemData->specialItemTime > 0 ? this : nullptr;
    }

    // An entry time of 0 or less skips the entry and its ENTRY state altogether.
    finishedEntry = itemData->entryTime <= 0;
    if (!finishedEntry)
        _entryCoroutine = StartCoroutine(_Entry(itemData->entryTime), "SceneItemBaseCtrl.Entry");

    // Only the player's items begin with a shield. Placed at 20 with a shield time of 3, an item
    // becomes a possible target in the first update at or after 23.
    if (enemy) {
        initialShieldEnded = true;
    } else {
        initialShieldEnded = false;
        initialShieldDeactivationTime = engine::Time::time() + itemData->initialShieldTime;
    }

    deadSound = PickDeadSound(itemData->deadSound);
    SceneItemAttackHelperCtrl::_NoteChanged();  // a new possible target
}

// The item is no target until the wait is over. The flag is raised before the index is told, since
// the index takes in only items past their entry.
engine::Routine SceneItemBaseCtrl::_Entry(float time) {
    SetRenderState(Data::State::ENTRY);
    co_await engine::WaitForSeconds(time);
    finishedEntry = true;
    SceneItemAttackHelperCtrl::_NoteChanged();
}

void SceneItemBaseCtrl::SetPosition(engine::Vector3 position) {
    // Stored first, because _NoteMoved needs the new x. The listeners come last, so they find the
    // item and its transform in agreement.
    _currentPosition = position;
    SceneItemAttackHelperCtrl::_NoteMoved(*this);  // keeps the target search's index exact
    transform().SetPosition(position);
    OnItemMovedEvent.Invoke();
}

void SceneItemBaseCtrl::Update() {
    // An item whose record does not ask for `destroyAfterKill` stays on the field after its death.
    if (waitingToUnload && itemData && itemData->destroyAfterKill) {
        const bool vehicle = itemData->isVehicle;
        // Vehicles go without a delay; the gas cloud waits like the other items even if its record
        // calls it a vehicle.
        const float delay = (vehicle && itemId != ItemIds::GAS_CLOUD) ? 0.0f : kUnloadDelay;
        // Strictly greater, so even with a delay of 0 the item goes only once the clock has moved
        // past the moment of death.
        if (engine::Time::time() - killedTime > delay) {
            // The renderer's place, read before the renderer goes back to its pool.
            engine::GameObject* at = DeadStateParticleInstantiatePosition.get();
            const engine::Vector3 effectPosition = at ? at->transform().position() : engine::Vector3{};
            // Without the test for a known place, the effect would appear at the origin.
            const bool showEffect = at != nullptr && !vehicle && !ItemIds::SkipsDeathEffect(itemId);
            Unload();
            if (showEffect) {
                if (SceneController* scene = SceneController::Current())
                    scene->ShowParticle(kDeathEffect, effectPosition, 0, 5);
            }
            waitingToUnload = false;
            return;
        }
    }
    // The flag makes this happen once a life, so the index is not told again in every frame.
    if (!initialShieldEnded && engine::Time::time() >= initialShieldDeactivationTime) {
        initialShieldEnded = true;
        SceneItemAttackHelperCtrl::_NoteChanged();
    }
}

// Ends the life but leaves the object active, so its death can still be shown. A second call
// returns at once, which keeps a death from being counted twice.
void SceneItemBaseCtrl::Kill() {
    if (isDestroyed) return;
    healthPoints = 0;
    cruelness = 0;
    if (SceneItemWalkHelperCtrl* walk = WalkHelper.get()) walk->StopWalk();
    SetRenderState(Data::State::DESTROYED);
    isDestroyed = true;
    // Starts the delay after which Update unloads the item.
    killedTime = engine::Time::time();
    waitingToUnload = true;
    if (SceneItemUIHelperCtrl* widgets = UIHelper.get()) widgets->OnUnitKilled();
    // Comes last, so the scene and the listeners find the item already marked as dead, and a Kill
    // from one of them does nothing.
    OnUnitKilled();
}

void SceneItemBaseCtrl::OnUnitKilled() {
    SceneController* scene = SceneController::Current();
    // While no war is running, a death is not counted and neither the listeners nor the fade-out
    // are reached.
    if (scene == nullptr || !scene->warStarted) return;
    scene->OnUnitKilled(*this);
    if (!isEnemy) ++scene->deathCount;
    OnItemKilledEvent.Invoke();
    // In multiplayer both lists collect instance ids, but only deaths on the enemy side are sent
    // to the room.
    if (scene->isOnMultiplayerMode) {
        (isEnemy ? scene->killedUnits : scene->diedUnits).push_back(instanceId);
        if (isEnemy)
            if (StageMultiplayerHelperCtrl* versus = StageMultiplayerHelperCtrl::Current())
                versus->EmitRoomActionForUnitEvents(instanceId, "unitKilled", JsonValue());
    }
    // In a boss mission the death of a boss wins at once, whatever else is still on the field.
    if (scene->currentMissionType == Data::MissionType::BOSSES && isBoss) scene->Victory();
    if (RenderHelper) RenderHelper->FadeOut(2);
}

// Puts the object away without marking it dead or telling the scene, so a call without Kill, such
// as the one at the end of the grenade's fuse, counts no death by itself. SetData makes the object
// usable again.
void SceneItemBaseCtrl::Unload() {
    if (SceneItemWalkHelperCtrl* walk = WalkHelper.get()) walk->Unload();
    if (SceneItemWaveGraphHelperCtrl* waves = WaveGraphHelper.get()) waves->Unload();
    if (SceneItemAttackHelperCtrl* attack = AttackHelper.get()) attack->Unload();
    if (SceneItemUIHelperCtrl* widgets = UIHelper.get()) widgets->Unload();
    if (SceneItemSpecialHelperCtrl* special = SpecialHelper.get()) special->Unload();
    gameObject().SetActive(false);
    if (RenderHelper) RenderHelper->Unload();
}

// ---- Trenches and guard positions -------------------------------------------------------------------------

namespace {

// Null when no scene or stage is there, which the trench code below takes as nothing to do.
StageItemBaseCtrl* RunningStage() {
    SceneController* scene = SceneController::Current();
    return scene ? scene->stage.get() : nullptr;
}

WaypointsHelperCtrl* RunningLane() {
    StageItemBaseCtrl* stage = RunningStage();
    return stage ? stage->WaypointsHelper.get() : nullptr;
}

}  // namespace

void SceneItemBaseCtrl::OnUserUnitReachedTrench(int trenchIndex) {
    isInTrench = true;
    currentTrenchIndex = trenchIndex;
    if (SceneItemWalkHelperCtrl* walk = WalkHelper.get()) {
        // A `runAndHit` unit stops in the trench; other units walk on towards their guard
        // position.
        if (itemData && itemData->runAndHit) {
            walk->StopWalk();
        } else {
            walk->StartWalk();
        }
    }
    // Told last, when the unit's flag and trench index already hold the new values.
    if (StageItemBaseCtrl* stage = RunningStage()) stage->OnUserUnitReachedTrench(*this);
}

// Unlike the player's units, an enemy always stops here and needs something to send it on. Under
// the timed commander that is the wait started below.
void SceneItemBaseCtrl::OnEnemyUnitReachedTrench(int trenchIndex) {
    isInTrench = true;
    currentTrenchIndex = trenchIndex;
    if (SceneItemWalkHelperCtrl* walk = WalkHelper.get()) walk->StopWalk();
    if (StageItemBaseCtrl* stage = RunningStage()) stage->OnEnemyUnitReachedTrench(*this);
    const TutorialController* tutorials = TutorialController::instance.get();
    if ((tutorials && tutorials->isTutorialPlaying) || Config::newAISystem) return;
    // The timed commander's rules.
    const StageItemBaseCtrl* stage = RunningStage();
    const auto* mission = stage ? stage->missionData.get() : nullptr;
    // Without a mission both limits are 0, so the unit leaves after no wait. The upper limit is
    // never below the lower one: a minimum of 5 and a maximum of 3 give exactly 5.
    const float low = mission ? mission->waitTimeMin : 0.0f;
    const float high = mission ? std::max(mission->waitTimeMin, mission->waitTimeMax) : 0.0f;
    if (gameObject().activeInHierarchy())
        StartCoroutine(_LeaveTrench(engine::Random::Range(low, high)), "SceneItemBaseCtrl.LeaveTrench");
    // Under these rules a boss that gets as far as a trench loses the player the battle.
    if (isBoss) {
        if (SceneController* scene = SceneController::Current()) scene->Defeated();
    }
}

engine::Routine SceneItemBaseCtrl::_LeaveTrench(float wait) {
    co_await engine::WaitForSeconds(wait);
    // Tested after the wait, since the unit may have died meanwhile. A unit that attacks from the
    // trench stays in it.
    if (!isDestroyed && itemData && !itemData->inTrenchAttack) OpenCurrentTrenchAndTriggerWalk();
}

void SceneItemBaseCtrl::OpenCurrentTrenchAndTriggerWalk() {
    const StageItemBaseCtrl* stage = RunningStage();
    if (stage == nullptr) return;
    // The unit leaves only while the trench holds more units than stationary ones: with 2
    // stationary out of 3 it goes, with 3 out of 3 it stays.
    if (stage->GetStationaryUnitsCount(currentTrenchIndex) < stage->GetUnitsCountEnemy(currentTrenchIndex))
        OpenTrench();
}

// Sends off this unit only. currentTrenchIndex keeps the trench just left until the next one is
// reached.
void SceneItemBaseCtrl::OpenTrench() {
    if (isDestroyed) return;
    engine::Debug::Log("OpenTrench");
    isInTrench = false;
    if (SceneItemWalkHelperCtrl* walk = WalkHelper.get()) walk->StartWalk();
}

void SceneItemBaseCtrl::OnUnitReachedGuardPosition() {
    if (SceneItemWalkHelperCtrl* walk = WalkHelper.get()) walk->StopWalk();
    guardPositionReached = true;
    // An `inTrenchAttack` unit fires only from inside a trench, so its guard position has to count
    // as one or it would stand there without firing.
    if (itemData && itemData->inTrenchAttack) isInTrench = true;
}

// Moves the guard position to the player's foremost trench and returns true only if it has
// changed, so OnOccuppiedNewTrench sends off just the units that have somewhere to go.
bool SceneItemBaseCtrl::AssignNewGuardDistance() {
    const StageItemBaseCtrl* stage = RunningStage();
    const WaypointsHelperCtrl* lane = RunningLane();
    SceneItemWalkHelperCtrl* walk = WalkHelper.get();
    if (stage == nullptr || lane == nullptr || walk == nullptr || lane->TrenchCount() == 0 || !itemData)
        return false;
    // -1 means that no trench is held, and the first one is used instead. The upper limit keeps
    // the index inside the lane.
    const int front =
        stage->occuppiedTrench == -1 ? 0 : std::min(stage->occuppiedTrench, lane->TrenchCount() - 1);
    // The unit stands short of the trench: at trench x 12 with a guard distance of 2 it waits at
    // 10.
    const float x = lane->TrenchPosition(front).x - itemData->guardDistance;
    // A unit already assigned to this front is left alone, so one that has arrived is not sent off
    // again.
    if (front == _targetGuardTrench) return false;
    // Guard positions of the player's units only move towards +x; if the new one lies farther
    // back, the unit keeps its old position.
    if (walk->guardPositionX < x) {
        walk->guardPositionX = x;
        _targetGuardTrench = front;
        // The unit has to reach the new place before it may fire again.
        guardPositionReached = false;
        return true;
    }
    return false;
}

// The mirror of AssignNewGuardDistance: the unit waits on the +x side of its trench, and its guard
// position only moves towards smaller x.
bool SceneItemBaseCtrl::AssignNewGuardDistanceEnemy() {
    const StageItemBaseCtrl* stage = RunningStage();
    const WaypointsHelperCtrl* lane = RunningLane();
    SceneItemWalkHelperCtrl* walk = WalkHelper.get();
    if (stage == nullptr || lane == nullptr || walk == nullptr || lane->TrenchCount() == 0 || !itemData)
        return false;
    // Limited at both ends, so a negative index, too, becomes the first trench.
    const int front = std::max(0, std::min(stage->occuppiedTrenchEnemy, lane->TrenchCount() - 1));
    const float x = lane->TrenchPosition(front).x + itemData->guardDistance;
    if (front == _targetGuardTrench) return false;
    if (walk->guardPositionX > x) {
        walk->guardPositionX = x;
        _targetGuardTrench = front;
        guardPositionReached = false;
        return true;
    }
    return false;
}

// Units that do not walk, and those that run and hit, keep no guard position, so a new front
// changes nothing for them.
void SceneItemBaseCtrl::OnOccuppiedNewTrench() {
    if (isDestroyed || !itemData || !itemData->isWalkable || itemData->runAndHit) return;
    if (AssignNewGuardDistance() && WalkHelper) WalkHelper->StartWalk();
}

void SceneItemBaseCtrl::OnOccuppiedNewTrenchEnemy() {
    if (isDestroyed || !itemData || !itemData->isWalkable || itemData->runAndHit) return;
    if (AssignNewGuardDistanceEnemy() && WalkHelper) WalkHelper->StartWalk();
}

// The flag is what protects against gas, in OnReceiveHit; the renderer only shows the mask.
void SceneItemBaseCtrl::ActivateMask(bool isTrue) {
    isMaskActivated = isTrue;
    if (RenderHelper) RenderHelper->WearMask(isTrue);
}

void SceneItemBaseCtrl::SetRenderState(Data::State state) {
    if (RenderHelper) RenderHelper->SetState(state);
}

// An item without a renderer reports IDLE.
Data::State SceneItemBaseCtrl::GetRenderState() const {
    return RenderHelper ? RenderHelper->GetCurrentState() : Data::State::IDLE;
}

// Builds the object with its helpers already linked, so the lookups in Awake find nothing left to
// do.
void SceneItemBaseCtrl::BuildTemplate(GameObject& root) {
    auto& item = root.AddComponent<SceneItemBaseCtrl>();
    auto& render = root.AddComponent<SceneItemRenderHelperCtrl>();
    GameObject& container = GameObject::Create("RenderContainer", &root);
    render.RenderContainer = &container;
    item.RenderHelper = &render;
    item.WalkHelper = &root.AddComponent<SceneItemWalkHelperCtrl>();
    item.WaveGraphHelper = &root.AddComponent<SceneItemWaveGraphHelperCtrl>();
    item.AttackHelper = &root.AddComponent<SceneItemAttackHelperCtrl>();
    item.SpecialHelper = &root.AddComponent<SceneItemSpecialHelperCtrl>();
    // The widgets ride in the render container, so they keep to the unit's place on the lane.
    auto& widgets = root.AddComponent<SceneItemUIHelperCtrl>();
    widgets.UIContainer = &GameObject::Create("UIContainer", &container);
    item.UIHelper = &widgets;
    // The two edges that tell whether the item is on screen, outside the container they switch.
    for (const bool left : {true, false}) {
        GameObject& edge =
            GameObject::Create(left ? "VisiblityDetectorLeft" : "VisiblityDetectorRight", &root);
        // The edges sit 0.3 to either side of the item's middle, so its left and right ends can be
        // on screen independently of each other.
        edge.transform().SetLocalPosition({left ? -0.3f : 0.3f, 0, 0});
        auto& detector = edge.AddComponent<VisiblityDetectorCtrl>();
        detector.parent = &item;
        detector.isLeft = left;
    }
}

// ---- Hits and damage --------------------------------------------------------------------------------------

namespace {

constexpr int kGasAttacker = 66;
constexpr int kEnemyBase = 706;

// True only for a multiplayer battle in NPC mode. Such a battle deals damage to the player's units
// here, unlike a match between two players.
bool AgainstSimulatedOpponent(const SceneController& scene) {
    return scene.isOnMultiplayerMode && MultiplayerController::CurrentMode() == Data::MultiplayerMode::NPC;
}

}  // namespace

void SceneItemBaseCtrl::OnReceiveHit(SceneItemBaseCtrl& attacker) {
    // Refused before anything is counted, so a masked unit adds nothing to the attacker's
    // `cruelness`. An item without a record counts as immune to gas.
    if (attacker.itemId == kGasAttacker && (isMaskActivated || !itemData || !itemData->isAttackableByGas))
        return;
    float damage = static_cast<float>(attacker.hitPoints);
    const SceneController* scene = SceneController::Current();
    if (attacker.isEnemy && scene && AgainstSimulatedOpponent(*scene)) damage *= 1.5f;
    // Splash damage goes round a shield, so it is not reduced below.
    const bool splashAttacker = attacker.itemData && attacker.itemData->splashAttackRadius != 0;
    if (itemData && itemData->hasShield && !splashAttacker) {
        // A shield lets a fifth through but at least 1: 20 becomes 4, while 3 would become 0.6 and
        // is raised to 1, which the later truncation would otherwise cut to 0.
        damage *= 0.2f;
        if (damage <= 1) damage = 1;
    }
    // Counted before the damage stage, so also for a hit that is then refused there.
    attacker.cruelness += 4;
    OnReceiveHit(damage);
}

// The common end of direct hits and area damage. The boosters are applied here, so they count for
// both.
void SceneItemBaseCtrl::OnReceiveHit(float hitpoints) {
    if (isDestroyed) return;
    SceneController* scene = SceneController::Current();
    if (scene) {
        // In a match between two players, the player's own units take no damage on this path.
        if (!isEnemy && scene->isOnMultiplayerMode && !AgainstSimulatedOpponent(*scene)) return;
        if (isEnemy && scene->isAttack2XBoosterPackActive) hitpoints *= 2;
        if (!isEnemy && scene->isShieldBoosterPackActive) return;
    }
    // Cut to a whole number after the doubling: 4.9 doubled is 9.8 and costs 9 health. A hit below
    // 1 costs nothing.
    const int damage = Truncated(hitpoints);
    healthPoints -= damage;
    if (healthPoints <= 0) {
        // Kill sets the health to 0, so a negative rest does not remain.
        Kill();
    } else {
        if (SceneItemUIHelperCtrl* widgets = UIHelper.get()) {
            widgets->ShowRaisingText(std::to_string(damage), engine::Color(1, 0, 0, 1), {}, 2, false);
            widgets->RefreshHealthBar();
        }
        if (isBoss)
            if (BossHealthComponentCtrl* bar = BossHealthComponentCtrl::instance.get()) bar->Refresh();
        if (itemId == kEnemyBase) {
            // Going through IDLE first makes HIT a change of state again, even when the last hit
            // is still being shown.
            SetRenderState(Data::State::IDLE);
            SetRenderState(Data::State::HIT);
        }
    }
    if (hitPoints >= 1) _Bleed();
}

// Shows two effects with a little random offset, so repeated hits do not cover each other exactly:
// a splatter at the renderer's place, turned by side, and a splash 0.1 to 0.5 below the container.
void SceneItemBaseCtrl::_Bleed() {
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    const engine::Vector3 at = RenderHelper ? RenderHelper->transform().position() : GetPosition();
    const float u = engine::Random::Range(-0.05f, 0.05f);
    const float v = engine::Random::Range(-0.05f, 0.05f);
    scene->ShowParticle("BloodSplatterFX", at + engine::Vector3{u, v, 0}, isEnemy ? 180.0f : 0.0f, 2);
    const GameObject* container = RenderHelper ? RenderHelper->RenderContainer.get() : nullptr;
    const engine::Vector3 ground = container ? container->transform().position() : GetPosition();
    const float x = engine::Random::Range(-0.1f, 0.1f);
    const float y = engine::Random::Range(-0.5f, -0.1f);
    scene->ShowParticle("BloodSplashFX", ground + engine::Vector3{x, y, 0}, 0, 10);
}

// Passes no position, which makes the effects appear at the renderer's gun point.
void SceneItemBaseCtrl::PlayAttackEffects(float angle) {
    _PlayAttackEffects(angle, nullptr);
}

void SceneItemBaseCtrl::PlayAttackEffects(float angle, engine::Vector3 position) {
    _PlayAttackEffects(angle, &position);
}

void SceneItemBaseCtrl::_PlayAttackEffects(float angle, const engine::Vector3* position) {
    // Only the list is emptied; the effects of the shot before play on. A death therefore ends
    // just those of the latest shot.
    _attackFxs.clear();
    if (itemData == nullptr) return;
    const Data::SceneItemData& record = *itemData;
    if (!record.attackSound.empty())
        if (SoundController* sound = SoundController::instance.get())
            sound->PlaySoundEffect(record.attackSound, false, record.attackSoundVolume);
    const SceneItemRenderHelperCtrl* render = RenderHelper.get();
    // The sound above needs no renderer, but the visual effects are left out without one, even
    // when a position is given.
    const bool hasRenderer =
        render && (render->pixelSpriteInstance || render->spriteInstance || render->prefabInstance);
    SceneController* scene = SceneController::Current();
    if (!record.attackFXs || !hasRenderer || scene == nullptr) return;
    const engine::Vector3 at = position ? *position : render->GetGunPointPosition();
    for (const std::string& name : *record.attackFXs)
        if (ParticleItemCtrl* effect = scene->ShowParticle(name, at, angle, -1))
            _attackFxs.push_back({effect, effect->generation});
}

// Runs on the item's death, through the listener added in SetData.
void SceneItemBaseCtrl::_KillAttackEffects() {
    for (const AttackFx& fx : _attackFxs) {
        ParticleItemCtrl* effect = fx.effect.get();
        // A different generation means that the effect object has been put to new use since this
        // shot, so it must not be ended here.
        if (effect && effect->generation == fx.generation && effect->gameObject().activeSelf())
            effect->Kill();
    }
    _attackFxs.clear();
}
