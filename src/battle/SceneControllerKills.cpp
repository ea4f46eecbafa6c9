// The orchestrator's handling of deaths on the lane (what an enemy yields, the money bonus, the quest goal,
// the commander's notice, the battle music's intensity) and the small queries kept beside it: instance
// ids, items by instance id, each side's front unit, the backdrop in use and the armed drop.
//
// The money-bonus bank: each battle starts it one below the threshold T (InitLoadMission), so the first
// enemy that yields courage places a bonus (from mission 2 on). A bonus is placed only by the kill that
// carries the bank from below T to T or more; while that bonus lies uncollected the bank grows and no
// further one is placed. Collecting it (its death) empties the bank; the player receives T, paid by the
// overlay's tap, not the bank's content. Courage from kills never enters the wallet directly.
#include <algorithm>
#include <string>

#include "battle/AIController.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "services/SoundController.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace {

constexpr int kCourage = 151;
constexpr int kRage = 152;
constexpr const char* kDefaultBackdrop = "BG_2";
// The money bonus lies this far toward the player from the enemy that yielded it, but never closer to
// the start point than kStartMargin (it is then moved to kStartOffset right of it).
constexpr float kBonusShift = 0.75f;
constexpr float kStartMargin = 0.3f;
constexpr float kStartOffset = 0.5f;

bool OnField(const SceneItemBaseCtrl* item) {
    return item != nullptr && item->gameObject().activeSelf() && !item->waitingToUnload;
}

// Counts as its side's front: on the field (a wrecked vehicle still counts), not a drag-and-drop item.
bool FrontCandidate(const SceneItemBaseCtrl* item) {
    if (item == nullptr || !item->gameObject().activeSelf() || item->itemData == nullptr) return false;
    if (item->itemData->dragAndDrop) return false;
    return !item->waitingToUnload || item->itemData->isVehicle;
}

SceneItemBaseCtrl* FindByInstanceId(const SceneItemPooler& pool, std::string_view id) {
    for (const auto& slot : pool.pooledItems)
        if (SceneItemBaseCtrl* item = slot.get(); OnField(item) && item->instanceId == id) return item;
    return nullptr;
}

}  // namespace

// ---- Deaths -----------------------------------------------------------------------------------------------

void SceneController::OnUnitKilled(SceneItemBaseCtrl& item) {
    if (StageItemBaseCtrl* running = stage.get()) running->OnUnitKilled(item);
    if (item.isEnemy) {
        GainResourceFromUnit(item);
        UtilsProgress::AchieveQuestGoal(Data::QuestGoals::DESTROY_ENEMY);
    } else if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) {
        overlay->OnUnitKilled();
    }
    if (Config::newAISystem)
        if (AIController* commander = AIController::instance.get()) commander->OnUnitKilled(item);
    UpdateSniperPresence();
    if (SoundController* sound = SoundController::instance.get(); sound && !item.deadSound.empty())
        sound->PlaySoundEffect(item.deadSound, false, 0.7f);
    RefreshGameplayIntesityStatus();
}

void SceneController::GainResourceFromUnit(SceneItemBaseCtrl& unit) {
    _lastGainedUnit = &unit;
    if (unit.itemData == nullptr) return;
    const Data::SceneItemData& record = *unit.itemData;
    const std::size_t count = std::min(record.gainResources.size(), record.gainResourceCounts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& resource = record.gainResources[i];
        if (!resource) continue;
        if (resource->itemId == kRage) {
            _GainRagePointsFromUnit(record.gainResourceCounts[i]);
        } else if (resource->itemId == kCourage) {
            _GainMoneyFromUnit(record.gainResourceCounts[i]);
        }
    }
}

void SceneController::_GainRagePointsFromUnit(int count) {
    const auto rage = Items::instance ? Items::instance->GetResourceItem(kRage) : nullptr;
    const int max = rage ? std::max(rage->max, 0) : 0;
    SetCurrentRagePoints(std::clamp(currentRagePoints() + count, 0, max));
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->RefreshItemButtons();
}

void SceneController::_GainMoneyFromUnit(int count) {
    const int threshold = Items::instance ? Items::instance->moneyBonusThresholdLimit : 0;
    const int old = _gainedMoneyFromUnits;
    _gainedMoneyFromUnits = old + count;
    if (!(old < threshold && threshold <= _gainedMoneyFromUnits) || currentMission < 2) return;
    const SceneItemBaseCtrl* from = _lastGainedUnit.get();
    engine::Vector3 at = from ? from->_currentPosition : engine::Vector3{};
    at.x -= kBonusShift;
    CreateMoneyBonusItem(at, [this] { _gainedMoneyFromUnits = 0; });
}

SceneItemBaseCtrl* SceneController::CreateMoneyBonusItem(engine::Vector3 position,
                                                         std::function<void()> callback) {
    const StageItemBaseCtrl* running = stage.get();
    const WaypointsHelperCtrl* lane = running ? running->WaypointsHelper.get() : nullptr;
    if (lane && lane->StartPoint) {
        const engine::Vector3 start = lane->StartPoint->transform().position();
        if (position.x < start.x + kStartMargin) position = start + engine::Vector3{kStartOffset, 0, 0};
    }
    SceneItemBaseCtrl* bonus = AddSceneItem(ItemIds::MONEY_BONUS, {}, false, position);
    if (bonus && callback) bonus->OnItemKilledEvent.Add(std::move(callback));
    // The player collects it with a tap on the overlay's tap point over it.
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get(); overlay && bonus)
        overlay->CreateMoneyBonusItemTapPoint(*bonus);
    return bonus;
}

void SceneController::RefreshGameplayIntesityStatus() {
    isGameplayIntense = false;
    if (currentMission <= 2) return;
    if (const StageItemBaseCtrl* running = stage.get()) {
        const int trenches = running->TrenchCount();
        isGameplayIntense = (running->occuppiedTrench < 0 && running->occuppiedTrenchEnemy <= 0) ||
                            running->occuppiedTrench == trenches - 1;
    }
    if (SoundController* sound = SoundController::instance.get()) sound->RefreshGamePlayBGMIntensity();
}

// ---- Instance ids -----------------------------------------------------------------------------------------

std::string SceneController::GetUnusedInstanceId() {
    return std::to_string(_instanceIdCounter++);
}

SceneItemBaseCtrl* SceneController::GetSceneItemEnemyByInstanceId(std::string_view id) const {
    return FindByInstanceId(enemyUnitsPooler, id);
}

SceneItemBaseCtrl* SceneController::GetSceneItemUserByInstanceId(std::string_view id) const {
    return FindByInstanceId(userUnitsPooler, id);
}

// ---- Front units ------------------------------------------------------------------------------------------

SceneItemBaseCtrl* SceneController::GetFrontUnitUser() const {
    SceneItemBaseCtrl* front = nullptr;
    float best = -999;
    for (const auto& slot : userUnitsPooler.pooledItems) {
        SceneItemBaseCtrl* item = slot.get();
        if (!FrontCandidate(item) || item->itemId == ItemIds::MONEY_BONUS) continue;
        if (item->currentPositionX() > best) {
            best = item->currentPositionX();
            front = item;
        }
    }
    return front;
}

SceneItemBaseCtrl* SceneController::GetFrontUnitEnemy() const {
    SceneItemBaseCtrl* front = nullptr;
    float best = 999;
    for (const auto& slot : enemyUnitsPooler.pooledItems) {
        SceneItemBaseCtrl* item = slot.get();
        if (!FrontCandidate(item)) continue;
        if (item->currentPositionX() < best) {
            best = item->currentPositionX();
            front = item;
        }
    }
    return front;
}

// ---- Backdrop and the armed drop --------------------------------------------------------------------------

void SceneController::ActivateStageItemBG(std::string_view name) {
    DeactivateStageItemBG();
    _activatedStageItemBG.reset();
    const std::string wanted = name.empty() ? std::string(kDefaultBackdrop) : std::string(name);
    if (engine::GameObject* container = StageItemBGContainer.get()) {
        for (engine::GameObject* child : container->children()) {
            if (child->name() != wanted) continue;
            if (auto* backdrop = child->GetComponent<StageItemBgPrefabCtrl>()) {
                _activatedStageItemBG = backdrop;
                child->SetActive(true);
                backdrop->UpdateParallaxEffect();
                return;
            }
        }
    }
    engine::Debug::LogError("SceneController: no backdrop named '" + wanted + "'");
}

StageItemBgPrefabCtrl* SceneController::GetActivatedStageItemBg() const {
    return _activatedStageItemBG.get();
}

int SceneController::GetReadyDropUnit() const {
    return _readyDropUnit;
}
