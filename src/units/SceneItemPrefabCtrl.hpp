#pragma once
// The armature renderer of a battlefield item: a pooled object, taken from the orchestrator's pools by its
// template's name (the record's "apn"), that shows the item with a skeletal armature and/or plain sprites,
// a gas mask, a turning gun and extra decorations, and plays one animation per state.
//
// Every part is optional and skipped when the template has none. The shipped templates
// (RegisterTemplates, one per folder under armatures/) carry the armature, the gun point and the death
// effect's place on the armature's bones; the weapon objects add their own parts (WeaponPrefabCtrls.hpp).
//
// Rules:
// 1. Init restores the template state before anything else: the main sprite's picture, and the gun,
//    pixel item, armature object, mask and extra objects shown or hidden as the template had them. So a
//    renderer whose last life ended DESTROYED (wreck picture, gun hidden, armature hidden for items 90
//    and 115) never shows that life again. Then it finds the item above, enters IDLE and tints the skin.
// 2. SetState: ENTRY "Entry", IDLE "Idle", WALK "Run", SHAKE "Shake" loop; ATTACK plays "Attack" once;
//    HIT plays nothing; DESTROYED plays "Destroy" looping when the armature has it, else "FallBack" or
//    "FallFront" (chosen at random) once, and items 90 and 115 hide their armature and pixel item. An
//    animation the armature lacks is the armature's own warning and no change. With the armature's
//    object inactive nothing is played (nor is the death effect's place handed on).
// 3. SetSortingOrder keeps the local x and y and puts the local z at -order / 1000.
// 4. SetGunTarget turns the gun about z to the signed angle from the object's right direction to the
//    vector from the target to the gun; the gun's x and y rotations are kept.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Armature;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class SceneItemBaseCtrl;
class SceneItemPixelSpriteCtrl;

class SceneItemPrefabCtrl : public engine::Component {
public:
    engine::Ref<engine::Armature> Armature;
    engine::Ref<SceneItemPixelSpriteCtrl> PixelItem;
    engine::Ref<engine::SpriteRenderer> MainSprite;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> Gun;
    engine::Ref<engine::GameObject> GunPoint;
    std::vector<engine::Ref<engine::GameObject>> ExtraObjects;
    engine::Ref<engine::SpriteRenderer> skin;
    engine::Ref<engine::GameObject> DeadStateParticleInstantiatePosition;
    std::shared_ptr<engine::Sprite> DestroyedStateSprite;

    engine::Ref<SceneItemBaseCtrl> _parent;
    Data::State _currentState = Data::State::IDLE;
    std::vector<std::string> _fallAnimations{"FallBack", "FallFront"};

    virtual void Init();
    virtual void SetState(Data::State state);
    void WearMask(bool isTrue);
    void SetSortingOrder(int order);
    void SetGunTarget(const engine::GameObject& target);
    void ChangeSprites(int index);
    void RefreshSkin();

    // Notes the parts' template state (rule 1); the template builder calls it once its parts are set.
    void RememberTemplateState();

    // ---- Templates ----------------------------------------------------------------------------------------

    // The armatures under armatures/ (all but the engine's "sample"), by template name, in name order.
    static const std::vector<std::string>& TemplateNames();
    // Registers one template per armature of TemplateNames, with the weapon object's class for the
    // weapon armatures.
    static void RegisterTemplates();

protected:
    // The base behaviour of SetState (rule 2).
    void ApplyState(Data::State state);
    // The item above, or null.
    SceneItemBaseCtrl* FindParent();
    void RestoreTemplateState();

private:
    struct TemplateState {
        bool remembered = false;
        std::shared_ptr<engine::Sprite> mainSprite;
        bool gun = true, pixel = true, armature = true, mask = false;
        std::vector<bool> extras;
    };
    TemplateState _template;
};
