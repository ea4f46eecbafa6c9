// The orchestrator's pools: look-ups and give-backs by template name, particle effects, re-initialisation,
// and placing battlefield items from the two sides' pools.
#include <string>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/ProjectileCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "units/SceneItemPrefabCtrl.hpp"
#include "units/SceneItemSpriteCtrl.hpp"
#include "units/SceneItemUICtrl.hpp"

using engine::GameObject;

namespace {

// A null object gives null back, so a failed TakeByName passes through the typed getters below
// without a check of their own.
template <class T>
T* ComponentOf(GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// The way back from a component to the object the pools hold. A null component becomes a null
// object, which ReturnByName ignores.
GameObject* ObjectOf(const engine::Component* item) {
    return item ? &item->gameObject() : nullptr;
}

}  // namespace

// ---- Look-ups and give-backs ------------------------------------------------------------------------------

GameObject* SceneController::TakeByName(std::vector<GameObjectPooler>& pools, std::string_view name) {
    // The first pool whose template name matches serves the request, even if it can give nothing;
    // a later pool of the same name is not asked. A name without a pool ends in null, with no log
    // from here.
    for (GameObjectPooler& pool : pools) {
        if (pool.itemToPool != name) continue;
        // Filled in only where the pool has no container yet, so a pool set up with its own parent
        // keeps it.
        if (!pool.container) pool.container = ArmaturePrefabsPoolContainer;
        return pool.GetPooledItem();
    }
    return nullptr;
}

// Finds the pool by the object's current name, so an object renamed after it was taken matches no
// pool and is left as it is. Unlike TakeByName, this does not stop at the first match.
void SceneController::ReturnByName(std::vector<GameObjectPooler>& pools, GameObject* item) {
    if (item == nullptr) return;
    const std::string name = item->name();
    for (GameObjectPooler& pool : pools)
        if (pool.itemToPool == name) pool.ReturnPooledItem(item);
}

SceneItemPrefabCtrl* SceneController::GetSceneItemPrefabByName(std::string_view name) {
    return ComponentOf<SceneItemPrefabCtrl>(TakeByName(sceneItemPrefabsPoolers, name));
}
SceneItemSpriteCtrl* SceneController::GetSceneItemSpriteByName(std::string_view name) {
    return ComponentOf<SceneItemSpriteCtrl>(TakeByName(sceneItemSpritesPoolers, name));
}
SceneItemPixelSpriteCtrl* SceneController::GetSceneItemPixelSpriteByName(std::string_view name) {
    return ComponentOf<SceneItemPixelSpriteCtrl>(TakeByName(sceneItemPixelSpritesPoolers, name));
}
SceneItemUICtrl* SceneController::GetSceneItemUIByName(std::string_view name) {
    return ComponentOf<SceneItemUICtrl>(TakeByName(sceneItemUIPooler, name));
}
ParticleItemCtrl* SceneController::GetParticleByName(std::string_view name) {
    return ComponentOf<ParticleItemCtrl>(TakeByName(particlesPooler, name));
}
ProjectileCtrl* SceneController::GetProjectileByName(std::string_view name) {
    return ComponentOf<ProjectileCtrl>(TakeByName(projectilesPooler, name));
}

void SceneController::ReturnSceneItemPrefab(SceneItemPrefabCtrl* item) {
    ReturnByName(sceneItemPrefabsPoolers, ObjectOf(item));
}
void SceneController::ReturnSceneItemSprite(SceneItemSpriteCtrl* item) {
    ReturnByName(sceneItemSpritesPoolers, ObjectOf(item));
}
void SceneController::ReturnSceneItemPixelSprite(SceneItemPixelSpriteCtrl* item) {
    ReturnByName(sceneItemPixelSpritesPoolers, ObjectOf(item));
}
void SceneController::ReturnSceneItemUI(SceneItemUICtrl* item) {
    ReturnByName(sceneItemUIPooler, ObjectOf(item));
}
void SceneController::ReturnParticle(ParticleItemCtrl* item) {
    ReturnByName(particlesPooler, ObjectOf(item));
}
void SceneController::ReturnProjectile(ProjectileCtrl* item) {
    ReturnByName(projectilesPooler, ObjectOf(item));
}

// Takes a pooled effect, places it and sets its end with KillAfter. Callers must accept null,
// which comes back when no pool has the name or the pool yields no particle.
ParticleItemCtrl* SceneController::ShowParticle(std::string_view prefabName, engine::Vector3 position,
                                                float angle, float time) {
    ParticleItemCtrl* particle = GetParticleByName(prefabName);
    if (particle == nullptr) return nullptr;
    // Exactly -1 asks for the effect's own duration; other values, zero and other negatives
    // included, go to KillAfter as given.
    if (time == -1) time = particle->ParticleSystemDuration();
    engine::Transform& transform = particle->transform();
    transform.SetPosition(position);
    // Only the z angle comes from the caller. The y angle is kept, so a template turned about y
    // stays turned, and x is cleared: with y at 180 and an angle of 30 the result is (0, 180, 30).
    transform.SetLocalEulerAngles({0, transform.localEulerAngles().y, angle});
    particle->KillAfter(time);
    return particle;
}

// ---- Re-initialisation ------------------------------------------------------------------------------------

void SceneController::ResetPools(std::vector<GameObjectPooler>& pools) {
    for (GameObjectPooler& pool : pools) {
        // Set before Init, so that the parent is already known when the pool is rebuilt.
        if (!pool.container) pool.container = ArmaturePrefabsPoolContainer;
        pool.Init();
    }
}

void SceneController::ResetSceneItemPrefabsPooler() {
    ResetPools(sceneItemPrefabsPoolers);
}
void SceneController::ResetSceneItemSpritesPooler() {
    ResetPools(sceneItemSpritesPoolers);
}
void SceneController::ResetSceneItemPixelSpritesPooler() {
    ResetPools(sceneItemPixelSpritesPoolers);
}
void SceneController::ResetSceneItemUIPooler() {
    ResetPools(sceneItemUIPooler);
}
void SceneController::ResetParticlesPooler() {
    ResetPools(particlesPooler);
}
void SceneController::ResetProjectilesPooler() {
    ResetPools(projectilesPooler);
}

// ---- Placing items ----------------------------------------------------------------------------------------

SceneItemBaseCtrl* SceneController::AddSceneItem(int itemId, std::string_view instanceId, bool isEnemy,
                                                 engine::Vector3 position) {
    // The side alone picks the pool; itemId plays no part in it, and SetData then turns the pooled
    // object into the wanted item.
    SceneItemPooler& pool = isEnemy ? enemyUnitsPooler : userUnitsPooler;
    if (!pool.container) pool.container = SceneItemContainer;
    SceneItemBaseCtrl* item = pool.GetPooledItem();
    // Null means that the pool had no free item and could not grow. Callers have to check for it.
    if (item == nullptr) return nullptr;
    // Activating the item is what claims it: GetPooledItem hands out the same inactive object
    // again until this is done. It comes before SetData, so an item placed from within that call
    // gets another object.
    item->gameObject().SetActive(true);
    // Without a stage the item is still placed, at the position as passed in.
    StageItemBaseCtrl* running = stage.get();
    // Item 250 always stands on the stage's ground.
    if (itemId == 250 && running && running->GroundLevel)
        position.y = running->GroundLevel->transform().position().y;
    item->SetData(itemId, instanceId, isEnemy, position);
    // Follows the isEnemy argument, not the later state of the item. The money bonus, placed with
    // false, shakes the truck, while a building from AddAttackBuilding, placed with true, does
    // not.
    if (!isEnemy && running) running->ShakeTruck();
    return item;
}
