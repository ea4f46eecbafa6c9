// Booster packs spent in battle, the reinforcement draw, and the meta-game purchases the troops and
// boosters screen makes through the orchestrator (unit, truck and booster upgrades, hiring), with the
// quest streak's daily reset.
//
// A pack in force is a flag with a held routine that waits out the pack's level duration in game time
// (so it pauses with the game) and then clears the flag. The routines end with the battle (load and
// unload stop them), so a pack left running when a battle is quit can never switch off the same pack
// bought in the next battle.
#include <map>
#include <string>
#include <vector>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Routine.hpp"
#include "services/AnalyticsController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"

namespace {

// These ids select the cases in the switches below, so a new timed pack needs its id handled in
// DropBoosterPacks, _EndBoosterPack and IsUsingBoosterPack alike. If one is missed, the pack may
// be spent without a flag, or its flag may never be cleared.
constexpr int kProduction2X = 106;
constexpr int kShield = 107;
constexpr int kAttack2X = 108;
constexpr int kReinforcement = 658;
constexpr int kHeavyTank = 295;
constexpr int kUpgradesTutorial = 695;
constexpr int kBoosterMaxLevel = 10;
constexpr const char* kFirstReinforcementKey = "reinf_markv_initiated_first_try";
// The reinforcement pool, in draw order.
constexpr int kReinforcementPool[] = {57, 60, 59, 252, 264, 263, 297, kHeavyTank};
// With eight ids in the pool and at most two copies of each, four draws yield at least two
// different units.
constexpr int kReinforcementDraws = 4;

// Does nothing while no analytics controller exists, so callers need no check of their own.
void Track(const std::string& eventName) {
    if (AnalyticsController* analytics = AnalyticsController::instance.get()) analytics->Track(eventName);
}

void PlaySound(std::string_view name) {
    if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(name, false, 1);
}

void ReloadBoosterPanel() {
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        overlay->LoadBoosterPackButtons();
}

}  // namespace

// ---- Booster packs in battle ------------------------------------------------------------------------------

bool SceneController::UseBoosterPack(int itemId) {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return false;
    // The count is read before spending, so the last pack still reports success: with a count of
    // 1, owned is true and stays true after UseBooster has run.
    const bool owned = store->GetBoosterCount(itemId) > 0;
    if (owned) store->UseBooster(itemId);
    return owned;
}

// Spends a pack and puts its effect in force. It returns false, without calling onSuccess, when
// the pack is already running or none is left.
bool SceneController::DropBoosterPacks(int itemId, std::function<void()> onSuccess) {
    const Items* items = Items::instance;
    const auto pack = items ? items->GetBoosterPackItem(itemId) : nullptr;
    // A pack already in force is not paid for twice (the tiles test this too).
    if (IsUsingBoosterPack(itemId)) return false;
    // This call already takes the pack from the store, so tests that may refuse the drop belong
    // above it.
    if (!UseBoosterPack(itemId)) {
        if (UIController* ui = UIController::Current())
            ui->ShowMessageLog("No Items remaining !", {1, 0, 0, 1}, true);
        return false;
    }
    if (pack) Track(pack->name);

    // The switch only picks which flag and which routine handle belong to the pack. The block
    // after it then treats the four packs alike.
    bool* flag = nullptr;
    engine::RoutineHandle* held = nullptr;
    switch (itemId) {
        case kProduction2X:
            flag = &isProduction2XBoosterPackActive;
            held = &_dropProduction2XCoroutine;
            break;
        case kShield:
            flag = &isShieldBoosterPackActive;
            held = &_dropShieldCoroutine;
            break;
        case kAttack2X:
            flag = &isAttack2XBoosterPackActive;
            held = &_dropAttack2XCoroutine;
            break;
        case kReinforcement:
            flag = &isReinforcementBoosterPackActive;
            held = &_dropReinforcementCoroutine;
            break;
        default:
            break;
    }
    if (flag != nullptr) {
        *flag = true;
        // A timer still held from an earlier use would clear the flag before the new duration is
        // over, so it is stopped before its handle is overwritten.
        StopCoroutine(*held);
        // Without an item record the duration is 0, and the routine ends the pack as soon as its
        // wait returns.
        const float duration = pack ? pack->GetLevelDuration() : 0.0f;
        if (gameObject().activeInHierarchy())
            *held = StartCoroutine(_EndBoosterPack(itemId, duration), "SceneController.BoosterPack");
        // Reinforcement acts at once by dropping units. Its flag and timer merely keep a second
        // pack from being spent while the first is in force.
        if (itemId == kReinforcement) StartBoosterReinforcement();
    }

    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        if (BoosterPackItemCtrl* tile = overlay->GetBoosterItem(itemId)) tile->StartTimer();
    // By now the pack has been spent and its flag is set, so the buttons are reloaded after both
    // changes. _EndBoosterPack reloads them again once the flag is cleared.
    ReloadBoosterPanel();
    if (onSuccess) onSuccess();
    return true;
}

// Takes the id rather than a pointer to the flag, and must clear the same flag that
// DropBoosterPacks set for that id.
engine::Routine SceneController::_EndBoosterPack(int itemId, float duration) {
    co_await engine::WaitForSeconds(duration);
    switch (itemId) {
        case kProduction2X:
            isProduction2XBoosterPackActive = false;
            break;
        case kShield:
            isShieldBoosterPackActive = false;
            break;
        case kAttack2X:
            isAttack2XBoosterPackActive = false;
            break;
        case kReinforcement:
            isReinforcementBoosterPackActive = false;
            break;
        default:
            break;
    }
    ReloadBoosterPanel();
}

// Draws ids at random, allowing each at most twice. The result can therefore hold a pair, such as
// 57, 60, 57, 264, but not three of a kind.
std::vector<int> SceneController::DrawReinforcementUnits() {
    // The draw works on a copy, because used-up ids are erased from it and the constant pool must
    // serve the next draw in full.
    std::vector<int> pool(std::begin(kReinforcementPool), std::end(kReinforcementPool));
    std::map<int, int> drawn;
    std::vector<int> out;
    for (int draw = 0; draw < kReinforcementDraws && !pool.empty(); ++draw) {
        // The value is used directly as an index, so the upper bound passed here must be
        // exclusive.
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        const int id = pool[index];
        out.push_back(id);
        // The second copy removes the id from the pool. If 57 at index 0 comes up twice, it is
        // erased and index 0 then means 60, which is why the id is read before the erase.
        if (++drawn[id] >= 2) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return out;
}

// Places the drawn units through DropUnitHard, which charges nothing and ignores the maximum
// counts, since the pack itself was the payment.
void SceneController::StartBoosterReinforcement() {
    engine::Debug::Log("StartBoosterReinforcement");
    PlaySound("defeat");
    bool heavyTankDrawn = false;
    for (const int id : DrawReinforcementUnits()) {
        DropUnitHard(id, {});
        if (id == kHeavyTank) heavyTankDrawn = true;
    }
    LocalStore* store = LocalStore::instance;
    // Without a store the drawn units are still placed, but the first-use bonus cannot be looked
    // up and is skipped.
    if (store == nullptr) return;
    // The first reinforcement is sure to bring a heavy tank: if the four draws held none, one is
    // added as a fifth unit.
    if (!heavyTankDrawn && !store->GetDataBool(kFirstReinforcementKey, false)) DropUnitHard(kHeavyTank, {});
    // The key is set even when the tank came from the draw, so the guarantee is used up by the
    // first pack either way.
    store->SetData(kFirstReinforcementKey, true);
}

// Ids that have no flag report false, so DropBoosterPacks goes on to the stock check for them.
bool SceneController::IsUsingBoosterPack(int boosterId) const {
    switch (boosterId) {
        case kProduction2X:
            return isProduction2XBoosterPackActive;
        case kShield:
            return isShieldBoosterPackActive;
        case kAttack2X:
            return isAttack2XBoosterPackActive;
        case kReinforcement:
            return isReinforcementBoosterPackActive;
        default:
            return false;
    }
}

// ---- Upgrades and hiring ----------------------------------------------------------------------------------

std::optional<Data::CostData> SceneController::UpgradeCost(int itemId, bool truckPrices) const {
    // Prices the step from the current level to the next one. An empty result means that no
    // upgrade can be bought, because data is missing or the table has ended.
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return std::nullopt;
    const int level = store->GetItemLevel(itemId);
    if (level >= static_cast<int>(items->GetUnitLevels().size())) return std::nullopt;
    const auto record = items->GetUnitLevelItem(level + 1);
    if (!record) return std::nullopt;
    // The price is a copy, so replacing its amount for a truck leaves the shared level record
    // alone. The currency still comes from that record.
    Data::CostData price = record->cost;
    if (truckPrices) {
        // The truck's table ends at level 19: a longer unit-level table cannot price a truck beyond it.
        if (level + 1 >= static_cast<int>(std::size(kTruckUpgradeCosts))) return std::nullopt;
        price.cost = kTruckUpgradeCosts[level + 1];
    }
    return price;
}

bool SceneController::UpgradeItem(int itemId, bool truckPrices) {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    const std::optional<Data::CostData> price = UpgradeCost(itemId, truckPrices);
    // A price exists only if UpgradeCost found the store, the items and the row for the next
    // level. That is why all three are used below without further checks.
    if (!price) return false;
    const int level = store->GetItemLevel(itemId);
    const auto record = items->GetUnitLevelItem(level + 1);
    if (!UseCost(price->costType, price->cost, "upgrade")) {
        store->MarkTutorialAsPlayed(kUpgradesTutorial);
        return false;
    }
    // The level is raised only after the payment has gone through, and by the same step that was
    // priced.
    store->SetItemLevel(itemId, level + 1);
    AddToEarnedRewards(record->rewards);
    // The level's rewards must be queued before this call, which hands the queue to the collect
    // window.
    CheckAndUpdateEarnedRewards(true);
    Track("units_upgrade");
    PlaySound("upgrade");
    return true;
}

std::optional<Data::CostData> SceneController::BoosterUpgradeCost(int itemId) const {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return std::nullopt;
    const int level = store->GetBoosterLevel(itemId);
    // At level 9 the row for level 10 is still priced; at level 10 no price is returned.
    if (level >= kBoosterMaxLevel) return std::nullopt;
    std::shared_ptr<Data::BoosterLevelItemData> record;
    switch (itemId) {
        case kProduction2X:
            record = items->GetBooster2xProductionLevelItem(level + 1);
            break;
        case kShield:
            record = items->GetBoosterShieldLevelItem(level + 1);
            break;
        case kAttack2X:
            record = items->GetBooster2XAttackLevelItem(level + 1);
            break;
        default:
            return std::nullopt;  // the reinforcement pack and other ids have no levels
    }
    if (!record) return std::nullopt;
    return record->cost;
}

bool SceneController::UpgradeBooster(int itemId) {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    const std::optional<Data::CostData> price = BoosterUpgradeCost(itemId);
    // The price is tested first, so UseCost is not reached for a pack at its top level or one
    // without levels. After this line store and items are known to exist.
    if (!price || !UseCost(price->costType, price->cost, "upgrade")) return false;
    store->SetBoosterLevel(itemId, store->GetBoosterLevel(itemId) + 1);
    const auto pack = items->GetBoosterPackItem(itemId);
    Track((pack ? pack->name : std::string()) + "_upgrade");
    PlaySound("upgrade");
    return true;
}

// Pays the hire price, records the troop as hired and queues its rewards, in that order, so a
// failed payment leaves no trace in the store.
bool SceneController::HireTroop(int itemId) {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    const auto record = items ? items->GetSceneItemById(itemId) : nullptr;
    // A troop without a hire price cannot be hired (nothing to pay, nothing recorded).
    if (store == nullptr || !record || !record->hireCost) return false;
    if (!UseCost(record->hireCost->costType, record->hireCost->cost, "hire")) return false;
    store->HireTroop(itemId, true);
    // An empty reward list queues nothing, so no empty collect-rewards window opens.
    if (!record->hireRewards.Empty()) AddToEarnedRewards(record->hireRewards);
    // Called even when the hire gave no rewards, because earlier rewards or a pending rank change
    // may still be waiting to be shown.
    CheckAndUpdateEarnedRewards(true);
    return true;
}

// ---- Quest streaks ----------------------------------------------------------------------------------------

void SceneController::ResetStreakValues() {
    // Clears the token count and the stored flag of each step in questStreaks. A step with id 3 is
    // kept under the key "streak_3", so code that sets these flags must build the key the same
    // way.
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    store->SetQuestStreakTokenCount(0);
    for (const Data::QuestStreakItemData& step : questStreaks)
        store->SetData("streak_" + std::to_string(step.id), false);
}
