/*
 * Drives an item's armature, plain sprites, gun and skin tint from one state value, on an object
 * that is reused through a pool. Init puts back the part states noted in _template, then looks up
 * the item above and enters IDLE. SetState goes through ApplyState, which switches the sprites
 * first, then plays the armature's animation, then hands the death effect's place to the item. The
 * renderer must already hang under its item when Init runs, because the item is found by searching
 * upwards.
 */
#include "units/SceneItemPrefabCtrl.hpp"

#include <cmath>

#include "engine/armature/Armature.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "units/SpriteChangerCtrl.hpp"

using engine::GameObject;

namespace {

// Items whose armature and pixel part vanish when destroyed (what is left is drawn by the wreck sprite).
bool HidesWhenDestroyed(const SceneItemBaseCtrl* parent) {
    return parent && (parent->itemId == 90 || parent->itemId == 115);
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Records each part's own active flag. A part the template lacks is noted as hidden or as no
// picture, and a null extra still gets an entry so that the indices match ExtraObjects. Another
// call replaces the record with the present look, so it must run before a state has changed the
// parts.
void SceneItemPrefabCtrl::RememberTemplateState() {
    _template.remembered = true;
    _template.mainSprite = MainSprite ? MainSprite->sprite : nullptr;
    _template.gun = Gun && Gun->activeSelf();
    _template.pixel = PixelItem && PixelItem->gameObject().activeSelf();
    _template.armature = Armature && Armature->gameObject().activeSelf();
    _template.mask = Mask && Mask->activeSelf();
    _template.extras.clear();
    for (const auto& extra : ExtraObjects)
        _template.extras.push_back(extra && extra->activeSelf());
}

void SceneItemPrefabCtrl::RestoreTemplateState() {
    if (!_template.remembered) {
        // The first life: what the template holds now is its state.
        RememberTemplateState();
        return;
    }
    if (MainSprite) MainSprite->sprite = _template.mainSprite;
    Show(Gun.get(), _template.gun);
    if (PixelItem) PixelItem->gameObject().SetActive(_template.pixel);
    if (Armature) Armature->gameObject().SetActive(_template.armature);
    Show(Mask.get(), _template.mask);
    // Both sizes bound the loop, so extras added after the record was taken are left as they are.
    for (std::size_t i = 0; i < ExtraObjects.size() && i < _template.extras.size(); ++i)
        Show(ExtraObjects[i].get(), _template.extras[i]);
}

SceneItemBaseCtrl* SceneItemPrefabCtrl::FindParent() {
    _parent = gameObject().GetComponentInParent<SceneItemBaseCtrl>(true);
    return _parent.get();
}

// Restoring has to come first because ApplyState plays nothing on an inactive armature: an item 90
// or 115 that died has hidden its own, and IDLE alone would not show it again. The parent is found
// before SetState because ApplyState reads it.
void SceneItemPrefabCtrl::Init() {
    RestoreTemplateState();
    FindParent();
    SetState(Data::State::IDLE);
    RefreshSkin();
}

void SceneItemPrefabCtrl::RefreshSkin() {
    UIController* ui = UIController::Current();
    LocalStore* store = LocalStore::instance;
    if (ui == nullptr || !skin || store == nullptr) return;
    skin->color = ui->GetSkinColor(store->GetSelectedSkin());
}

void SceneItemPrefabCtrl::WearMask(bool isTrue) {
    Show(Mask.get(), isTrue);
}

void SceneItemPrefabCtrl::SetSortingOrder(int order) {
    engine::Transform& t = transform();
    engine::Vector3 local = t.localPosition();
    local.z = -static_cast<float>(order) / 1000.0f;
    t.SetLocalPosition(local);
}

void SceneItemPrefabCtrl::SetGunTarget(const GameObject& target) {
    GameObject* gun = Gun.get();
    if (gun == nullptr) return;
    // With right at (1, 0), the gun at (0, 0) and the target at (-2, 2), this is (2, -2), so cross
    // is -2, dot is 2 and the angle is -45 degrees.
    const engine::Vector3 to = gun->transform().position() - target.transform().position();
    const engine::Vector3 right = transform().right();
    // The signed angle about +z from `right` to `to`, both taken in the xy plane.
    const float cross = right.x * to.y - right.y * to.x;
    const float dot = right.x * to.x + right.y * to.y;
    // There is no direction to turn to when gun and target share the same x and y, so the gun
    // keeps its rotation.
    if (cross == 0 && dot == 0) return;
    const float angle = std::atan2(cross, dot) * engine::Mathf::Rad2Deg;
    const engine::Vector3 euler = gun->transform().localEulerAngles();
    gun->transform().SetLocalEulerAngles({euler.x, euler.y, angle});
}

void SceneItemPrefabCtrl::ChangeSprites(int index) {
    for (SpriteChangerCtrl* changer : gameObject().GetComponentsInChildren<SpriteChangerCtrl>(true))
        changer->ChangeSprite(index);
}

void SceneItemPrefabCtrl::SetState(Data::State state) {
    ApplyState(state);
}

void SceneItemPrefabCtrl::ApplyState(Data::State state) {
    _currentState = state;
    const bool destroyed = state == Data::State::DESTROYED;
    SceneItemBaseCtrl* parent = _parent.get();
    if (destroyed) {
        if (MainSprite) MainSprite->sprite = DestroyedStateSprite;
        Show(Gun.get(), false);
    }
    for (const auto& extra : ExtraObjects)
        Show(extra.get(), !destroyed);
    if (destroyed && PixelItem && HidesWhenDestroyed(parent)) PixelItem->gameObject().SetActive(false);

    engine::Armature* armature = Armature.get();
    if (armature && !armature->gameObject().activeSelf()) return;
    // An armature without data plays nothing, yet the death effect's place is still handed on
    // below.
    if (armature && armature->data()) {
        switch (state) {
            case Data::State::ENTRY:
                armature->PlayTimes("Entry", 0);
                break;
            case Data::State::IDLE:
                armature->PlayTimes("Idle", 0);
                break;
            case Data::State::WALK:
                armature->PlayTimes("Run", 0);
                break;
            case Data::State::SHAKE:
                armature->PlayTimes("Shake", 0);
                break;
            case Data::State::ATTACK:
                armature->PlayTimes("Attack", 1);
                break;
            case Data::State::HIT:
                break;
            case Data::State::DESTROYED:
                if (armature->HasAnimation("Destroy")) {
                    armature->PlayTimes("Destroy", 0);
                } else {
                    // With the two default names last is 1 and the index comes from Range(0, 2).
                    // An empty list gives -1, and nothing is played.
                    const int last = static_cast<int>(_fallAnimations.size()) - 1;
                    if (last >= 0)
                        armature->PlayTimes(
                            _fallAnimations[static_cast<std::size_t>(engine::Random::Range(0, last + 1))], 1);
                }
                // Hidden only after the play call, and this same call still hands over the death
                // effect's place. Later states stop at the inactive check above until Init
                // restores the object.
                if (HidesWhenDestroyed(parent)) armature->gameObject().SetActive(false);
                break;
        }
    }
    // Runs for other states as well as DESTROYED, so the item has the place from the first IDLE
    // on. A template without one leaves the item's own value alone.
    if (DeadStateParticleInstantiatePosition && parent)
        parent->DeadStateParticleInstantiatePosition = DeadStateParticleInstantiatePosition;
}
