/*
 * Turns an item's state into what its weapon shows: animator triggers, particle emission, or a
 * state passed on to a second item that serves the weapon. Each class handles this in its own
 * SetState. The nest and the field gun run the base ApplyState first and then pass the state to
 * the second item's render helper. The nest also starts a routine from Init that places its gunner
 * after a delay and links the gunner's death to its own.
 */
#include "units/WeaponPrefabCtrls.hpp"

#include "battle/SceneController.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

namespace {

// The animator reference may be empty; the trigger is then dropped.
void Trigger(engine::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

engine::ParticleSystem* EmitterOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

// ---- Aircraft ---------------------------------------------------------------------------------------------

void AircraftPrefabCtrl::SetState(Data::State state) {
    switch (state) {
        case Data::State::IDLE:
            Trigger(Animator.get(), "idle");
            break;
        case Data::State::WALK:
            Trigger(Animator.get(), "walk");
            break;
        case Data::State::ATTACK:
            Trigger(Animator.get(), "attack");
            break;
        default:
            break;
    }
}

// ---- Gas cloud --------------------------------------------------------------------------------------------

void GasPrefabCtrl::SetState(Data::State state) {
    const SceneItemBaseCtrl* parent = _parent.get();
    if (parent == nullptr) return;
    // The state is recorded only past the parent check, so a call without a parent leaves
    // _currentState as it was.
    _currentState = state;
    engine::ParticleSystem* left = EmitterOf(ParticleLeft.get());
    engine::ParticleSystem* right = EmitterOf(ParticleRight.get());
    if (state == Data::State::ATTACK) {
        // Without a record the speed is 0, so the emitters still play but their particles get no
        // start speed.
        const float speed = parent->itemData ? parent->itemData->splashAttackRadiusSpeed : 0.0f;
        const float lifetime = parent->attackRange * 0.5f;
        if (ParticleLeft) ParticleLeft->SetActive(true);
        if (ParticleRight) ParticleRight->SetActive(true);
        if (right) {
            right->startSpeed = speed;
            right->startLifetime = lifetime;
            right->Play();
        }
        if (left) {
            left->startSpeed = -speed;
            left->startLifetime = lifetime;
            left->Play();
        }
        return;
    }
    // Neither object is switched off here, so particles already in the air are not removed
    // together with the attack.
    if (right) right->startLifetime = 0;
    if (left) left->startLifetime = 0;
}

// ---- Money bonus ------------------------------------------------------------------------------------------

void MoneyBonusItemPrefabCtrl::Init() {
    RestoreTemplateState();
    FindParent();
    SetState(Data::State::IDLE);
    // The overlay's tap point for the bonus belongs to the overlay's work; none is made here.
}

void MoneyBonusItemPrefabCtrl::SetState(Data::State state) {
    _currentState = state;
    // Other states are recorded but fire no trigger, so the IDLE set by Init does not touch the
    // animator.
    if (state == Data::State::DESTROYED) Trigger(Animator.get(), "destroyed");
    if (state == Data::State::ATTACK) Trigger(Animator.get(), "attack");
}

void MoneyBonusItemPrefabCtrl::OnEnable() {
    SetState(_currentState);
}

void MoneyBonusItemPrefabCtrl::OnDisable() {
    SetState(_currentState);
}

// ---- Sandbag machine-gun nest ----------------------------------------------------------------------------

void SackMGGuyPrefabCtrl::Init() {
    RestoreTemplateState();
    FindParent();
    // Init can run again on the same nest. The previous gunner is forgotten before SetState, so
    // the new IDLE does not reach it.
    _sackMGGuyController.reset();
    _sackMGGuyInstanceId.clear();
    // A routine from an earlier Init may still be waiting; left running, it would place a second
    // gunner.
    StopCoroutine(_gunnerRoutine);
    _gunnerRoutine = StartCoroutine(_InstantiateSackMGGuyController(), "SackMGGuyPrefabCtrl.Gunner");
    SetState(Data::State::IDLE);
}

engine::Routine SackMGGuyPrefabCtrl::_InstantiateSackMGGuyController() {
    co_await engine::WaitForSeconds(kGunnerDelay);
    // The scene and the parent are looked up after the wait, since either may have gone during it.
    SceneController* scene = SceneController::Current();
    SceneItemBaseCtrl* nest = _parent.get();
    if (scene == nullptr || nest == nullptr) co_return;
    // Without a position object the gunner is placed at the nest's own position.
    const engine::Vector3 position = SackMGGuyControllerPosition
                                         ? SackMGGuyControllerPosition->transform().position()
                                         : transform().position();
    SceneItemBaseCtrl* gunner = scene->AddSceneItem(kGunnerItemId, {}, true, position);
    if (gunner == nullptr) co_return;
    _sackMGGuyController = gunner;
    // The id is kept beside the reference so that SetState can tell this gunner from a later life
    // of the same pooled item.
    _sackMGGuyInstanceId = gunner->instanceId;
    if (SceneItemRenderHelperCtrl* gunnerRender = gunner->RenderHelper.get()) {
        // The nest's draw order is copied first and then applied; if the nest has no render
        // helper, the gunner's own order is applied instead.
        if (const SceneItemRenderHelperCtrl* nestRender = nest->RenderHelper.get())
            gunnerRender->sortingOrder = nestRender->sortingOrder;
        gunnerRender->SetSortingOrder(gunnerRender->sortingOrder);
    }
    // The gunner dies with the nest, unless it died first or its pooled item lives another life now.
    engine::Ref<SceneItemBaseCtrl> placed(gunner);
    // The handler captures copies because it can run long after this routine and its local
    // variables have ended.
    const std::string id = gunner->instanceId;
    nest->OnItemKilledEvent.Add([placed, id] {
        SceneItemBaseCtrl* g = placed.get();
        if (g == nullptr || !g->gameObject().activeSelf() || g->instanceId != id || g->isDestroyed ||
            g->waitingToUnload)
            return;
        g->Kill();
    });
}

void SackMGGuyPrefabCtrl::SetState(Data::State state) {
    if (!_parent) return;
    _currentState = state;
    ApplyState(state);
    // Until the gunner is placed this is empty, and states reach only the nest itself.
    SceneItemBaseCtrl* gunner = _sackMGGuyController.get();
    if (gunner && gunner->instanceId == _sackMGGuyInstanceId && gunner->RenderHelper)
        gunner->RenderHelper->SetState(state);
}

// ---- Field gun --------------------------------------------------------------------------------------------

void ArtilleryPrefabCtrl::Init() {
    RestoreTemplateState();
    // The parent lookup comes before SetState, which does nothing while _parent is empty.
    FindParent();
    SetState(Data::State::IDLE);
}

void ArtilleryPrefabCtrl::SetState(Data::State state) {
    if (!_parent) return;
    _currentState = state;
    ApplyState(state);
    SceneItemBaseCtrl* operatorItem = _artilleryController.get();
    if (operatorItem && operatorItem->RenderHelper &&
        (state == Data::State::IDLE || state == Data::State::ATTACK))
        operatorItem->RenderHelper->SetState(state);
}
