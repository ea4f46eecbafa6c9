#pragma once
// The render helper of a battlefield item (its RenderHelper): it chooses the item's renderer from the
// record's render data, borrows a pooled one from the orchestrator, hangs it under the item's render
// container, jitters the container, mirrors enemies and gives the renderer its draw order. Everything else
// of the unit talks to the renderer through it: states, blinking, the mask, the fade after death, the gun
// point and the renderer's return at unload.
//
// Rules:
// 1. Init chooses by the first render name present: the pixel sheet ("ppsn"), else the sprite group
//    ("psn"), else the armature ("apn"); a name no pool has gives no renderer, and every later call that
//    would reach one does nothing (the gun point is then the item's own position).
// 2. Jitter: with the record's `randomizePosition` the container moves to x in [-0.05, 0.05] and y in
//    [-0.6, 0.6] (items 58 and 410 at y -0.2, item 153 at 0); without it the container goes back to the
//    place the template gave it, so no jitter of an earlier life remains. The draw order is
//    truncate((0.6 - container y) x 1000) + 20, so a unit lower on the lane is drawn in front.
// 3. FadeOut(t) waits 8 s of game time on the item, then fades the renderer over t; unloading the item
//    ends the wait, so only items that stay on the field after death fade.
// 4. The armature renderer gets Init and its side's sprites (ChangeSprites: 0 player, 1 enemy) when it
//    is handed out, and every state, mask and draw order after that.
//
// Main thread only.

#include "common/DataTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
}
class SceneItemBaseCtrl;
class SceneItemPixelSpriteCtrl;
class SceneItemPrefabCtrl;
class SceneItemSpriteCtrl;

class SceneItemRenderHelperCtrl : public engine::Component {
public:
    static constexpr int sortingOrderStartIndex = 20;

    engine::Ref<engine::GameObject> RenderContainer;
    // The container's place in the template (where it rests without jitter).
    engine::Vector3 renderContainerRestPosition;
    engine::Ref<SceneItemPixelSpriteCtrl> pixelSpriteInstance;
    engine::Ref<SceneItemPrefabCtrl> prefabInstance;
    engine::Ref<SceneItemSpriteCtrl> spriteInstance;
    float randomPosX = 0;
    float randomPosY = 0;
    engine::Ref<SceneItemBaseCtrl> _parent;
    Data::State _currentState = Data::State::IDLE;
    int sortingOrder = 0;
    float _randomYPosParameter = 0.6f;
    engine::RoutineHandle _fadeOutCoroutine;

    void SetParent(SceneItemBaseCtrl* parent);
    void Init();
    void SetState(Data::State state);
    Data::State GetCurrentState() const { return _currentState; }
    // The item's own transform takes local scale (-1, 1, 1) when true, else (1, 1, 1).
    void Flip(bool isTrue);
    void WearMask(bool isTrue);
    // Passes the stored `sortingOrder` (not the argument) to the renderer.
    void SetSortingOrder(int ignored);
    // The jitter a versus peer gave: container at (posX, posY); order from the world y against 0.2.
    void SetRandomizedPosition(float posX, float posY);
    void FadeOut(float time);
    void Blink();
    engine::Vector3 GetGunPointPosition() const;
    void DeadFall();
    void Unload();

private:
    void _RandomizePosition();
    engine::Routine _FadeOut(float time);
};
