/*
 * Gives an item its picture by borrowing one renderer from the scene's pools and passing states,
 * masks, blinks, fades and draw order on to it. SetParent stores the item and runs Init, which
 * picks a pixel, sprite or armature renderer, hangs it under RenderContainer, places the container
 * and enters IDLE. The three instance references share the work: calls test them in that order,
 * and Init fills at most one. Unload gives the renderer back and clears the references; it has to
 * run before another Init, which overwrites a reference without returning the old renderer.
 */
#include "units/SceneItemRenderHelperCtrl.hpp"

#include <cmath>

#include "battle/SceneController.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Random.hpp"
#include "units/ItemIds.hpp"
#include "units/MachineGunCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "units/SceneItemPrefabCtrl.hpp"
#include "units/SceneItemSpriteCtrl.hpp"

using engine::GameObject;

namespace {

// Drops whatever offset and scale the renderer had under its last parent; its rotation is not
// touched. This runs before the renderer's Init, which searches upwards for the item, and before
// the sorting order is set, because the reset also clears the local z that carries the order.
void Attach(engine::Component* renderer, GameObject* container) {
    if (renderer == nullptr || container == nullptr) return;
    engine::Transform& t = renderer->transform();
    renderer->gameObject().SetParent(container, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

// A lower y gives a higher order, which draws nearer the camera. For example, reference 0.5 and y
// 0.25 give 250 plus the start index. An infinite or NaN result counts as 0, since converting it
// to int is undefined.
int OrderFrom(float reference, float y) {
    const float order = (reference - y) * 1000.0f;
    return (std::isfinite(order) ? static_cast<int>(order) : 0) +
           SceneItemRenderHelperCtrl::sortingOrderStartIndex;
}

}  // namespace

void SceneItemRenderHelperCtrl::SetParent(SceneItemBaseCtrl* parent) {
    _parent = parent;
    Init();
}

void SceneItemRenderHelperCtrl::Init() {
    if (RenderContainer) RenderContainer->SetActive(true);
    SceneItemBaseCtrl* parent = _parent.get();
    SceneController* scene = SceneController::Current();
    if (parent && parent->itemData && scene) {
        const Data::RenderData& render = parent->itemData->renderData;
        // The first name that is set decides the kind of renderer, pixel before sprite before
        // armature. If its pool hands back nothing, the later names are not tried.
        if (!render.prefabPixelSpriteName.empty()) {
            pixelSpriteInstance = scene->GetSceneItemPixelSpriteByName(render.prefabPixelSpriteName);
            Attach(pixelSpriteInstance.get(), RenderContainer.get());
            if (pixelSpriteInstance) pixelSpriteInstance->Init();
        } else if (!render.prefabSpriteName.empty()) {
            spriteInstance = scene->GetSceneItemSpriteByName(render.prefabSpriteName);
            Attach(spriteInstance.get(), RenderContainer.get());
            if (spriteInstance) spriteInstance->Init();
        } else if (!render.armaturePrefabName.empty()) {
            prefabInstance = scene->GetSceneItemPrefabByName(render.armaturePrefabName);
            Attach(prefabInstance.get(), RenderContainer.get());
            if (SceneItemPrefabCtrl* prefab = prefabInstance.get()) {
                prefab->Init();
                prefab->ChangeSprites(parent->isEnemy ? 1 : 0);
            }
        }
    }
    // Comes after the renderer is attached, because it also pushes the sorting order to it.
    // Without item data or a scene these last steps still run, just with no renderer to receive
    // them.
    _RandomizePosition();
    Flip(parent && parent->isEnemy);
    SetState(Data::State::IDLE);
}

void SceneItemRenderHelperCtrl::_RandomizePosition() {
    GameObject* container = RenderContainer.get();
    if (container == nullptr) return;
    const SceneItemBaseCtrl* parent = _parent.get();
    const bool jitter = parent && parent->itemData && parent->itemData->renderData.randomizePosition;
    if (jitter) {
        randomPosX = engine::Random::Range(-0.05f, 0.05f);
        randomPosY = engine::Random::Range(-_randomYPosParameter, _randomYPosParameter);
        // These fixed heights replace the drawn y only; the random x stays.
        if (parent->itemId == ItemIds::SNIPER || parent->itemId == ItemIds::MORTAR_INFANTRY)
            randomPosY = -0.2f;
        if (parent->itemId == ItemIds::MONEY_BONUS) randomPosY = 0;
        container->transform().SetLocalPosition({randomPosX, randomPosY, 0});
    } else {
        container->transform().SetLocalPosition(renderContainerRestPosition);
    }
    // Reads y back from the container, so the resting position is ordered by the same formula. For
    // a drawn y between -_randomYPosParameter and +_randomYPosParameter, the difference runs from
    // twice that parameter down to 0.
    sortingOrder = OrderFrom(_randomYPosParameter, container->transform().localPosition().y);
    SetSortingOrder(sortingOrder);
}

// Places the container at a given offset instead of a drawn one. The order is taken from the
// container's world y here, so the item's own height counts too, unlike in _RandomizePosition.
// Without a container only the two offsets are stored.
void SceneItemRenderHelperCtrl::SetRandomizedPosition(float posX, float posY) {
    randomPosX = posX;
    randomPosY = posY;
    GameObject* container = RenderContainer.get();
    if (container == nullptr) return;
    container->transform().SetLocalPosition({posX, posY, 0});
    sortingOrder = OrderFrom(0.2f, container->transform().position().y);
    SetSortingOrder(sortingOrder);
}

// Sends the sortingOrder field, not the argument, so callers must write the field first.
void SceneItemRenderHelperCtrl::SetSortingOrder(int /*ignored*/) {
    if (SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get()) {
        pixel->SetSortingOrder(sortingOrder);
        return;
    }
    if (SceneItemSpriteCtrl* sprite = spriteInstance.get()) {
        sprite->SetSortingOrder(sortingOrder);
        return;
    }
    if (SceneItemPrefabCtrl* prefab = prefabInstance.get()) prefab->SetSortingOrder(sortingOrder);
}

// Mirrors the item's own transform, so whatever hangs under the item turns with it. The whole
// local scale is overwritten, not just the sign of x.
void SceneItemRenderHelperCtrl::Flip(bool isTrue) {
    if (SceneItemBaseCtrl* parent = _parent.get())
        parent->transform().SetLocalScale({isTrue ? -1.0f : 1.0f, 1, 1});
}

void SceneItemRenderHelperCtrl::SetState(Data::State state) {
    _currentState = state;
    if (SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get())
        pixel->SetState(state);
    else if (SceneItemSpriteCtrl* sprite = spriteInstance.get())
        sprite->SetState(state);
    else if (SceneItemPrefabCtrl* prefab = prefabInstance.get())
        prefab->SetState(state);
    const SceneItemBaseCtrl* parent = _parent.get();
    // The machine gunner's gun is a component of its own among the children, so it is told the
    // state separately from the renderer.
    if (parent && parent->itemId == ItemIds::MACHINE_GUNNER)
        if (MachineGunCtrl* gun = gameObject().GetComponentInChildren<MachineGunCtrl>(true))
            gun->SetState(state);
}

void SceneItemRenderHelperCtrl::WearMask(bool isTrue) {
    if (SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get()) pixel->WearMask(isTrue);
    if (SceneItemSpriteCtrl* sprite = spriteInstance.get()) sprite->WearMask(isTrue);
    if (SceneItemPrefabCtrl* prefab = prefabInstance.get()) prefab->WearMask(isTrue);
}

// A new request replaces a waiting one and starts the wait afresh. On an inactive object the old
// fade is still stopped, but no new one starts.
void SceneItemRenderHelperCtrl::FadeOut(float time) {
    StopCoroutine(_fadeOutCoroutine);
    if (!gameObject().activeInHierarchy()) return;
    _fadeOutCoroutine = StartCoroutine(_FadeOut(time), "SceneItemRenderHelperCtrl.FadeOut");
}

engine::Routine SceneItemRenderHelperCtrl::_FadeOut(float time) {
    co_await engine::WaitForSeconds(8.0f);
    // The renderer is looked up after the eight seconds, so the fade goes to the one held by then.
    // An armature renderer gets no fade.
    if (SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get())
        pixel->FadeOut(time);
    else if (SceneItemSpriteCtrl* sprite = spriteInstance.get())
        sprite->FadeOut(time);
}

void SceneItemRenderHelperCtrl::Blink() {
    if (SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get())
        pixel->StartBlink();
    else if (SceneItemSpriteCtrl* sprite = spriteInstance.get())
        sprite->StartBlink();
}

// Returns a world position. A renderer without a gun point falls through to the item's position,
// and without an item to this object's own.
engine::Vector3 SceneItemRenderHelperCtrl::GetGunPointPosition() const {
    if (const SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get(); pixel && pixel->GunPoint)
        return pixel->GunPoint->transform().position();
    if (const SceneItemSpriteCtrl* sprite = spriteInstance.get(); sprite && sprite->GunPoint)
        return sprite->GunPoint->transform().position();
    if (const SceneItemPrefabCtrl* prefab = prefabInstance.get(); prefab && prefab->GunPoint)
        return prefab->GunPoint->transform().position();
    if (const SceneItemBaseCtrl* parent = _parent.get()) return parent->transform().position();
    return transform().position();
}

void SceneItemRenderHelperCtrl::DeadFall() {
    if (SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get()) pixel->DeadPullBack();
}

void SceneItemRenderHelperCtrl::Unload() {
    SceneController* scene = SceneController::Current();
    if (SceneItemPixelSpriteCtrl* pixel = pixelSpriteInstance.get()) {
        // Unloaded before it goes back, so its blink and fade have ended by the time the pool can
        // lend it again. The armature renderer needs no such step here, as its Init restores the
        // template state.
        pixel->Unload();
        if (scene) scene->ReturnSceneItemPixelSprite(pixel);
    }
    if (SceneItemSpriteCtrl* sprite = spriteInstance.get()) {
        sprite->Unload();
        if (scene) scene->ReturnSceneItemSprite(sprite);
    }
    if (SceneItemPrefabCtrl* prefab = prefabInstance.get(); prefab && scene)
        scene->ReturnSceneItemPrefab(prefab);
    // A fade still in its wait would otherwise reach the renderer of the next life if Init ran
    // again within the eight seconds.
    StopCoroutine(_fadeOutCoroutine);
    pixelSpriteInstance.reset();
    spriteInstance.reset();
    prefabInstance.reset();
}
