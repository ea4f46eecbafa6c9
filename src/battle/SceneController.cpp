/*
 * Runs a battle from the choice of mission to the teardown, and keeps the flags, rewards and pools
 * that the battle shares. Init prepares the pools and opens the first screen; LoadCampaign or
 * LoadBoss builds the stage and calls InitLoadMission, which raises warStarted; OnMissionLoaded
 * then sets the camera, the sounds and the enemy going. Victory or Defeated ends the war once, and
 * UnloadMission takes the stage down. The flags warStarted, warEnded and missionLoadedCalled_ turn
 * away calls that come twice or out of order. RegisterTemplate and BuildTemplate describe the
 * scene object itself.
 */
#include "battle/SceneController.hpp"

#include <algorithm>
#include <string>

#include "battle/AIController.hpp"
#include "battle/CameraController.hpp"
#include "battle/DynamicsHelperCtrl.hpp"
#include "battle/DynamicsItems.hpp"
#include "battle/ScaleWidthCamera.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Time.hpp"
#include "engine/time/WallClock.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "services/AnalyticsController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/TutorialController.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/ProjectileCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "units/SceneItemPrefabCtrl.hpp"
#include "units/SceneItemSpriteCtrl.hpp"
#include "units/SceneItemUICtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionLoadingWindowCtrl.hpp"
#include "windows/QuestWindowCtrl.hpp"

using engine::Debug;
using engine::GameObject;

engine::Ref<SceneController> SceneController::instance;
std::optional<int> SceneController::developmentBattle;

namespace {

constexpr int kFirstTutorial = 112;
constexpr int kEnemyBase = 706;
// Courage a battle opens with: InitLoadMission gives the first amount to a campaign mission and
// the second to any other type.
constexpr int kCourageCampaign = 15;
constexpr int kCourageOther = 50;
constexpr int kRageAtStart = 2;

bool IsDevelopmentBuild() {
    return Config::env == Data::ENVIRONMENT::DEVELOPMENT;
}

// The result points into `names` itself, so it holds only while that vector is neither changed nor
// destroyed. Names are compared whole and the first match wins; null means no match.
const std::string* FindByName(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& entry : names)
        if (entry == name) return &entry;
    return nullptr;
}

// Battle start: every sound fades, then the war horn, the approaching vehicle, the battle music and the
// environment.
void PlayBattleStartSounds() {
    SoundController* sound = SoundController::instance.get();
    if (sound == nullptr) return;
    // The stop has to come first, since it would cut off the sounds started after it.
    sound->StopAllSounds();
    sound->PlaySoundEffect("war_horn", false, 0.5f);
    sound->PlaySoundEffect("vehicle_approaching", false, 1.0f);
    sound->PlayGamePlayBGM();
    sound->PlayEnvSounds();
}

// Unload: the battle music and the environment stop.
void StopBattleSounds() {
    if (SoundController* sound = SoundController::instance.get()) {
        sound->StopGamePlayBGM();
        sound->StopEnvSounds();
    }
}

void Track(const std::string& eventName) {
    if (AnalyticsController* analytics = AnalyticsController::instance.get()) analytics->Track(eventName);
}

}  // namespace

SceneController::SceneController() {
    // Seconds that must pass before ResetLoginTimeStamp counts a new login: 5 minutes in a
    // development build, otherwise 18 hours (64800 / 3600).
    _questStreakResetTime = IsDevelopmentBuild() ? 300 : 64800;
    RegisterAction("_RefillMoney", [this] { _RefillMoney(); });
}

// ---- Engine hooks -----------------------------------------------------------------------------------------

void SceneController::Awake() {
    instance = this;
    if (GameObject* root = UIRoot.get()) root->SetActive(true);
    if (GameObject* design = Design.get()) design->SetActive(false);
    InstallStoreQueries();
}

// Called from Awake and again from Init, so a store that did not exist at the first call is still
// hooked up at the second. Repeating it adds nothing: the two functions are overwritten, and the
// event's old subscription is removed before the new one is added.
void SceneController::InstallStoreQueries() {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    store->battleCostCheck = [](int costType, int cost) {
        // The scene is looked up at each call, not captured, so a check made without a scene
        // answers that the cost cannot be paid.
        const SceneController* scene = SceneController::instance.get();
        return scene != nullptr && scene->IsCostAvailable(costType, cost);
    };
    store->questRewardPayer = [](const Data::IntMap& rewards) {
        if (SceneController* scene = SceneController::instance.get()) {
            scene->AddToEarnedRewards(rewards);
            scene->CheckAndUpdateEarnedRewards(true);
        }
    };
    // The daily quests' reset also clears the quest streak.
    store->OnResetAllDailyQuestsEvent.RemoveOwner(this);
    store->OnResetAllDailyQuestsEvent.Add([this] { ResetStreakValues(); }, this);
}

void SceneController::OnDestroy() {
    if (instance.get() != this) return;
    if (isOnMultiplayerMode)
        if (MultiplayerController* versus = MultiplayerController::instance.get()) versus->DestroyQuickGame();
    if (LocalStore* store = LocalStore::instance) {
        store->battleCostCheck = nullptr;
        store->questRewardPayer = nullptr;
        store->OnResetAllDailyQuestsEvent.RemoveOwner(this);
    }
    instance.reset();
}

void SceneController::Update() {
    // Developer keys: never in the game a player runs.
    if (!IsDevelopmentBuild()) return;
    if (engine::Input::GetKeyDown(engine::Key::T) || engine::Input::GetKeyDown(engine::Key::D)) {
        if (LocalStore* store = LocalStore::instance) store->SetFuelCount(0);
    }
    if (engine::Input::GetKeyDown(engine::Key::C)) {
        if (UIController* ui = UIController::Current())
            ui->ShowTutorialWindow("Courage Points",
                                   "Courage accumulates automatically. \nSpend it to hire units.",
                                   "courage_resource_thumb", nullptr, 180);
    }
}

// ---- Start-up ---------------------------------------------------------------------------------------------

void SceneController::Init() {
    fuelRefilledByAds = 0;
    _instanceIdCounter = 100000;
    InstallStoreQueries();

    _PreloadStageItemBGPrefabs();

    userUnitsPooler.container = SceneItemContainer;
    enemyUnitsPooler.container = SceneItemContainer;
    userUnitsPooler.Init();
    enemyUnitsPooler.Init();
    ResetSceneItemPrefabsPooler();
    ResetParticlesPooler();
    ResetProjectilesPooler();

    LocalStore* store = LocalStore::instance;
    const bool hasFirstWin = store && store->GetWins(Data::LocationType::LOCATION_1) > 0;
    const TutorialController* tutorials = TutorialController::instance.get();
    const bool firstTutorialPlayed = tutorials == nullptr || tutorials->IsTutorialPlayed(kFirstTutorial);
    UIController* ui = UIController::Current();
    // A new player goes straight into mission 1, but only while both signs agree: no win at the
    // first location and the first tutorial unplayed. Without a tutorial controller the tutorial
    // counts as played, so the login or main menu window is asked for instead.
    if (!hasFirstWin && !firstTutorialPlayed) {
        LoadCampaign(1, Data::LocationType::LOCATION_1);
    } else if (Config::inHouseServerEnabled) {
        if (ui) ui->ShowLoginWindow();
    } else if (ui) {
        ui->ShowMainMenuWindow();
    }

    lastDroppedUnit.reset();
    ResetLoginTimeStamp();
    CheckFuel();

    const Items* items = Items::instance;
    // A slot starts unlocked when the catalogue offers no lock of that kind, and also when there
    // is no catalogue. RelockSlots follows the same two settings after a battle.
    slotUnlockedByAds = !(items && items->slotLockWithAdsAvailable);
    slotUnlockedByPurchase = !(items && items->slotLockWithCoinsAvailable);

    // Comes last because it replaces whatever was opened above: it closes the windows and the
    // menu, and the load it makes tears down a stage already loaded.
    if (developmentBattle) LoadDevelopmentBattle(*developmentBattle);
}

void SceneController::_PreloadStageItemBGPrefabs() {
    for (const std::string& name : stageItemBGPrefabs) {
        if (name.empty()) continue;
        if (!engine::Templates::Has(name)) {
            Debug::LogError("SceneController: no backdrop template named '" + name + "'");
            continue;
        }
        GameObject* backdrop = engine::Instantiate(name, StageItemBGContainer.get(), false);
        if (backdrop == nullptr) continue;
        if (StageItemBgPrefabCtrl* bg = backdrop->GetComponent<StageItemBgPrefabCtrl>()) bg->Init();
    }
}

// Loads a mission without the menus. The number is tried as a boss id first, and as a campaign
// mission only when no boss has it. The result says that a war is on, not that fighting has begun;
// that waits for OnMissionLoaded.
bool SceneController::LoadDevelopmentBattle(int mission) {
    const Items* items = Items::instance;
    if (items == nullptr) {
        Debug::LogError("SceneController: no catalogue to load mission " + std::to_string(mission) + " from");
        return false;
    }
    if (WindowController* host = WindowController::instance.get()) host->CloseAllWindows();
    // The main menu is on no back/home stack; its battle button closes it when it starts a mission, and
    // so does this start.
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get(); menu && menu->IsActive())
        menu->Close();
    if (items->GetBossItem(mission)) {
        LoadBoss(mission);
    } else {
        LoadCampaign(mission, items->GetLocationType(mission));
    }
    if (!warStarted) return false;
    StartCoroutine(_StartDevelopmentBattle(), "SceneController._StartDevelopmentBattle");
    return true;
}

engine::Routine SceneController::_StartDevelopmentBattle() {
    co_await engine::NextFrame();
    // The mission loading window starts the battle when its bar is done; without one, this does.
    if (MissionLoadingWindowCtrl::instance && MissionLoadingWindowCtrl::instance->IsActive()) co_return;
    if (warStarted && !missionLoadedCalled_) OnMissionLoaded();
}

// ---- Missions ---------------------------------------------------------------------------------------------

const std::string* SceneController::CampaignStageName(int mission) const {
    // Missions 1 to 3 have their stages looked up by name, and null comes back when the list lacks
    // one; StageTemplateExists accepts that null. Mission 4 and above share StageItemBase, as
    // would zero or a negative number.
    if (mission == 1 && Config::singleMissionTutorial)
        return GetStagePrefabByName(kStageSingleMissionTutorial);
    if (mission == 1 || mission == 2) return GetStagePrefabByName(kStageCampaign1);
    if (mission == 3) return GetStagePrefabByName(kStageCampaign3);
    return &StageItemBase;
}

namespace {

// False (logged) when `templateName` names no template.
bool StageTemplateExists(const std::string* templateName, const std::string& what) {
    if (templateName && !templateName->empty() && engine::Templates::Has(*templateName)) return true;
    Debug::LogError("SceneController: no stage template " +
                    (templateName ? "named '" + *templateName + "'" : std::string("listed")) + " for " +
                    what);
    return false;
}

// The stage made from the template under the container, active; null (logged) when it makes no stage.
StageItemBaseCtrl* MakeStage(const std::string& templateName, GameObject* container,
                             const std::string& what) {
    GameObject* object = engine::Instantiate(templateName, container, true);
    StageItemBaseCtrl* made = object ? object->GetComponent<StageItemBaseCtrl>() : nullptr;
    if (made == nullptr) {
        Debug::LogError("SceneController: template '" + templateName + "' makes no stage for " + what);
        if (object) engine::Destroy(object);
    }
    return made;
}

}  // namespace

// Builds a campaign battle up to the point where OnMissionLoaded can start it. The record and the
// template are checked before the running battle is unloaded, so a request that fails either check
// leaves that battle and the current mission fields untouched.
void SceneController::LoadCampaign(int mission, Data::LocationType location) {
    const Items* items = Items::instance;
    const std::string what = "campaign mission " + std::to_string(mission);
    if (items == nullptr || !items->GetMissionItem(mission)) {
        Debug::LogError("SceneController: " + what + " has no record");
        return;
    }
    if (!StageTemplateExists(CampaignStageName(mission), what)) return;
    // A battle still loaded is torn down first, so its stage and items do not outlive it.
    if (stage) UnloadMission();

    currentMissionType = Data::MissionType::CAMPAIGN;
    currentMission = mission;
    currentLocationtype = location;
    if (UIController* ui = UIController::Current()) ui->ShowMissionLoadingWindow(mission, location);
    if (!_LoadCampaignStage(mission)) return;
    // The order matters: InitLoadMission resets the unit pools and the battle's state, so the
    // enemy base is dropped after it, into the fresh battle.
    InitLoadMission();
    InitBossBase();
    Track("Mission_" + std::to_string(mission));
}

// Differs from LoadCampaign in where the stage comes from: the boss id leads to a linked mission
// record, whose prefabName names the template. `currentMission` then holds the boss id, so code
// that reads it has to look at `currentMissionType` as well.
void SceneController::LoadBoss(int bossId) {
    const Items* items = Items::instance;
    const std::string what = "boss " + std::to_string(bossId);
    const auto boss = items ? items->GetBossItem(bossId) : nullptr;
    if (!boss) {
        Debug::LogError("SceneController: " + what + " has no record");
        return;
    }
    const auto record = items->GetLinkedMissionItemFromBossId(bossId);
    if (!record) {
        Debug::LogError("SceneController: " + what + " has no linked mission record");
        return;
    }
    if (!StageTemplateExists(GetStagePrefabByName(record->prefabName), what)) return;
    if (stage) UnloadMission();

    currentMissionType = Data::MissionType::BOSSES;
    currentMission = bossId;
    if (UIController* ui = UIController::Current())
        ui->ShowMissionLoadingWindow(bossId, Data::LocationType::LOCATION_1);
    if (!_LoadBossStage(bossId)) return;
    InitLoadMission();
    Track("Mission_boss_" + boss->name);
}

bool SceneController::_LoadCampaignStage(int mission) {
    const std::string what = "campaign mission " + std::to_string(mission);
    const std::string* name = CampaignStageName(mission);
    if (!StageTemplateExists(name, what)) return false;
    StageItemBaseCtrl* made = MakeStage(*name, StageContainer.get(), what);
    if (made == nullptr) return false;
    stage = made;
    made->missionData = Items::instance ? Items::instance->GetMissionItem(mission) : nullptr;
    made->transform().SetLocalPosition({0, 0, 0});
    // Mission 4 and above use the shared stage, so their waypoints and trenches are created here,
    // before Init runs; the record assigned above is in place for both calls.
    if (mission > 3) made->CreateWaypointsAndTrenches();
    made->Init();
    return true;
}

bool SceneController::_LoadBossStage(int bossId) {
    const std::string what = "boss " + std::to_string(bossId);
    const auto record = Items::instance ? Items::instance->GetLinkedMissionItemFromBossId(bossId) : nullptr;
    if (!record) {
        Debug::LogError("SceneController: " + what + " has no linked mission record");
        return false;
    }
    const std::string* name = GetStagePrefabByName(record->prefabName);
    if (!StageTemplateExists(name, what)) return false;
    StageItemBaseCtrl* made = MakeStage(*name, StageContainer.get(), what);
    if (made == nullptr) return false;
    stage = made;
    made->missionData = record;
    made->bossId = bossId;
    made->transform().SetLocalPosition({0, 0, 0});
    made->Init();
    return true;
}

// Puts the battle's shared state back to its opening values. Both load methods call it once the
// stage stands. Counters, pools, booster flags and timers are cleared together, so that the
// previous battle does not leak into this one.
void SceneController::InitLoadMission() {
    missionStartTime = engine::Time::realtimeSinceStartup();
    timePlayed = 0;
    totalExpense = 0;
    deathCount = 0;
    warPassed = false;
    warEnded = false;
    isGameplayIntense = false;
    missionLoadedCalled_ = false;
    // The versus lists go out with every synchronisation: each battle starts them empty.
    killedUnits.clear();
    diedUnits.clear();

    warStarted = true;

    SetCurrentCouragePoints(currentMissionType == Data::MissionType::CAMPAIGN ? kCourageCampaign
                                                                              : kCourageOther);
    SetCurrentRagePoints(kRageAtStart);

    userUnitsPooler.Reset();
    enemyUnitsPooler.Reset();
    ResetSceneItemPrefabsPooler();
    ResetSceneItemPixelSpritesPooler();
    ResetSceneItemUIPooler();

    usedItems.Clear();
    artilleryControllingOfficer.reset();
    isGasAttackUser = false;
    isGasAttackEnemy = false;
    isMaskActivatedUser = false;
    isMaskActivatedEnemy = false;
    isOnArtilleryMode = false;
    isShieldBoosterPackActive = false;
    isProduction2XBoosterPackActive = false;
    isAttack2XBoosterPackActive = false;
    // The timers are stopped as well as the flags cleared: one left over from the last battle
    // would otherwise run out during this one and could switch off a booster dropped in it.
    StopCoroutine(_dropProduction2XCoroutine);
    StopCoroutine(_dropAttack2XCoroutine);
    StopCoroutine(_dropShieldCoroutine);
    // The reinforcement's end goes with its battle too; its flag would otherwise stay on for good.
    StopCoroutine(_dropReinforcementCoroutine);
    isReinforcementBoosterPackActive = false;

    enemySniperPresence = false;
    userSniperPresence = false;
    earnedRewards.reset();
    earnedGifts.reset();
    // Starts one short of the limit: a limit of 20 gives 19, so the next unit of money reaches it.
    // Without a catalogue the start is -1.
    _gainedMoneyFromUnits = (Items::instance ? Items::instance->moneyBonusThresholdLimit : 0) - 1;

    _readyDropUnit = -1;
    StopCoroutine(_maskDeactivationUserCoroutine);
    StopCoroutine(_maskDeactivationEnemyCoroutine);
}

void SceneController::InitBossBase() {
    // Only missions 10, 20, 30 and so on have an enemy base. Zero is ruled out by itself, since 0
    // % 10 is also 0.
    if (currentMission == 0 || currentMission % 10 != 0) return;
    const StageItemBaseCtrl* running = stage.get();
    const WaypointsHelperCtrl* lane = running ? running->WaypointsHelper.get() : nullptr;
    const GameObject* end = lane ? lane->EndPoint.get() : nullptr;
    if (end == nullptr) {
        Debug::LogError("SceneController: the stage of mission " + std::to_string(currentMission) +
                        " has no end point for the enemy base");
        return;
    }
    engine::Vector3 position = end->transform().position();
    position.x -= 1;
    DropEnemy(kEnemyBase, position);
}

void SceneController::OnMissionLoaded() {
    // The loading window or the development routine may call this, and only the first call of a
    // loaded battle gets through. Without the second flag the sounds and waves would start over.
    if (!warStarted || missionLoadedCalled_) return;
    missionLoadedCalled_ = true;

    if (CameraController* camera = CameraController::instance.get()) camera->OnMissionLoaded();
    if (UIController* ui = UIController::Current()) ui->OnMissionLoaded();
    if (TutorialController* tutorials = TutorialController::instance.get()) tutorials->OnMissionLoaded();
    if (TutorialSingleMissionController* single = TutorialSingleMissionController::instance.get())
        single->OnMissionLoaded();

    StartRefillMoney();

    PlayBattleStartSounds();

    if (StageItemBgPrefabCtrl* bg = _activatedStageItemBG.get())
        if (DynamicsHelperCtrl* dynamics = bg->DynamicsHelper.get()) dynamics->OnMissionLoaded();

    // In a versus battle the opponent is the enemy's command: neither the mission's wave graph nor the
    // timed commander joins it.
    WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get();
    if (waves && !waves->editor && !isOnMultiplayerMode) {
        waves->Stop();
        const auto text = Items::instance ? Items::instance->GetWaveConfig(currentMission) : std::nullopt;
        if (text && !text->empty()) {
            std::string error;
            const JsonValue document = JsonValue::Parse(*text, error);
            // The commander further down is called whether or not a graph plays, so a text that
            // fails to parse costs the mission only its graph.
            if (document.IsNone()) {
                Debug::LogError("SceneController: the wave graph of mission " +
                                std::to_string(currentMission) + " is not JSON (" + error +
                                "); the enemy commander plays instead");
            } else {
                waves->Play(document);
            }
        }
    }

    if (StageItemBaseCtrl* running = stage.get()) running->OnMissionLoaded();
    if (AIController* commander = AIController::instance.get(); commander && !isOnMultiplayerMode)
        commander->OnMissionLoaded(false);
}

void SceneController::Victory() {
    // Once per war, and only in one: a late call after the unload changes no progress.
    if (warEnded || !warStarted) return;
    warEnded = true;
    warPassed = true;
    // Both readings come from the same clock; the first was taken by InitLoadMission, so the time
    // the loading window was up is counted too.
    timePlayed = engine::Time::realtimeSinceStartup() - missionStartTime;

    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->Close();
    if (StageItemBaseCtrl* running = stage.get()) running->PlayWinningGimmics();

    if (const Items* items = Items::instance) {
        AddToEarnedRewards(items->GetRewardsFromMission(currentMission, currentMissionType).get());
        AddToEarnedGifts(items->GetGiftsFromMission(currentMission).get());
    }

    LocalStore* store = LocalStore::instance;
    if (currentMissionType == Data::MissionType::CAMPAIGN) {
        // A versus battle is fought on a campaign mission but is no step of the campaign.
        if (!isOnMultiplayerMode) {
            // The stored win is the highest mission won, so it only moves up: with 8 stored,
            // winning 5 again leaves 8, and winning 9 stores 9.
            if (currentMission > GetCurrentLocationWins()) SetCurrentLocationWins(currentMission);
            if (store) store->SetCurrentCampaignDefeatCount(0);
        }
        RelockSlots();
        if (store) store->ResetSlotPurchasedByAds();
    }
    if (currentMissionType == Data::MissionType::BOSSES && store) {
        const int levels = Items::instance ? static_cast<int>(Items::instance->GetBossLevels().size()) : 1;
        // Raises the boss's level by one and holds it between 1 and the number of levels. With 3
        // levels, 1 becomes 2 and 3 stays 3. The cap is itself at least 1, because std::clamp
        // needs a lower bound no greater than the upper one, even when the level list is empty.
        store->SetBossLevel(currentMission,
                            std::clamp(store->GetBossLevel(currentMission) + 1, 1, std::max(levels, 1)));
    }
    if (currentMissionType != Data::MissionType::BOSSES) {
        if (AnalyticsController* analytics = AnalyticsController::instance.get())
            analytics->PostMissionTime(currentMission, static_cast<int>(timePlayed));
    }
    if (WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get()) waves->Stop();
    UtilsProgress::AchieveQuestGoal(Data::QuestGoals::COMPLETE_MISSION);
}

// The losing end of the war. Unlike Victory, it opens the result window itself and relocks the
// slots whatever the mission type.
void SceneController::Defeated() {
    if (warEnded || !warStarted) return;
    warEnded = true;
    warPassed = false;
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->Close();
    if (UIController* ui = UIController::Current()) ui->ShowResultWindow(false);

    LocalStore* store = LocalStore::instance;
    // Only a defeat at the next unwon mission is counted: with 7 as the stored win, losing 8 adds
    // one, while losing 5 again or losing a versus battle adds nothing. Victory in a campaign
    // mission sets the count back to zero.
    if (currentMissionType == Data::MissionType::CAMPAIGN && store && !isOnMultiplayerMode &&
        currentMission == GetCurrentLocationWins() + 1)
        store->SetCurrentCampaignDefeatCount(store->GetCurrentCampaignDefeatCount() + 1);
    RelockSlots();
    Track("Mission_fail_" + std::to_string(currentMission));
    // Nothing sends more enemies once the war is over.
    if (WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get()) waves->Stop();
}

// Takes a battle down, finished or not. The flags drop first, so a Victory, Defeated or
// OnMissionLoaded call set off by the teardown returns at once. The mission's number, type and
// location are kept, because RestartMission loads from them.
void SceneController::UnloadMission() {
    warStarted = false;
    warEnded = false;
    missionLoadedCalled_ = false;

    userUnitsPooler.Reset();
    enemyUnitsPooler.Reset();
    ResetSceneItemPrefabsPooler();

    if (StageItemBaseCtrl* running = stage.get()) {
        // The stage reference is read a second time below because this call may itself destroy the
        // stage, which would leave `running` dangling.
        running->OnMissionUnloaded();
        // Deactivated first: its routines and timers end now, not at the end of the frame.
        if (StageItemBaseCtrl* still = stage.get()) {
            still->gameObject().SetActive(false);
            engine::Destroy(&still->gameObject());
        }
    }
    stage.reset();
    DeactivateStageItemBG();

    if (UIController* ui = UIController::Current()) ui->OnMissionUnloaded();
    if (TutorialController* tutorials = TutorialController::instance.get()) tutorials->OnMissionUnloaded();
    if (TutorialSingleMissionController* single = TutorialSingleMissionController::instance.get())
        single->OnMissionUnloaded();

    StopRefillMoney();
    StopBattleSounds();
    // Cleared only after the stage, the UI and the tutorials have been told, so they can still see
    // that it was a versus battle.
    isOnMultiplayerMode = false;

    // The backdrop was switched off above but its reference is kept, so its dynamics can still be
    // reached here.
    if (StageItemBgPrefabCtrl* bg = _activatedStageItemBG.get())
        if (DynamicsHelperCtrl* dynamics = bg->DynamicsHelper.get()) dynamics->UnloadMission();
    if (AIController* commander = AIController::instance.get()) commander->UnloadMission();
    if (WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get()) waves->Stop();
    RelockSlots();
    StopBattleRoutines();
}

// Unloads first, which empties `stage`, so the load method does not unload a second time.
void SceneController::RestartMission() {
    UnloadMission();
    if (currentMissionType == Data::MissionType::BOSSES) {
        LoadBoss(currentMission);
    } else if (currentMissionType == Data::MissionType::CAMPAIGN) {
        LoadCampaign(currentMission, currentLocationtype);
    }
}

// Resuming sets the time scale to 1, not to the value it had before the pause, so another speed
// has to be applied again.
void SceneController::Pause(bool isTrue) {
    engine::Time::SetTimeScale(isTrue ? 0.0f : 1.0f);
    isPaused = isTrue;
}

// Only ever locks. A kind of lock the catalogue does not offer leaves its flag alone, so the
// unlocked state Init gave it stays.
void SceneController::RelockSlots() {
    const Items* items = Items::instance;
    if (items && items->slotLockWithAdsAvailable) slotUnlockedByAds = false;
    if (items && items->slotLockWithCoinsAvailable) slotUnlockedByPurchase = false;
}

// Each handle is reset after it is stopped, so no field in this list still refers to a routine of
// the battle just ended. A new timed effect of the battle has to be added to the list, or it could
// run on after the unload.
void SceneController::StopBattleRoutines() {
    for (engine::RoutineHandle* handle :
         {&_maskDeactivationUserCoroutine, &_maskDeactivationEnemyCoroutine, &_OnArtilleryModeCoroutine,
          &_OnAircraftModeCoroutine, &_dropProduction2XCoroutine, &_dropAttack2XCoroutine,
          &_dropShieldCoroutine, &_dropReinforcementCoroutine}) {
        StopCoroutine(*handle);
        handle->reset();
    }
}

// ---- Daily reset and location wins ------------------------------------------------------------------------

void SceneController::ResetLoginTimeStamp() {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    const engine::DateTime now = engine::WallClock::Now();
    const double elapsed = now.SecondsSince(store->GetLastLoginTimeStamp());
    Debug::Log("Seconds since the last login: " + std::to_string(elapsed));
    // A login is counted again when the full period has passed, or when the elapsed time is 1
    // second or less, which takes in a clock set back. With 64800, a gap of 3600 returns here,
    // while 70000 or -20 goes on. The stamp is written only past this test, so the period runs
    // from the last counted login, not from the last start of the game.
    if (elapsed > 1 && static_cast<long long>(elapsed) < _questStreakResetTime) return;
    store->SetLastLoginTimeStamp(now);
    // The reset comes before the login goal; the other way round, the goal just achieved could be
    // wiped with the old day's quests.
    store->ResetAllDailyQuests();
    UtilsProgress::AchieveQuestGoal(Data::QuestGoals::LOGIN);
}

int SceneController::GetCurrentLocationWins() const {
    const LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return 0;
    // The location is derived from `currentMission`, not read from `currentLocationtype`. A
    // missing store or catalogue gives 0, the same answer as no win yet.
    return store->GetWins(items->GetLocationType(currentMission));
}

void SceneController::SetCurrentLocationWins(int campaign) {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return;
    store->SetWins(items->GetLocationType(campaign), campaign);
}

// ---- Templates by name and the backdrop -------------------------------------------------------------------

const std::string* SceneController::GetStagePrefabByName(std::string_view name) const {
    return FindByName(stagePrefabs, name);
}

const std::string* SceneController::GetDynamicsItemPrefabByName(std::string_view name) const {
    return FindByName(dynamicsItemPrefabs, name);
}

const std::string* SceneController::GetStageBGPrefabByName(std::string_view name) const {
    return FindByName(stageItemBGPrefabs, name);
}

void SceneController::DeactivateStageItemBG() {
    if (StageItemBgPrefabCtrl* bg = _activatedStageItemBG.get()) bg->gameObject().SetActive(false);
}

// ---- The main scene's orchestrator ------------------------------------------------------------------------

std::vector<std::string> SceneController::StageTemplates() {
    return {kStageCampaign1, kStageCampaign3, kStageSingleMissionTutorial, kStageDefault, "BossStage1",
            "BossStage2",    "BossStage3"};
}

// Has to run before the scene is made: Init and the load methods ask engine::Templates for stages
// and backdrops by name, and log an error for one that is not registered.
void SceneController::RegisterTemplate() {
    StageItemBaseCtrl::RegisterTemplates();
    StageItemBgPrefabCtrl::RegisterTemplates();
    DynamicsItems::RegisterTemplates();
    engine::Templates::Register(kUnitTemplate, SceneItemBaseCtrl::BuildTemplate);
    SceneItemPixelSpriteCtrl::RegisterTemplates();
    ParticleItemCtrl::RegisterTemplates();
    ProjectileCtrl::RegisterTemplates();
    engine::Templates::Register(RaisingTextPrefabCtrl::kTemplate, RaisingTextPrefabCtrl::BuildTemplate);
    engine::Templates::Register(HealthBarPrefabCtrl::kTemplate, HealthBarPrefabCtrl::BuildTemplate);
    SceneItemSpriteCtrl::RegisterTemplates();
    SceneItemPrefabCtrl::RegisterTemplates();
    // The battle camera: the controller's object (shakes and focus moves) over the camera object (the
    // player's pans), sized to show the same lane span on every screen.
    engine::Templates::Register(kMainCamera, [](GameObject& root) {
        auto& controller = root.AddComponent<CameraController>();
        GameObject& cameraObject = GameObject::Create("Camera", &root);
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        // A starting value: ScaleWidthCamera replaces it as soon as it can work out a size for the
        // screen.
        camera.orthographicSize = 5;
        camera.backgroundColor = engine::Color::FromRGBA8(31, 36, 25);
        auto& scale = cameraObject.AddComponent<ScaleWidthCamera>();
        scale.MainCamera = &camera;
        controller.MainCamera = &camera;
    });

    engine::Templates::Register("SceneController", [](GameObject& root) {
        auto& scene = root.AddComponent<SceneController>();
        scene.questStreaks = QuestWindowCtrl::DefaultQuestStreaks();
        BuildTemplate(root, scene);
    });
}

// Fills in the scene's containers, template names and pools. The pixel, particle, sprite and
// projectile lists follow the names their classes give, so a template added there gets a pool
// without a change here. The number beside each name is the pool's starting count.
void SceneController::BuildTemplate(GameObject& root, SceneController& scene) {
    auto container = [&root](const char* name) { return &GameObject::Create(name, &root); };
    scene.StageItemBGContainer = container("StageItemBGContainer");
    scene.StageContainer = container("StageContainer");
    scene.SceneItemContainer = container("SceneItemContainer");
    scene.ParticlesContainer = container("ParticlesContainer");
    scene.ArmaturePrefabsPoolContainer = container("ArmaturePrefabsPoolContainer");
    scene.Design = &GameObject::Create("Design", &root);

    scene.StageItemBase = kStageDefault;
    scene.stagePrefabs = StageTemplates();
    scene.stageItemBGPrefabs = StageItemBgPrefabCtrl::TemplateNames();
    scene.dynamicsItemPrefabs = DynamicsItems::TemplateNames();
    // The two sides' battlefield items: 30 each to start with, 30 more at each growth.
    scene.userUnitsPooler = SceneItemPooler(kUnitTemplate, 30);
    scene.enemyUnitsPooler = SceneItemPooler(kUnitTemplate, 30);
    // One pool per pixel sheet; a pool grows when a battle needs more of one unit.
    for (const std::string& name : SceneItemPixelSpriteCtrl::TemplateNames())
        scene.sceneItemPixelSpritesPoolers.emplace_back(name, 2);
    // The units' overhead widgets and effects.
    scene.sceneItemUIPooler.emplace_back(RaisingTextPrefabCtrl::kTemplate, 20);
    scene.sceneItemUIPooler.emplace_back(HealthBarPrefabCtrl::kTemplate, 20);
    for (const std::string& name : ParticleItemCtrl::TemplateNames())
        scene.particlesPooler.emplace_back(name, 4);
    for (const std::string& name : SceneItemSpriteCtrl::TemplateNames())
        scene.sceneItemSpritesPoolers.emplace_back(name, 2);
    // One pool per armature renderer, but for the trucks': the stage draws the truck from its pixel sheet.
    for (const std::string& name : SceneItemPrefabCtrl::TemplateNames())
        if (!name.ends_with("Truck")) scene.sceneItemPrefabsPoolers.emplace_back(name, 1);
    // `emplace_back` only adds, so this method expects a scene whose pool lists are still empty; a
    // second run would double the entries.
    for (const std::string& name : ProjectileCtrl::TemplateNames())
        scene.projectilesPooler.emplace_back(name, 4);
}
