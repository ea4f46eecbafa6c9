/*
 * Runs one battle stage: it lays out the lane, places the truck, the enemies and the boss, and
 * tracks how far each side has come. Init resets the state, OnMissionLoaded starts the fighting
 * and the time limit, and coroutines then send waves, dialogues and, after a timeout, surges.
 * Player progress counts up from trench 0 and enemy progress counts down from the last trench, so
 * the front indices move in opposite directions. Units report arrivals and deaths, which move
 * these indices, and the indices decide which trenches count as open. Coroutines look the scene
 * and the units up again after a wait, since either can be gone by then.
 */
#include "battle/StageItemBaseCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/CameraController.hpp"
#include "battle/LaneArt.hpp"
#include "battle/SceneController.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/MissionItemData.hpp"
#include "data/SceneItemData.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "store/LocalStore.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/BossHealthComponentCtrl.hpp"
#include "ui/TutorialController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kNoStationaryMission = 296;
constexpr int kBossLinkedMarket = 223;
constexpr int kDeveloperBoss = 554;
constexpr const char* kBossBackdrop = "BG_5";
constexpr float kOpeningTime = 4.0f;
constexpr float kWinningDelay = 0.5f;
constexpr int kSurges = 5;
constexpr int kSurgePlaces = 10;
constexpr float kSurgePlaceWait = 0.15f;
constexpr float kSurgePause = 4.0f;
constexpr float kWavePlaceWait = 0.25f;

// Looked up on each use rather than stored, because the current scene can change or vanish while a
// coroutine waits. Callers test for null.
SceneController* Scene() {
    return SceneController::Current();
}

// A dead item keeps its active flag until it is unloaded, so the flag alone would still count it.
// Counts, front searches and targeting in this class all go through this test.
bool OnField(const SceneItemBaseCtrl* item) {
    return item != nullptr && item->gameObject().activeSelf() && !item->waitingToUnload;
}

bool IsBossMission() {
    const SceneController* scene = Scene();
    return scene && scene->currentMissionType == Data::MissionType::BOSSES;
}

// Null both when the item table is not loaded and when the table gives no record for the id, so
// callers need one check only.
std::shared_ptr<Data::SceneItemData> Record(int itemId) {
    return Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
}

int PlayerRank() {
    return LocalStore::instance ? LocalStore::instance->currentRank() : 0;
}

}  // namespace

// ---- Engine hooks
// ---------------------------------------------------------------------------------------------

void StageItemBaseCtrl::Awake() {
    // A helper assigned beforehand is kept; the search, which is asked to include inactive
    // children, only fills an empty reference.
    if (!WaypointsHelper) WaypointsHelper = gameObject().GetComponentInChildren<WaypointsHelperCtrl>(true);
}

void StageItemBaseCtrl::Update() {
    if (engine::GameObject* picture = truckPicture_.get()) {
        const SceneItemBaseCtrl* shown = truck.get();
        // The flat picture stands in only for a truck that has no renderer of its own. It is
        // judged again each frame, so the picture disappears when the truck leaves the field or
        // gains a renderer.
        const bool drawsItself =
            shown && shown->gameObject().GetComponentInChildren<engine::Renderer>() != nullptr;
        picture->SetActive(OnField(shown) && !drawsItself);
    }
    // Developer key: the boss 554 joins the battle; never in the game a player runs.
    if (Config::env != Data::ENVIRONMENT::DEVELOPMENT) return;
    if (!engine::Input::GetKeyDown(engine::Key::A)) return;
    // bossId has to be set first, because InitBoss reads it to find the record. Setting bossInited
    // afterwards keeps InstantiateLinkedBoss from adding a second boss.
    bossId = kDeveloperBoss;
    InitBoss();
    bossInited = true;
}

void StageItemBaseCtrl::OnDestroy() {
    // The camera outlives neither check by assumption: the listener is removed only if
    // OnMissionLoaded added it and the camera still exists. The callback captures this, so leaving
    // it registered would let a tap call into a destroyed stage.
    if (tapListening_)
        if (CameraController* camera = CameraController::instance.get())
            camera->OnTapGround.RemoveOwner(this);
    tapListening_ = false;
    StopCoroutine(_unitWavesRoutine);
    StopCoroutine(_dialoguesRoutine);
    _unitWavesRoutine.reset();
    _dialoguesRoutine.reset();
    // The helper gets its own teardown call while it still exists; the reset after it frees the
    // object.
    if (MultiplayerHelper) MultiplayerHelper->OnDestroy();
    MultiplayerHelper.reset();
}

void StageItemBaseCtrl::InitMultiplayer(std::string_view room, Data::UserData user, Data::UserData opponent) {
    MultiplayerHelper =
        std::make_unique<StageMultiplayerHelperCtrl>(room, std::move(user), std::move(opponent));
}

// ---- The mission
// ----------------------------------------------------------------------------------------------

int StageItemBaseCtrl::TrenchCount() const {
    // A stage without a lane helper reports 0 trenches, which makes the loops over trenches do
    // nothing.
    const WaypointsHelperCtrl* lane = WaypointsHelper.get();
    return lane ? lane->TrenchCount() : 0;
}

void StageItemBaseCtrl::CreateWaypointsAndTrenches() {
    if (WaypointsHelperCtrl* lane = WaypointsHelper.get()) lane->CreateWaypointsAndTrenches();
}

void StageItemBaseCtrl::Init() {
    SceneController* scene = Scene();
    if (scene) {
        if (missionData) scene->ActivateStageItemBG(missionData->bgPrefabName);
        // Comes after the mission's own backdrop, so in a boss mission this is the last one
        // activated.
        if (IsBossMission()) scene->ActivateStageItemBG(kBossBackdrop);
    }
    if (CameraController* camera = CameraController::instance.get()) {
        camera->CameraClampLeft = CameraClampLeft;
        camera->CameraClampRight = CameraClampRight;
    }

    const int trenches = TrenchCount();
    // Both sides start just outside the lane. With 5 trenches the player front is -1 and the enemy
    // front is 5, so neither the test index < -1 nor the test index > 5 holds for a real trench,
    // and nothing is open yet.
    occuppiedTrench = -1;
    occuppiedTrenchEnemy = trenches;
    temporaryOpenedTrench = -1;
    temporaryOpenedTrenchEnemy = trenches;
    _unitWaveCount = 0;
    _npcItemLastUsedTimes.clear();
    // The flags exist only in missions that hold trenches. In others the optional keeps whatever
    // it had, and SetFinishHoldTimeForTrench ignores calls while it is empty.
    if (missionData && missionData->holdingTrenches) finishedHoldingTrenches.emplace().fill(false);

    const bool campaign = scene && scene->currentMissionType == Data::MissionType::CAMPAIGN;
    const bool boss = IsBossMission();
    if ((campaign || boss) && Art && !TrenchItemPrefab.empty()) {
        for (int t = 0; t < trenches; ++t) {
            // Boss missions draw only every third trench, beginning with the second: with 8
            // trenches these are 1, 4 and 7. WaypointsHelper can be used unchecked below because a
            // trench count above 0 proves it exists.
            if (boss && t % 3 != 1) continue;
            GameObject* trench = UtilsUi::CreateInstance(TrenchItemPrefab, *Art, true);
            if (trench) trench->transform().SetPosition(WaypointsHelper->TrenchPosition(t));
        }
    }

    // The truck is added only when no boss is set, so truck can stay null for the whole battle and
    // each user of it has to check.
    if (bossId == -1) StartCoroutine(_AddTruck(), "StageItemBaseCtrl._AddTruck");
    CreateStationaryEnemyItems();
    isTimedout = false;
    bossInited = false;
}

engine::Routine StageItemBaseCtrl::_AddTruck() {
    co_await engine::WaitForSeconds(0.5f);
    SceneController* scene = Scene();
    const WaypointsHelperCtrl* lane = WaypointsHelper.get();
    // Everything is checked after the wait, not before it, since the scene or the lane may have
    // gone during that half second.
    if (scene == nullptr || lane == nullptr || !lane->StartPoint) co_return;
    const int truckId = LocalStore::instance ? LocalStore::instance->GetSelectedTruck() : 259;
    const Vector3 at = lane->StartPoint->transform().position() + Vector3{0.5f, 0, 0};
    SceneItemBaseCtrl* added = scene->AddSceneItem(truckId, "", false, at);
    if (added == nullptr) co_return;
    // Stored before the picture is made, because Update compares the picture against this
    // reference.
    truck = added;
    added->SetRenderState(Data::State::IDLE);
    ShowTruckPicture(*added);
    // Losing the truck loses the battle.
    added->OnItemKilledEvent.Add(
        [] {
            if (SceneController* running = Scene()) running->Defeated();
        },
        this);
}

void StageItemBaseCtrl::ShowTruckPicture(SceneItemBaseCtrl& shown) {
    if (!Art || !shown.itemData) return;
    // The pixel sheet the record names, else the one drawn for its armature's key.
    const auto& render = shown.itemData->renderData;
    std::string sheet = render.prefabPixelSpriteName;
    // The sheet name is derived by swapping the prefix: an armature "Armature_Tank" gives
    // "Pixel_Tank". A name without that prefix, and without a sheet in the record, leaves the
    // truck without a picture.
    constexpr std::string_view kArmature = "Armature_";
    if (sheet.empty() && render.armaturePrefabName.starts_with(kArmature))
        sheet = "Pixel_" + render.armaturePrefabName.substr(kArmature.size());
    if (sheet.empty()) return;
    auto sprite = LaneArt::SheetFrame(sheet, 0);
    if (!sprite) return;
    GameObject& picture = GameObject::Create("TruckPicture", Art.get());
    // The position is taken once, at creation. Update switches the picture on and off but does not
    // move it.
    picture.transform().SetPosition(shown.transform().position());
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    truckPicture_ = &picture;
}

void StageItemBaseCtrl::ShakeTruck() {
    SceneItemBaseCtrl* shaken = truck.get();
    if (shaken == nullptr) return;
    const Data::State state = shaken->GetRenderState();
    // A walking truck is not interrupted, and a destroyed one must not be brought back to another
    // state by the shake.
    if (state == Data::State::WALK || state == Data::State::DESTROYED) return;
    StartCoroutine(_ShakeTruck(), "StageItemBaseCtrl._ShakeTruck");
}

engine::Routine StageItemBaseCtrl::_ShakeTruck() {
    if (SceneItemBaseCtrl* shaken = truck.get()) shaken->SetRenderState(Data::State::SHAKE);
    co_await engine::WaitForSeconds(1.0f);
    // The truck can be destroyed during the second of shaking, so both its existence and its state
    // are checked again. Without that, the return to IDLE would overwrite DESTROYED.
    if (SceneItemBaseCtrl* shaken = truck.get())
        if (shaken->GetRenderState() != Data::State::DESTROYED) shaken->SetRenderState(Data::State::IDLE);
}

void StageItemBaseCtrl::OnMissionLoaded() {
    const TutorialController* tutorials = TutorialController::instance.get();
    // While a tutorial plays, neither units nor boss are placed here. The tap listener and the
    // time limit are still set up.
    if (tutorials == nullptr || !tutorials->isTutorialPlaying) {
        InitUnits();
        InitBoss();
    }
    if (CameraController* camera = CameraController::instance.get()) {
        camera->OnTapGround.AddOnce([this](const CameraController::CameraEvent& evt) { OnTapGround(evt); },
                                    this);
        tapListening_ = true;
    }
    // A timeout of -1 means no time limit. The timer is tied to this object and its handle is kept
    // so that OnMissionUnloaded can cancel it.
    if (missionData && missionData->timeout != -1) {
        timeoutTimer = engine::Timer::Register(
            missionData->timeout, [this] { OnTimeout(); }, nullptr, false, false, &gameObject());
    }
}

void StageItemBaseCtrl::OnMissionUnloaded() {
    // Both halves of the time limit are ended: the surges, if the limit has already passed, and
    // the timer, if it has not.
    StopCoroutine(_timeoutSurgeRoutine);
    _timeoutSurgeRoutine.reset();
    engine::Timer::Cancel(timeoutTimer);
    timeoutTimer = {};
}

void StageItemBaseCtrl::OnTapGround(const CameraController::CameraEvent&) {
    // Asked, as the tutorials expect, but a tap on the ground does nothing here.
    if (const CameraController* camera = CameraController::instance.get()) (void)camera->IsUsingUI();
}

// ---- The winning sequence
// -------------------------------------------------------------------------------------

void StageItemBaseCtrl::PlayWinningGimmics() {
    const WaypointsHelperCtrl* lane = WaypointsHelper.get();
    // Aims 2 units left of the end point, so this has to read the position before _OnWinningTimer
    // shifts that point 10 units to the right half a second later.
    if (CameraController* camera = CameraController::instance.get(); camera && lane && lane->EndPoint)
        camera->FocusCamera(lane->EndPoint->transform().position() - Vector3{2, 0, 0}, 2.0f, 1.7f);
    // Bound to the stage: an unload within the half second ends it with the stage.
    engine::Timer::Register(
        kWinningDelay, [this] { _OnWinningTimer(); }, nullptr, false, false, &gameObject());
    if (UIController* ui = UIController::Current()) ui->ShowResultWindow(true);
}

void StageItemBaseCtrl::_OnWinningTimer() {
    if (WaypointsHelperCtrl* lane = WaypointsHelper.get(); lane && lane->EndPoint) {
        engine::Transform& end = lane->EndPoint->transform();
        end.SetPosition(end.position() + Vector3{10, 0, 0});
    }
    for (int t = 0; t < TrenchCount(); ++t)
        OpenTrench(t);
    SceneController* scene = Scene();
    if (scene == nullptr) return;
    auto& units = scene->userUnitsPooler.pooledItems;
    // Walks by index and reads the vector afresh on each pass, so a pool that grows during a call
    // does not invalidate the loop as it would an iterator. Units still shielded or still entering
    // are passed over.
    for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i) {
        SceneItemBaseCtrl* unit = units[static_cast<std::size_t>(i)].get();
        if (OnField(unit) && unit->initialShieldEnded && unit->finishedEntry) unit->OpenTrench();
    }
}

// ---- Trench state
// ---------------------------------------------------------------------------------------------

void StageItemBaseCtrl::OpenTrench(int trenchIndex) {
    StartCoroutine(_OpenTrench(false, trenchIndex), "StageItemBaseCtrl._OpenTrench");
}

void StageItemBaseCtrl::OpenTrenchEnemy(int trenchIndex) {
    StartCoroutine(_OpenTrench(true, trenchIndex), "StageItemBaseCtrl._OpenTrenchEnemy");
}

// One slot per side holds the trench being opened, for 4 seconds. If trench 2 is opened and trench
// 3 one second later, the slot changes to 3, and the first routine clears it 3 seconds after that.
engine::Routine StageItemBaseCtrl::_OpenTrench(bool enemy, int trenchIndex) {
    (enemy ? temporaryOpenedTrenchEnemy : temporaryOpenedTrench) = trenchIndex;
    co_await engine::WaitForSeconds(kOpeningTime);
    // The slot is cleared whatever opened it since: one slot per side.
    (enemy ? temporaryOpenedTrenchEnemy : temporaryOpenedTrench) = -1;
}

void StageItemBaseCtrl::OnUserUnitReachedTrench(SceneItemBaseCtrl& unit) {
    const SceneController* scene = Scene();
    // Arrivals after the war has ended change nothing, so the fronts stay as they were at the end.
    if (scene && scene->warEnded) return;
    if (UIController* ui = UIController::Current())
        ui->OnUnitReachedTrench(unit.currentTrenchIndex, unit.itemData && unit.itemData->runAndHit);
    // Only a trench further on moves the front, so late arrivals at trenches already passed are
    // ignored. With the front at 3, a unit reaching 2 has no effect. The front falls back only in
    // UpdateOccuppiedTrench.
    if (unit.currentTrenchIndex > occuppiedTrench) OnOccuppiedNewTrench(unit.currentTrenchIndex);
}

void StageItemBaseCtrl::OnOccuppiedNewTrench(int trenchIndex) {
    // Stored before the units are told, so a unit that asks IsTrenchOpen in its handler gets the
    // answer for the new front.
    occuppiedTrench = trenchIndex;
    if (SceneController* scene = Scene()) {
        auto& units = scene->userUnitsPooler.pooledItems;
        for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i)
            if (SceneItemBaseCtrl* unit = units[static_cast<std::size_t>(i)].get(); OnField(unit))
                unit->OnOccuppiedNewTrench();
    }
    // Reaching the last trench, index 4 of 5, is what brings in a linked boss.
    // InstantiateLinkedBoss applies the remaining conditions.
    if (Config::bossesEnabledOnCampaign && trenchIndex + 1 == TrenchCount()) InstantiateLinkedBoss();
}

void StageItemBaseCtrl::OnEnemyUnitReachedTrench(SceneItemBaseCtrl& unit) {
    SceneController* scene = Scene();
    if (scene && scene->warEnded) return;
    // The mirror of the player's rule: enemies advance towards lower indices, so only a smaller
    // index moves their front.
    if (unit.currentTrenchIndex < occuppiedTrenchEnemy) OnOccuppiedNewTrenchEnemy(unit.currentTrenchIndex);
    if (scene) scene->RefreshGameplayIntesityStatus();
}

void StageItemBaseCtrl::OnOccuppiedNewTrenchEnemy(int trenchIndex) {
    occuppiedTrenchEnemy = trenchIndex;
    SceneController* scene = Scene();
    // The new front is stored in every case, but enemy units are told about it only under the wave
    // graph system or in multiplayer.
    if (scene == nullptr || !(Config::newWaveGrapgSystem || scene->isOnMultiplayerMode)) return;
    auto& units = scene->enemyUnitsPooler.pooledItems;
    for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i)
        if (SceneItemBaseCtrl* unit = units[static_cast<std::size_t>(i)].get(); OnField(unit))
            unit->OnOccuppiedNewTrenchEnemy();
    engine::Debug::Log("occuppiedTrenchEnemy : " + std::to_string(trenchIndex));
    scene->RefreshGameplayIntesityStatus();
}

bool StageItemBaseCtrl::IsTrenchOpen(int trenchIndex) const {
    // Trenches behind the front are open and the front trench itself is not. With the front at 3,
    // trenches 0 to 2 are open, and 3 opens only while it sits in the temporary slot.
    return trenchIndex < occuppiedTrench || trenchIndex == temporaryOpenedTrench;
}

bool StageItemBaseCtrl::IsTrenchOpenEnemy(int trenchIndex) const {
    // Without the new AI system the index is ignored: enemy trenches are all closed until the time
    // limit passes and then all open.
    if (!Config::newAISystem) return isTimedout;
    // Behind an enemy front means a higher index: with the front at 2 of 5 trenches, 3 and 4 are
    // open.
    return trenchIndex > occuppiedTrenchEnemy || trenchIndex == temporaryOpenedTrenchEnemy;
}

namespace {

int CountInTrench(const SceneItemPooler& pool, int trenchIndex) {
    int count = 0;
    // The index alone is not enough; isInTrench must be set as well for the unit to count.
    for (const auto& item : pool.pooledItems)
        if (OnField(item.get()) && item->currentTrenchIndex == trenchIndex && item->isInTrench) ++count;
    return count;
}

}  // namespace

int StageItemBaseCtrl::GetUnitsCount(int trenchIndex) const {
    const SceneController* scene = Scene();
    return scene ? CountInTrench(scene->userUnitsPooler, trenchIndex) : 0;
}

int StageItemBaseCtrl::GetUnitsCountEnemy(int trenchIndex) const {
    const SceneController* scene = Scene();
    return scene ? CountInTrench(scene->enemyUnitsPooler, trenchIndex) : 0;
}

int StageItemBaseCtrl::GetStationaryUnitsCount(int trenchIndex) const {
    // A mission may describe fewer trenches than the lane has, or leave an entry null. Both give
    // 0.
    if (!missionData || trenchIndex < 0) return 0;
    const auto& list = missionData->trenchUnitsDataList;
    if (trenchIndex >= static_cast<int>(list.size())) return 0;
    const auto& entry = list[static_cast<std::size_t>(trenchIndex)];
    return entry ? entry->stationaryCount : 0;
}

void StageItemBaseCtrl::UpdateOccuppiedTrench() {
    // Searches again from nothing: the highest trench index among player units on the field, or -1
    // when none is left.
    int front = -1;
    if (const SceneController* scene = Scene())
        for (const auto& item : scene->userUnitsPooler.pooledItems)
            if (OnField(item.get())) front = std::max(front, item->currentTrenchIndex);
    occuppiedTrench = front;
}

void StageItemBaseCtrl::UpdateOccuppiedTrenchEnemy() {
    const int trenches = TrenchCount();
    int front = trenches;
    if (const SceneController* scene = Scene())
        for (const auto& item : scene->enemyUnitsPooler.pooledItems)
            if (OnField(item.get())) front = std::min(front, item->currentTrenchIndex);
    // With no enemy on the field the front returns to the trench count, one past the last index,
    // as in Init. The cap also covers units whose index lies beyond the lane.
    occuppiedTrenchEnemy = std::min(front, trenches);
}

// The count and both searches go by OnField, so the dead unit must already be inactive or waiting
// to unload when this is called, or it still counts. The front is searched again only if the unit
// died at it: with units at trenches 1 and 3, the death at 3 pulls the front back to 1.
void StageItemBaseCtrl::OnUnitKilled(SceneItemBaseCtrl& unit) {
    const int trench = unit.currentTrenchIndex;
    if (!unit.isEnemy) {
        if (unit.isInTrench && GetUnitsCount(trench) == 0)
            if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
                overlay->HideTrenchActionButton(trench);
        if (trench == occuppiedTrench) UpdateOccuppiedTrench();
    } else if (trench == occuppiedTrenchEnemy) {
        UpdateOccuppiedTrenchEnemy();
    }
}

void StageItemBaseCtrl::SetFinishHoldTimeForTrench(int trenchIndex) {
    if (!finishedHoldingTrenches || trenchIndex < 0 || trenchIndex >= kHoldingFlags) return;
    (*finishedHoldingTrenches)[static_cast<std::size_t>(trenchIndex)] = true;
}

// ---- Boss
// -----------------------------------------------------------------------------------------------------

void StageItemBaseCtrl::InitBoss() {
    // A bossId of -1 means the stage has no boss, which is normal and not logged, unlike an id
    // without a record.
    if (bossId == -1) return;
    SceneController* scene = Scene();
    const auto boss = Items::instance ? Items::instance->GetBossItem(bossId) : nullptr;
    if (scene == nullptr || !boss) {
        engine::Debug::LogError("StageItemBaseCtrl: no boss record " + std::to_string(bossId) + " to place");
        return;
    }
    Vector3 at;
    // A position set on the stage wins; otherwise the boss stands 0.8 left of the end point.
    if (BossPosition) {
        at = BossPosition->transform().position();
    } else if (WaypointsHelper && WaypointsHelper->EndPoint) {
        at = WaypointsHelper->EndPoint->transform().position() - Vector3{0.8f, 0, 0};
    }
    SceneItemBaseCtrl* unit = scene->DropEnemy(boss->linkedUnit, at);
    if (unit == nullptr) return;
    unit->SetRenderState(Data::State::IDLE);
    // The health bar is tied to the unit that was really placed, so it is left alone when
    // DropEnemy returns null.
    if (BossHealthComponentCtrl* bar = BossHealthComponentCtrl::instance.get()) bar->SetData(*unit);
}

void StageItemBaseCtrl::InstantiateLinkedBoss() {
    const SceneController* scene = Scene();
    if (scene == nullptr || scene->currentMissionType != Data::MissionType::CAMPAIGN) return;
    const int mission = scene->currentMission;
    // Only campaign missions 205, 210, 215 and so on pass: above 200 and divisible by 5.
    if (mission <= 200 || mission % 5 != 0) return;
    const auto market = Items::instance ? Items::instance->GetMarketItem(kBossLinkedMarket) : nullptr;
    if (!market) return;
    std::vector<int> candidates;
    for (int id : market->GetItems())
        if (UtilsProgress::IsBossUnlocked(id)) candidates.push_back(id);
    // The random range excludes its upper bound and would have nothing to draw from with an empty
    // list.
    if (candidates.empty()) return;
    const int pick =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The front can reach the last trench more than once, after falling back, so this check keeps
    // it to one linked boss per Init.
    if (bossInited) return;
    engine::Debug::Log("init boss");
    bossId = pick;
    InitBoss();
    bossInited = true;
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->ShowBossScope();
}

// ---- Time limit
// -----------------------------------------------------------------------------------------------

void StageItemBaseCtrl::OnTimeout() {
    const SceneController* scene = Scene();
    if (scene && scene->warEnded) return;
    StartTimeoutCatastrophe();
}

void StageItemBaseCtrl::StartTimeoutCatastrophe() {
    // Besides marking the state, this opens all trenches to the enemy under the old AI, through
    // IsTrenchOpenEnemy.
    isTimedout = true;
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->OnTimeout();
    // A surge routine already running is stopped first, so a second call restarts the surges
    // instead of doubling them.
    StopCoroutine(_timeoutSurgeRoutine);
    _timeoutSurgeRoutine = StartCoroutine(_StartTimeoutSurges(), "StageItemBaseCtrl._StartTimeoutSurges");
}

engine::Routine StageItemBaseCtrl::_StartTimeoutSurges() {
    // At most 5 x 10 = 50 enemies are sent. A surge with all places used takes 10 x 0.15 = 1.5
    // seconds, then pauses for 4.
    for (int surge = 0; surge < kSurges; ++surge) {
        for (int place = 0; place < kSurgePlaces; ++place) {
            // Nothing sends more enemies once the war is over.
            SceneController* scene = Scene();
            if (scene == nullptr || scene->warEnded) co_return;
            const int id = _GetUsableAttackUnitId();
            if (id == -1) continue;
            // A special item uses up its place and its wait but is not dropped, so a surge can
            // send fewer than ten units.
            if (!_IsSpecialItem(id)) scene->DropEnemy(id);
            co_await engine::WaitForSeconds(kSurgePlaceWait);
        }
        co_await engine::WaitForSeconds(kSurgePause);
    }
}

// ---- Enemy placement
// ------------------------------------------------------------------------------------------

bool StageItemBaseCtrl::_IsSpecialItem(int itemId) {
    return itemId == kGas || itemId == kAircraft || itemId == kGrenade || itemId == kArtillery;
}

void StageItemBaseCtrl::InitUnits() {
    if (Config::noEnemyMode || !missionData) return;
    _InitUnitsOnTrenches();
    if (!Config::newAISystem) {
        // Stopping the old routine first means that calling InitUnits again cannot leave two wave
        // loops running.
        StopCoroutine(_unitWavesRoutine);
        _unitWavesRoutine = StartCoroutine(_StartUnitWaves(), "StageItemBaseCtrl._StartUnitWaves");
    }
    StartUnitDialogues();
}

void StageItemBaseCtrl::_InitUnitsOnTrenches() {
    if (const WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get();
        waves && waves->_isPlaying)
        return;
    SceneController* scene = Scene();
    if (scene == nullptr || !missionData || !WaypointsHelper) return;
    const auto& list = missionData->trenchUnitsDataList;
    const int trenches = std::min(TrenchCount(), static_cast<int>(list.size()));
    for (int k = 0; k < trenches; ++k) {
        const auto& entry = list[static_cast<std::size_t>(k)];
        if (!entry || !entry->units) continue;
        const std::vector<int>& units = *entry->units;
        for (std::size_t j = 0; j < units.size(); ++j) {
            // Units and counts are parallel lists, and a missing count means none. Units {12, 15}
            // with counts {2} place two of 12 and none of 15.
            const int count = entry->counts && j < entry->counts->size() ? (*entry->counts)[j] : 0;
            for (int n = 0; n < count; ++n) {
                SceneItemBaseCtrl* unit = scene->DropEnemy(units[j], WaypointsHelper->TrenchPosition(k));
                if (unit == nullptr) continue;
                // The unit is dropped straight at the trench, so it is told that it has arrived
                // and its guard position is marked as reached.
                unit->OnEnemyUnitReachedTrench(k);
                unit->guardPositionReached = true;
            }
        }
    }
}

void StageItemBaseCtrl::CreateStationaryEnemyItems() {
    const SceneController* scene = Scene();
    if (scene == nullptr || IsBossMission() || scene->currentMission == kNoStationaryMission) return;
    StartCoroutine(_CreateStationaryEnemyItems(), "StageItemBaseCtrl._CreateStationaryEnemyItems");
}

engine::Routine StageItemBaseCtrl::_CreateStationaryEnemyItems() {
    co_await engine::WaitForSeconds(1.0f);
    SceneController* scene = Scene();
    if (scene == nullptr || !WaypointsHelper) co_return;
    const int mission = scene->currentMission;
    const auto record = Items::instance ? Items::instance->GetMissionItem(mission) : nullptr;
    const int difficulty = record ? static_cast<int>(record->difficulty) : 0;
    // The number grows by one for every 25 missions, plus the difficulty: mission 60 at difficulty
    // 1 gives ceil(2.4) + 1 = 4.
    const int count = static_cast<int>(std::ceil(static_cast<float>(mission) / 25.0f)) + difficulty;
    if (count < 1) co_return;
    std::vector<int> candidates;
    for (int id : kStationaryCandidates)
        if (const auto data = Record(id); data && data->npcUnlockRank <= PlayerRank())
            candidates.push_back(id);
    if (candidates.empty()) co_return;
    const int n = static_cast<int>(candidates.size());
    // Fills from the last trench backwards, one item each, and leaves trench 0 empty. With 3
    // trenches and a count of 4, only trenches 2 and 1 get one.
    for (int i = 0, j = TrenchCount() - 1; i < count && j >= 1; ++i, --j) {
        // The choice is fixed by the mission number, so a replay at the same rank gives the same
        // items. For mission 60, count 4 and 3 candidates, the indices run 0, 1, 2, 0; the last
        // remainder keeps them inside the list.
        const int id = candidates[static_cast<std::size_t>(((i + mission) % count) % n)];
        scene->AddSceneItem(id, "", true, WaypointsHelper->TrenchPosition(j) + Vector3{2, 0, 0});
    }
}

// The campaign uses the mission number and boss missions use the stored boss level. Other types
// give 0, which leaves the wave formulas at their base of 2 units and 15 seconds.
int StageItemBaseCtrl::MissionLevel() const {
    const SceneController* scene = Scene();
    if (scene == nullptr) return 0;
    if (scene->currentMissionType == Data::MissionType::CAMPAIGN) return scene->currentMission;
    if (scene->currentMissionType == Data::MissionType::BOSSES && LocalStore::instance)
        return LocalStore::instance->GetBossLevel(bossId);
    return 0;
}

int StageItemBaseCtrl::MissionDifficulty() const {
    const SceneController* scene = Scene();
    if (scene == nullptr) return 0;
    if (scene->currentMissionType == Data::MissionType::CAMPAIGN)
        return missionData ? static_cast<int>(missionData->difficulty) : 0;
    if (scene->currentMissionType == Data::MissionType::BOSSES && Items::instance) {
        const auto linked = Items::instance->GetLinkedMissionItemFromBossId(bossId);
        return linked ? static_cast<int>(linked->difficulty) : 0;
    }
    return 0;
}

int StageItemBaseCtrl::GetUnitsCountPerWave() const {
    // Level 40 at difficulty 1 gives ceil(2.22 + 2) + 1 = 6 places. The fraction is rounded up
    // before the difficulty is added.
    return static_cast<int>(std::ceil(static_cast<float>(MissionLevel()) / 18.0f + 2.0f)) +
           MissionDifficulty();
}

float StageItemBaseCtrl::GetWaveRepeatationTime() const {
    // Higher levels shorten the pause: level 60 at difficulty 2 gives 15 - 5 - 2 = 8 seconds.
    return 15.0f - static_cast<float>(MissionLevel()) / 12.0f - static_cast<float>(MissionDifficulty());
}

engine::Routine StageItemBaseCtrl::_StartUnitWaves() {
    if (bossId != -1) co_await engine::WaitForSeconds(2.0f);
    for (;;) {
        SceneController* scene = Scene();
        // The war must already be running when the routine starts; otherwise it ends at once and
        // does not wait for the start.
        if (scene == nullptr || !scene->warStarted || scene->warEnded) co_return;
        // A maximum of -1 means no limit. The count rises only after the pause, so a maximum of 3
        // gives three waves and the check ends the fourth pass.
        if (missionData && missionData->maximumWavesCount != -1 &&
            _unitWaveCount >= missionData->maximumWavesCount)
            co_return;
        const int places = GetUnitsCountPerWave();
        for (int place = 0; place < places; ++place) {
            scene = Scene();
            if (scene == nullptr || scene->warEnded) co_return;
            const int id = _GetUsableAttackUnitId();
            // An empty place is skipped without its wait, so a wave with nothing usable goes
            // straight to the long pause.
            if (id == -1) continue;
            if (_IsSpecialItem(id)) {
                const Vector3 at = _GetSpecialItemDropPosition(id);
                // Compares the squared length, which avoids a root: a position within 0.00001 of
                // the origin is not used for a drop. The place is spent either way.
                if (at.x * at.x + at.y * at.y + at.z * at.z >= 1e-10f) scene->DropEnemy(id, at);
            } else {
                scene->DropEnemy(id);
            }
            co_await engine::WaitForSeconds(kWavePlaceWait);
        }
        co_await engine::WaitForSeconds(GetWaveRepeatationTime());
        ++_unitWaveCount;
    }
}

int StageItemBaseCtrl::_GetUsableAttackUnitId() {
    // The weighted list: each unit the player's rank allows, probability x 100 times.
    std::vector<int> weighted;
    if (Items::instance)
        for (int id : Items::instance->GetNPCList()) {
            const auto data = Record(id);
            if (!data || data->npcUnlockRank > PlayerRank()) continue;
            // The fraction is cut off: a value of 0.125 gives 12 copies, and anything below 0.01
            // gives none. With 0.5 and 0.25, the lists of 50 and 25 copies make the first unit
            // twice as likely on a draw.
            const int copies = static_cast<int>(data->probablility * 100.0f);
            for (int k = 0; k < copies; ++k)
                weighted.push_back(id);
        }
    const SceneController* scene = Scene();
    const float now = engine::Time::time();
    // Draws from the entries left; an id found unusable leaves the list with all its copies, so the pick
    // ends after at most one try per distinct id, and every entry (the last included) can be drawn.
    while (!weighted.empty()) {
        const int id =
            weighted[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(weighted.size())))];
        const auto data = Record(id);
        const float prepare = data ? data->npcPrepareTime : 0.0f;
        auto found = _npcItemLastUsedTimes.find(id);
        float lastUsed = found != _npcItemLastUsedTimes.end() ? found->second : 0.0f;
        // Zero stands for no recorded use. With 20 seconds of preparation, first considered at 30,
        // the stored time is 20 and the weapon becomes usable at 40. Storing it matters, because
        // otherwise the half wait would begin anew on each try.
        if (lastUsed == 0.0f && _IsSpecialItem(id)) {
            // A special weapon becomes usable half a preparation time after it is first considered.
            lastUsed = now - prepare / 2.0f;
            _npcItemLastUsedTimes[id] = lastUsed;
        }
        bool usable = now - lastUsed >= prepare;
        if (id == kGas && scene && scene->isGasAttackUser) usable = false;
        // A limit of 0 or less means no limit. Otherwise the enemies of this id already counted by
        // the scene must be fewer than the limit.
        if (data && data->npcItemLimit > 0 && scene && scene->GetEnemyUnitCount(id) >= data->npcItemLimit)
            usable = false;
        if (usable) {
            // The time is recorded at the pick, not at the drop, so an id that the caller then
            // does not place still has to wait out its preparation.
            _npcItemLastUsedTimes[id] = now;
            return id;
        }
        std::erase(weighted, id);
    }
    return -1;
}

float StageItemBaseCtrl::PositionX(const SceneItemBaseCtrl& unit) {
    return unit.currentPositionX();
}

// Adds up the player units near a position as a target value for an enemy weapon; 0 means not
// worth hitting. With units at 3.0, 3.8 and 5.0 worth 10, 20 and 5, the value at 3.8 is 30,
// because 5.0 is more than 1 away.
float StageItemBaseCtrl::_GetEnemyWeightageAtPosition(float positionX, int forUnit) const {
    const SceneController* scene = Scene();
    if (scene == nullptr) return 0;
    const auto weapon = Record(forUnit);
    if (weapon && weapon->dragRangeFromFrontUnit) {
        const SceneItemBaseCtrl* front = scene->GetFrontUnitEnemy();
        if (front == nullptr) return 0;
        const auto grenade = Record(kGrenade);
        // Weapons bound to the front enemy cannot reach further left than that unit's x minus the
        // grenade's radius. With the front at 8 and a radius of 3, positions below 5 count as 0.
        if (positionX < PositionX(*front) - (grenade ? grenade->radius : 0.0f)) return 0;
    }
    float weight = 0;
    for (const auto& item : scene->userUnitsPooler.pooledItems) {
        // Vehicles and dragged items add no weight, though the caller may still test the position
        // of one of them.
        const SceneItemBaseCtrl* unit = item.get();
        if (!OnField(unit) || !unit->itemData || unit->itemData->dragAndDrop || unit->itemData->isVehicle)
            continue;
        if (std::fabs(PositionX(*unit) - positionX) <= 1.0f)
            weight += static_cast<float>(unit->hitPoints + unit->cruelness);
    }
    return weight;
}

Vector3 StageItemBaseCtrl::_GetSpecialItemDropPosition(int forUnit) const {
    const SceneController* scene = Scene();
    Vector3 at;
    if (scene) {
        float best = 0;
        const auto& units = scene->userUnitsPooler.pooledItems;
        for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i) {
            const SceneItemBaseCtrl* unit = units[static_cast<std::size_t>(i)].get();
            if (!OnField(unit)) continue;
            const float weight = _GetEnemyWeightageAtPosition(PositionX(*unit), forUnit);
            // Strictly greater, so among equal targets the first one met, nearest the end of the
            // array, is kept. Targets of weight 0 are never chosen.
            if (weight > best) {
                best = weight;
                at = unit->transform().position();
            }
        }
    }
    if (forUnit == kArtillery) at.x += 4.0f;
    if (forUnit == kGas) at.x += 2.5f;
    if (WaypointsHelper && WaypointsHelper->EndPoint) {
        const float endX = WaypointsHelper->EndPoint->transform().position().x;
        // Applied after the offsets above, since these are what can push a drop past the end
        // point. With the end at 20, an artillery target at 18 becomes 22 and is pulled back to
        // 19.8.
        if (at.x >= endX) at.x = endX - 0.2f;
    }
    return at;
}

// ---- Dialogues
// ------------------------------------------------------------------------------------------------

void StageItemBaseCtrl::StartUnitDialogues() {
    StopCoroutine(_dialoguesRoutine);
    _dialoguesRoutine = StartCoroutine(_UnitDialogues(), "StageItemBaseCtrl._UnitDialogues");
}

// Picks a speaker by walking the pool from the back until it has passed a random number of slots.
// Slots count unsuitable items too. With 6 items and a draw of 4, an eligible unit at index 1 or 0
// is taken; if neither fits, the last eligible one seen before them speaks. Null means nobody is
// eligible.
SceneItemBaseCtrl* StageItemBaseCtrl::PickDialogueUnit(SceneItemPooler& pool) {
    const int r = engine::Random::Range(0, 15);
    SceneItemBaseCtrl* lastEligible = nullptr;
    int slot = 0;
    for (int i = static_cast<int>(pool.pooledItems.size()) - 1; i >= 0; --i, ++slot) {
        SceneItemBaseCtrl* unit = pool.pooledItems[static_cast<std::size_t>(i)].get();
        if (!OnField(unit) || !unit->itemData) continue;
        const auto& data = *unit->itemData;
        if (!data.runAndHit || data.isVehicle || data.dragAndDrop) continue;
        if (slot >= r) return unit;
        lastEligible = unit;
    }
    return lastEligible;
}

engine::Routine StageItemBaseCtrl::_UnitDialogues() {
    co_await engine::WaitForSeconds(engine::Random::Range(8.0f, 15.0f));
    for (;;) {
        SceneController* scene = Scene();
        // The war is checked once per round, before the player's line. A round runs player line, 5
        // to 8 seconds, enemy line, 30 to 40 seconds, so a stopped war may be noticed only at the
        // next round.
        if (scene == nullptr || !scene->warStarted) co_return;
        if (SceneItemBaseCtrl* unit = PickDialogueUnit(scene->userUnitsPooler))
            if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
                overlay->ShowDialogue(*unit);
        co_await engine::WaitForSeconds(engine::Random::Range(5.0f, 8.0f));
        // Fetched again because the scene may have changed during the wait, and the pool below
        // belongs to it.
        scene = Scene();
        if (scene == nullptr) co_return;
        if (SceneItemBaseCtrl* unit = PickDialogueUnit(scene->enemyUnitsPooler))
            if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
                overlay->ShowDialogue(*unit);
        co_await engine::WaitForSeconds(engine::Random::Range(30.0f, 40.0f));
    }
}

// ---- Authoring
// ------------------------------------------------------------------------------------------------

void StageItemBaseCtrl::FillObjects() {
    if (sceneObjects.empty() || !WaypointsHelper || !WaypointsHelper->StartPoint ||
        !WaypointsHelper->EndPoint)
        return;
    GameObject* art = gameObject().FindChild("Content/Art");
    if (art == nullptr) return;
    const Vector3 start = WaypointsHelper->StartPoint->transform().position();
    const float endX = WaypointsHelper->EndPoint->transform().position().x;
    for (float x = start.x; x < endX;) {
        // The step comes before the placing, so nothing stands on the start point and the last
        // object can land beyond the end. From 0 to 10 with steps 4, 5 and 3, objects stand at 4,
        // 9 and 12.
        x += engine::Random::Range(3.0f, 6.0f);
        const std::string& name = sceneObjects[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(sceneObjects.size())))];
        GameObject* made = UtilsUi::CreateInstance(name, *art, true);
        if (made) made->transform().SetPosition({x, start.y + engine::Random::Range(0.0f, -0.4f), -0.1f});
    }
}

void StageItemBaseCtrl::ResetSortingOrders() {
    // Gives every renderer the same sorting order, so depth is left to the local z. An empty z
    // keeps the object's present depth, and a missing object is skipped.
    auto order = [](GameObject* object, std::optional<float> z) {
        if (object == nullptr) return;
        if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->sortingOrder = 0;
        if (z) {
            Vector3 local = object->transform().localPosition();
            local.z = *z;
            object->transform().SetLocalPosition(local);
        }
    };
    order(gameObject().FindDeepChild("Platform"), std::nullopt);
    // Trenches are found by name, counting from Trench1, and the first gap ends the search:
    // without a Trench3, a Trench4 is not touched.
    for (int n = 1;; ++n) {
        GameObject* trench = gameObject().FindDeepChild("Trench" + std::to_string(n));
        if (trench == nullptr) break;
        order(trench, -0.2f);
        GameObject* bags = trench->FindDeepChild("SandBags");
        order(bags, -0.1f);
        // The bags can hold a direct child of the same name; it gets the sorting order but keeps
        // its depth relative to its parent.
        if (bags) order(bags->FindChild("SandBags"), std::nullopt);
    }
    order(gameObject().FindDeepChild("TerrainSmallHills"), -0.1f);
}
