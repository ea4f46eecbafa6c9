/*
 * Flies a projectile from launch to return. Both SetData forms go through Prepare, which resets
 * the object, and then start _Launch; that routine fixes the start position and arrival time and
 * raises projectileStarted, which lets Update move the object. Once the arrival time is reached,
 * Update calls Arrive, which lowers the flag, reports to the launcher and starts _ReturnLater. The
 * position advances by frame steps while the arrival follows the clock.
 */
#include "units/ProjectileCtrl.hpp"

#include <cmath>
#include <utility>

#include "battle/SceneController.hpp"
#include "data/BattleRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "services/SoundController.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

namespace {

// A launcher that goes back to IDLE when its shell lands.
constexpr int kRocketLauncher = 264;
// Movements shorter than this give the sprite no direction.
constexpr float kNoDirection = 0.00001f;

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

// b and D carry the same sign, so flights to the left work too. From height 1 to 3 with an arc of
// 2, D = -10 and b = -5, the line gives 2 and the arc term 8 * 25 / 100 = 2, so the result is 4.
float ProjectileCtrl::ArcY(float startY, float targetY, float height, float b, float D) {
    if (D == 0) return targetY;
    return startY + (targetY - startY) * engine::Mathf::Clamp01(b / D) + 4 * height * b * (D - b) / (D * D);
}

void ProjectileCtrl::SetTrailsEmitting(bool on) {
    if (engine::TrailRenderer* trail = SmokeTrail.get()) trail->emitting = on;
    if (engine::TrailRenderer* trail = SmokeTrailSmall.get()) trail->emitting = on;
}

void ProjectileCtrl::Prepare(std::shared_ptr<Data::ProjectileItemData> record, engine::Vector3 targetPoint) {
    // Copied first, because the move on the next line leaves record empty.
    itemData = record;
    projectileItem = std::move(record);
    SetTrailsEmitting(false);
    if (engine::SpriteRenderer* sprite = SpriteRenderer.get()) sprite->SetEnabled(false);
    Show(Particles, false);
    Show(SmokeTrailParticle, false);
    target = targetPoint;
    projectileStarted = false;
    // Left running, a launch or return still pending from an earlier flight would act on the new
    // one.
    StopCoroutine(launch_);
    StopCoroutine(return_);
}

void ProjectileCtrl::SetData(std::shared_ptr<Data::ProjectileItemData> record, SceneItemBaseCtrl* launcher,
                             engine::Vector3 targetPoint) {
    Prepare(std::move(record), targetPoint);
    parent = launcher;
    if (projectileItem) launch_ = StartCoroutine(_Launch(), "ProjectileCtrl.Launch");
}

void ProjectileCtrl::SetData(std::shared_ptr<Data::ProjectileItemData> record, engine::Vector3 start,
                             engine::Vector3 targetPoint) {
    Prepare(std::move(record), targetPoint);
    parent = nullptr;
    // Placed before the routine starts, because without a launcher _Launch takes its start
    // position from the transform.
    transform().SetPosition(start);
    if (projectileItem) launch_ = StartCoroutine(_Launch(), "ProjectileCtrl.Launch");
}

engine::Routine ProjectileCtrl::_Launch() {
    co_await engine::WaitForSeconds(projectileItem->entryTime);
    startPosition = transform().position();
    if (SceneItemBaseCtrl* launcher = parent.get()) {
        if (const SceneItemRenderHelperCtrl* render = launcher->RenderHelper.get())
            startPosition = render->GetGunPointPosition();
        transform().SetPosition(startPosition);
    }
    const float speed = projectileItem->speed;
    // Only the horizontal distance counts: 6 units across at speed 3 take 2 s, however high the
    // target lies.
    const float distance = std::fabs(target.x - startPosition.x);
    // A shell that cannot move arrives at once rather than never.
    timeOfArrival = engine::Time::time() + (speed > 0 ? distance / speed : 0.0f);
    // Raised only now, because Update relies on the start position and arrival time set above.
    projectileStarted = true;
    if (engine::SpriteRenderer* sprite = SpriteRenderer.get()) sprite->SetEnabled(true);
    Show(Particles, true);
    Show(SmokeTrailParticle, true);

    co_await engine::WaitForSeconds(kTrailDelay);
    SetTrailsEmitting(true);
    if (!projectileItem->attackSound.empty())
        if (SoundController* sound = SoundController::instance.get())
            sound->PlaySoundEffect(projectileItem->attackSound, false, kSoundVolume);
}

void ProjectileCtrl::Update() {
    if (!projectileStarted || !projectileItem) return;
    const engine::Vector3 before = transform().position();
    const float D = target.x - startPosition.x;
    const float step = projectileItem->speed * engine::Time::deltaTime();
    engine::Vector3 next = before;
    // A step that would reach or pass the target ends exactly on it: with the target at 10, x at
    // 9.8 and a step of 0.5, next.x is 10, not 10.3. The shell then stays there until
    // timeOfArrival.
    if (std::fabs(target.x - before.x) <= step || D == 0) {
        next.x = target.x;
    } else {
        next.x = before.x + (target.x > before.x ? step : -step);
    }
    // At the target b equals D, which makes the arc term zero and leaves the target's height.
    const float b = next.x == target.x ? D : next.x - startPosition.x;
    next.y = ArcY(startPosition.y, target.y, projectileItem->height, b, D);
    next.z = before.z;
    // The sprite turns along this frame's actual move, climb or fall included; after a move too
    // short to normalise it keeps its last direction.
    if (itemData && itemData->alignWithDirection) {
        if (engine::SpriteRenderer* sprite = SpriteRenderer.get()) {
            const float dx = next.x - before.x, dy = next.y - before.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            if (length >= kNoDirection) sprite->transform().SetRight({dx / length, dy / length, 0});
        }
    }
    transform().SetPosition(next);
    if (engine::Time::time() >= timeOfArrival) Arrive();
}

void ProjectileCtrl::Arrive() {
    if (engine::Animator* animator = Animator.get()) animator->SetEnabled(false);
    if (engine::SpriteRenderer* sprite = SpriteRenderer.get()) sprite->SetEnabled(false);
    Show(Particles, false);
    // Stops Update from moving the shell or arriving a second time during the wait before the
    // return.
    projectileStarted = false;
    if (SceneItemBaseCtrl* launcher = parent.get()) {
        if (SceneItemAttackHelperCtrl* attack = launcher->AttackHelper.get())
            attack->OnArrivedProjectile(target);
        if (launcher->itemId == kRocketLauncher) launcher->SetRenderState(Data::State::IDLE);
    }
    return_ = StartCoroutine(_ReturnLater(), "ProjectileCtrl.Return");
}

engine::Routine ProjectileCtrl::_ReturnLater() {
    // Arrive does not touch the smoke trails; they are switched off only after this wait, before
    // the object goes back.
    co_await engine::WaitForSeconds(kReturnDelay);
    SetTrailsEmitting(false);
    if (SceneController* scene = SceneController::Current()) {
        scene->ReturnProjectile(this);
    } else {
        // Without a scene there is no pool to take the object, so it is destroyed.
        engine::Destroy(&gameObject());
    }
}
