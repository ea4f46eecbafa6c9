#include "units/SceneItemAttackHelperCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Time.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace {

// Items whose attack is a special weapon's mode, not the unit mode.
constexpr int kGas = 66;
constexpr int kUserArtillery = 76;
constexpr int kGrenade = 195;
constexpr int kBomber = 411;
// Splash attackers that never hit vehicles, and single attackers that skip vehicles farther than 4.
constexpr int kMortar = 73;
constexpr int kHeavyMortar = 252;
constexpr int kFlameThrower = 263;
constexpr float kFarVehicle = 4;

bool SkipsVehiclesOnSplash(int itemId) {
    return itemId == ItemIds::SNIPER || itemId == kMortar || itemId == kHeavyMortar ||
           itemId == kFlameThrower;
}

bool SkipsFarVehicles(int itemId) {
    return itemId == ItemIds::SNIPER || itemId == kHeavyMortar;
}

// Affinity ranks at or above this are never picked.
constexpr int kNoAffinity = 100;
// Seconds after which a target counts as not aimed at.
constexpr float kFreshAfter = 1;

// The search index: each side's pool sorted by x, with the slot of each item.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// An item that has moved farther than this since the build has the index built again (a unit walks a
// small fraction of it in a frame; a new life placed elsewhere moves much farther).
constexpr float kRebuildDrift = 0.5f;

struct PoolIndex {
    const void* data = nullptr;
    std::size_t size = 0;
    // (x at the build, slot) of the eligible items, ascending by x; items whose x was not a number are
    // left out (no test of distance passes for them, and moving them makes the drift infinite).
    std::vector<std::pair<float, std::uint32_t>> entries;
};

struct SearchIndex {
    const SceneController* scene = nullptr;
    std::uint64_t frame = 0;
    // The farthest any indexed item has moved since the build; infinite before the first one.
    float drift = kInfinity;
    // An item may have turned eligible since the build.
    bool stale = true;
    PoolIndex user;
    PoolIndex enemy;
};

SearchIndex g_index;

using Pool = std::vector<engine::Ref<SceneItemBaseCtrl>>;

// Whether the item passes the tests of a search that do not depend on the searching unit. An item
// turns eligible only with a new life, the end of its entry or of its entry shield, each of which
// reports to the index (SceneItemAttackHelperCtrl::_NoteChanged); it may stop being eligible at any
// time, which the search's own tests see.
bool Eligible(const SceneItemBaseCtrl& item) {
    return item.gameObject().activeSelf() && !item.waitingToUnload && item.initialShieldEnded &&
           item.finishedEntry && item.itemData != nullptr && item.itemData->healthPoints != 0 &&
           item.itemData->isAttackableByUnits;
}

void BuildPool(PoolIndex& index, const Pool& pool) {
    index.data = pool.data();
    index.size = pool.size();
    index.entries.clear();
    for (std::size_t slot = 0; slot < pool.size(); ++slot) {
        SceneItemBaseCtrl* item = pool[slot].get();
        if (item == nullptr) continue;
        const float x = item->currentPositionX();
        const bool eligible = Eligible(*item);
        if (SceneItemAttackHelperCtrl* helper = item->AttackHelper.get()) {
            helper->_indexed = eligible;
            helper->_indexedX = x;
        }
        if (eligible && !std::isnan(x)) index.entries.emplace_back(x, static_cast<std::uint32_t>(slot));
    }
    std::sort(index.entries.begin(), index.entries.end());
}

bool Stale(const PoolIndex& index, const Pool& pool) {
    return index.data != pool.data() || index.size != pool.size();
}

// The index of both sides, built again when it may have gone out of date.
SearchIndex& IndexOf(const SceneController& scene) {
    SearchIndex& index = g_index;
    const std::uint64_t frame = engine::Time::frameCount();
    if (index.stale || index.scene != &scene || index.frame != frame || !(index.drift <= kRebuildDrift) ||
        Stale(index.user, scene.userUnitsPooler.pooledItems) ||
        Stale(index.enemy, scene.enemyUnitsPooler.pooledItems)) {
        index.scene = &scene;
        index.frame = frame;
        BuildPool(index.user, scene.userUnitsPooler.pooledItems);
        BuildPool(index.enemy, scene.enemyUnitsPooler.pooledItems);
        index.drift = 0;
        index.stale = false;
    }
    return index;
}

// The slots whose item may now lie in [lo, hi], highest slot first.
void SlotsWithin(const PoolIndex& index, float drift, float lo, float hi, std::vector<std::uint32_t>& out) {
    out.clear();
    if (!(lo <= hi)) return;  // an empty reach, or a position or reach that is not a number
    // Widened by the drift and by a margin for the rounding of |x - own x| <= reach.
    const float margin = drift + 1e-4f * (1.0f + std::fabs(lo) + std::fabs(hi));
    const float from = lo - margin;
    const float to = hi + margin;
    auto it = std::lower_bound(index.entries.begin(), index.entries.end(), from,
                               [](const std::pair<float, std::uint32_t>& e, float x) { return e.first < x; });
    for (; it != index.entries.end() && it->first <= to; ++it)
        out.push_back(it->second);
    std::sort(out.begin(), out.end(), [](std::uint32_t a, std::uint32_t b) { return a > b; });
}

// The lane position of trench t of the running stage; none without a stage or that trench.
std::optional<engine::Vector3> TrenchPosition(std::size_t t) {
    const SceneController* scene = SceneController::Current();
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    const WaypointsHelperCtrl* lane = stage ? stage->WaypointsHelper.get() : nullptr;
    if (lane == nullptr || t >= lane->Trenches.size() || !lane->Trenches[t]) return std::nullopt;
    return lane->Trenches[t]->transform().position();
}

}  // namespace

void SceneItemAttackHelperCtrl::_NoteMoved(const SceneItemBaseCtrl& item) {
    const SceneItemAttackHelperCtrl* helper = item.AttackHelper.get();
    // An item left out of the index may move freely: it is not found until it turns eligible, which
    // builds the index again. One without a helper cannot be followed.
    if (helper && !helper->_indexed) return;
    const float moved = helper ? std::fabs(item.currentPositionX() - helper->_indexedX) : kInfinity;
    if (!(moved <= g_index.drift)) g_index.drift = std::isnan(moved) ? kInfinity : moved;
}

void SceneItemAttackHelperCtrl::_NoteChanged() {
    g_index.stale = true;
}

void SceneItemAttackHelperCtrl::SetParent(SceneItemBaseCtrl* parent) {
    _parent = parent;
    Init();
}

void SceneItemAttackHelperCtrl::Init() {
    onReload = onCooldown = onAttack = isAttacking = false;
    reloadTimer = cooldownTimer = attackTimer = 0;
    canAttack = true;
    _ResetSpecials();
    const SceneItemBaseCtrl* item = _parent.get();
    _attackRange = item ? item->attackRange : 1.0f;
}

float SceneItemAttackHelperCtrl::Falloff(float distance, float radius) {
    if (!(radius > 0)) return distance == 0 ? 1.0f : 0.0f;
    return engine::Mathf::Clamp01(1.0f - std::fabs(distance) / radius);
}

float SceneItemAttackHelperCtrl::SignedAngle(float dx, float dy) {
    if (dx == 0 && dy == 0) return 0;
    return std::atan2(dy, dx) * engine::Mathf::Rad2Deg;
}

void SceneItemAttackHelperCtrl::Update() {
    SceneItemBaseCtrl* item = _parent.get();
    const SceneController* scene = SceneController::Current();
    if (item == nullptr || item->itemData == nullptr || !item->finishedEntry || scene == nullptr ||
        scene->isPaused || !scene->warStarted || item->isDestroyed || item->hitPoints <= 0)
        return;
    if (item->itemData->isTriggerItem && UpdateAttackForTriggerItems()) return;
    switch (item->itemId) {
        case kGas:
            UpdateAttackForGas();
            return;
        case kUserArtillery:
            UpdateAttackForUserArtillery();
            return;
        case ItemIds::AIRCRAFT:
            UpdateAttackForAircraft();
            return;
        case kGrenade:
            UpdateAttackForGranade();
            return;
        case kBomber:
            UpdateAttackForBomber();
            return;
        default:
            break;
    }
    if (item->itemData->isTriggerItem) return;
    UpdateAttackForUnit();
}

void SceneItemAttackHelperCtrl::_CheckAttackConditions() {
    const SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    const float dt = engine::Time::deltaTime();
    canAttack = true;
    if (onReload) {
        reloadTimer += dt;
        if (reloadTimer >= record.hitSpeed) {
            onReload = false;
        } else {
            canAttack = false;
        }
    }
    if (onCooldown) {
        cooldownTimer += dt;
        if (cooldownTimer >= record.cooldownTime) onCooldown = false;
        canAttack = false;
    }
    if (onAttack) {
        attackTimer += dt;
        if (attackTimer >= record.hitTime) {
            if (record.cooldownTime > 0) {
                onCooldown = true;
                cooldownTimer = 0;
            }
            onAttack = false;
        }
    }
    if (item->itemId == ItemIds::SPY) canAttack = false;
}

void SceneItemAttackHelperCtrl::UpdateAttackForUnit() {
    SceneItemBaseCtrl* item = _parent.get();
    SceneController* scene = SceneController::Current();
    if (item == nullptr || item->itemData == nullptr || scene == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    SceneItemWalkHelperCtrl* walk = item->WalkHelper.get();

    _CheckAttackConditions();
    if (!canAttack) {
        if (record.isWalkable) {
            if (walk) walk->StartWalk();
        } else if (onCooldown) {
            item->SetRenderState(Data::State::IDLE);
        }
        return;
    }
    // Still walking up to its guard position.
    if (record.isWalkable && !record.runAndHit && !item->guardPositionReached) return;

    const bool splash = record.splashAttackRadius > 0;
    _FindTargets(candidates_);
    if (splash) {
        if (candidates_.empty()) {
            isAttacking = false;
            if (!item->isInTrench && walk) walk->StartWalk();
            return;
        }
        if (record.inTrenchAttack && !item->isInTrench) return;
        const std::vector<SceneItemBaseCtrl*> targets = candidates_;
        Attack(targets, true);
        return;
    }

    SceneItemBaseCtrl* target = candidates_.empty() ? nullptr : candidates_.front();
    if (target == nullptr) {
        isAttacking = false;
        if (item->isInTrench) return;
        if (record.isWalkable && record.runAndHit && walk) walk->StartWalk();
        return;
    }
    if (record.inTrenchAttack && !item->isInTrench) return;
    Attack({target}, false);
}

void SceneItemAttackHelperCtrl::_FindTargets(std::vector<SceneItemBaseCtrl*>& out) {
    out.clear();
    SceneItemBaseCtrl* item = _parent.get();
    SceneController* scene = SceneController::Current();
    if (item == nullptr || item->itemData == nullptr || scene == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    const bool enemy = item->isEnemy;
    const float ownX = item->currentPositionX();
    const bool splash = record.splashAttackRadius > 0;
    const float reach = splash ? item->attackRange : _attackRange;
    const auto& pool = (enemy ? scene->userUnitsPooler : scene->enemyUnitsPooler).pooledItems;
    const float now = engine::Time::time();

    SceneItemBaseCtrl* affinityPick = nullptr;
    int bestAffinity = kNoAffinity;
    SceneItemBaseCtrl* freshPick = nullptr;
    SceneItemBaseCtrl* waitingPick = nullptr;
    float longestWait = 0;

    // One candidate, taken in the order of the pool's slots from the last down.
    const auto consider = [&](SceneItemBaseCtrl* other) {
        if (other == nullptr || !other->gameObject().activeSelf() || other->waitingToUnload ||
            !other->initialShieldEnded || !other->finishedEntry || other->itemData == nullptr)
            return;
        const Data::SceneItemData& target = *other->itemData;
        if (target.healthPoints == 0 || !target.isAttackableByUnits) return;
        if (record.isAttackBuilding && target.isVehicle) return;
        if (record.attackTrenchOnly && !other->isInTrench) return;
        const float x = other->currentPositionX();
        if (enemy ? x > ownX : x < ownX) return;
        const float distance = std::fabs(x - ownX);
        if (!(distance <= reach)) return;

        if (splash) {
            if (target.isVehicle && SkipsVehiclesOnSplash(item->itemId)) return;
            out.push_back(other);
            return;
        }
        if (target.isVehicle && distance > kFarVehicle && SkipsFarVehicles(item->itemId)) return;
        const int* rank = record.attackAffinity.Find(other->itemId);
        if (rank != nullptr) {
            if (*rank < bestAffinity) {
                bestAffinity = *rank;
                affinityPick = other;
            }
            return;
        }
        const float waited = now - other->lastAimedTime;
        if (waited > kFreshAfter && freshPick == nullptr) {
            freshPick = other;
            other->lastAimedTime = now;
        }
        if (waited > longestWait) {
            longestWait = waited;
            waitingPick = other;
        }
    };
    if (indexedSearch) {
        const SearchIndex& index = IndexOf(*scene);
        const float lo = enemy ? ownX - reach : ownX;
        const float hi = enemy ? ownX : ownX + reach;
        SlotsWithin(enemy ? index.user : index.enemy, index.drift, lo, hi, slots_);
        for (const std::uint32_t slot : slots_)
            if (slot < pool.size()) consider(pool[slot].get());
    } else {
        for (std::size_t slot = pool.size(); slot-- > 0;)
            consider(pool[slot].get());
    }

    if (splash) return;
    if (SceneItemBaseCtrl* target = affinityPick ? affinityPick : freshPick ? freshPick : waitingPick)
        out.push_back(target);
}

void SceneItemAttackHelperCtrl::Attack(const std::vector<SceneItemBaseCtrl*>& targets, bool isSplashAttack) {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    isAttacking = true;
    if (SceneItemWalkHelperCtrl* walk = item->WalkHelper.get()) walk->StopWalk();
    item->SetRenderState(Data::State::ATTACK);

    if (record.isProjectile) {
        // A projectile attacker deals its damage when its shell arrives (OnArrivedProjectile). It aims
        // at the first target, or for a trench attacker at the first one in a trench (trench 0 when
        // none is). Its reload runs also when nothing could be launched.
        const SceneItemBaseCtrl* aimed = targets.empty() ? nullptr : targets.front();
        std::optional<engine::Vector3> aim;
        if (record.attackTrenchOnly) {
            for (const SceneItemBaseCtrl* target : targets)
                if (target && target->isInTrench) {
                    aim = target->GetPosition();
                    break;
                }
            if (!aim) aim = TrenchPosition(0);
        } else if (aimed) {
            aim = aimed->GetPosition();
        }
        if (SceneController* scene = SceneController::Current(); scene && aim)
            scene->DropProjectile(record.linkedProjectile, *item, *aim);
    } else {
        const float ownX = item->currentPositionX();
        for (SceneItemBaseCtrl* target : targets) {
            if (target == nullptr) continue;
            if (isSplashAttack) {
                const float dx = target->currentPositionX() - ownX;
                target->OnReceiveHit(Falloff(dx, record.splashAttackRadius) *
                                     static_cast<float>(item->hitPoints));
            } else {
                target->OnReceiveHit(*item);
            }
        }
        float angle = item->isEnemy ? 180.0f : 0.0f;
        if (record.isAttackBuilding && targets.size() == 1 && targets.front() != nullptr) {
            const SceneItemRenderHelperCtrl* render = item->RenderHelper.get();
            const engine::Vector3 from = render ? render->GetGunPointPosition() : item->GetPosition();
            const SceneItemRenderHelperCtrl* targetRender = targets.front()->RenderHelper.get();
            const engine::Vector3 to = targetRender && targetRender->RenderContainer
                                           ? targetRender->RenderContainer->transform().position()
                                           : targets.front()->GetPosition();
            angle = SignedAngle(to.x - from.x, to.y - from.y);
        }
        item->PlayAttackEffects(angle);
    }

    onReload = true;
    reloadTimer = 0;
    if (!onAttack) {
        onAttack = true;
        attackTimer = 0;
    }
}

std::vector<SceneItemBaseCtrl*> SceneItemAttackHelperCtrl::_GetOpponentsOnRadius(engine::Vector3 point,
                                                                                 float radius,
                                                                                 bool includeAllUnits) const {
    std::vector<SceneItemBaseCtrl*> out;
    const SceneItemBaseCtrl* item = _parent.get();
    const SceneController* scene = SceneController::Current();
    if (item == nullptr || scene == nullptr) return out;
    const auto listed = [&](SceneItemBaseCtrl* other) {
        if (other == nullptr || !other->gameObject().activeSelf() || other->waitingToUnload ||
            other->itemData == nullptr || other->itemData->healthPoints == 0 || !other->finishedEntry)
            return;
        if (std::fabs(other->transform().position().x - point.x) <= radius) out.push_back(other);
    };
    const bool user = includeAllUnits || item->isEnemy;
    const bool enemy = includeAllUnits || !item->isEnemy;
    if (user)
        for (const auto& slot : scene->userUnitsPooler.pooledItems)
            listed(slot.get());
    if (enemy) {
        const auto& pool = scene->enemyUnitsPooler.pooledItems;
        for (std::size_t slot = pool.size(); slot-- > 0;)
            listed(pool[slot].get());
    }
    return out;
}

void SceneItemAttackHelperCtrl::DoSplashAttackOnPoint(engine::Vector3 point, float radius,
                                                      bool includeAllUnits) {
    const SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr) return;
    const float damage = static_cast<float>(item->hitPoints);
    for (SceneItemBaseCtrl* other : _GetOpponentsOnRadius(point, radius, includeAllUnits)) {
        if (!other->initialShieldEnded) continue;
        other->OnReceiveHit(Falloff(point.x - other->currentPositionX(), radius) * damage);
    }
}
