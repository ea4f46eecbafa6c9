#include "units/SceneItemAttackHelperCtrl.hpp"

#include <cmath>

#include "battle/SceneController.hpp"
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

}  // namespace

void SceneItemAttackHelperCtrl::SetParent(SceneItemBaseCtrl* parent) {
    _parent = parent;
    Init();
}

void SceneItemAttackHelperCtrl::Init() {
    onReload = onCooldown = onAttack = isAttacking = false;
    reloadTimer = cooldownTimer = attackTimer = 0;
    canAttack = true;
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
    switch (item->itemId) {
        case kGas:
        case kUserArtillery:
        case ItemIds::AIRCRAFT:
        case kGrenade:
        case kBomber:
            // The special weapons' own modes.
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

    const bool enemy = item->isEnemy;
    const float ownX = item->currentPositionX();
    const bool splash = record.splashAttackRadius > 0;
    const float reach = splash ? item->attackRange : _attackRange;
    const auto& pool = (enemy ? scene->userUnitsPooler : scene->enemyUnitsPooler).pooledItems;
    const float now = engine::Time::time();

    candidates_.clear();
    SceneItemBaseCtrl* affinityPick = nullptr;
    int bestAffinity = kNoAffinity;
    SceneItemBaseCtrl* freshPick = nullptr;
    SceneItemBaseCtrl* waitingPick = nullptr;
    float longestWait = 0;

    for (std::size_t slot = pool.size(); slot-- > 0;) {
        SceneItemBaseCtrl* other = pool[slot].get();
        if (other == nullptr || !other->gameObject().activeSelf() || other->waitingToUnload ||
            !other->initialShieldEnded || !other->finishedEntry || other->itemData == nullptr)
            continue;
        const Data::SceneItemData& target = *other->itemData;
        if (target.healthPoints == 0 || !target.isAttackableByUnits) continue;
        if (record.isAttackBuilding && target.isVehicle) continue;
        if (record.attackTrenchOnly && !other->isInTrench) continue;
        const float x = other->currentPositionX();
        if (enemy ? x > ownX : x < ownX) continue;
        const float distance = std::fabs(x - ownX);
        if (!(distance <= reach)) continue;

        if (splash) {
            if (target.isVehicle && SkipsVehiclesOnSplash(item->itemId)) continue;
            candidates_.push_back(other);
            continue;
        }
        if (target.isVehicle && distance > kFarVehicle && SkipsFarVehicles(item->itemId)) continue;
        const int* rank = record.attackAffinity.Find(other->itemId);
        if (rank != nullptr) {
            if (*rank < bestAffinity) {
                bestAffinity = *rank;
                affinityPick = other;
            }
            continue;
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
    }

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

    SceneItemBaseCtrl* target = affinityPick ? affinityPick : freshPick ? freshPick : waitingPick;
    if (target == nullptr) {
        isAttacking = false;
        if (item->isInTrench) return;
        if (record.isWalkable && record.runAndHit && walk) walk->StartWalk();
        return;
    }
    if (record.inTrenchAttack && !item->isInTrench) return;
    Attack({target}, false);
}

void SceneItemAttackHelperCtrl::Attack(const std::vector<SceneItemBaseCtrl*>& targets, bool isSplashAttack) {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    isAttacking = true;
    if (SceneItemWalkHelperCtrl* walk = item->WalkHelper.get()) walk->StopWalk();
    item->SetRenderState(Data::State::ATTACK);

    if (record.isProjectile) {
        // A projectile attacker deals its damage when its shell arrives; launching it joins with the
        // projectiles. Its reload runs all the same.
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
