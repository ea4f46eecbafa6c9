#pragma once
// Live previews of a unit for the menus: the unit's renderer stands on a small stage of its own, far from
// anything else in the world, where a camera draws it into a render texture that a raw image of the
// interface shows. The preview idles, runs and attacks at random, with the attack's effects (shown on the
// stage, so the camera draws them too) and sound. Two kinds: SceneItemPixelUIPrefabCtrl animates the
// unit's pixel sheet, ArmatureUIPrefabCtrl its armature.
//
// Rules:
// 1. Enabling the preview shows its stage and plays (Play); the armature preview first stops the attack
//    effects and tints its skin. Disabling it stops the attack effects and hides the stage; destroying
//    it destroys the stage.
// 2. Play: at the end of the frame the attack loop stops, one of "Idle", "Attack", "Run" is picked at
//    random; "Attack" starts the attack loop, the others play endlessly (the pixel sheet from a random
//    frame). After 3, 4 or 5 whole seconds (game time) Play runs again.
// 3. Attack loop: with the unit's record, the attack effects and then "Attack", once every `hitSpeed`
//    seconds; without a record every 2 seconds, without effects.
// 4. Effects: without a linked projectile every attack effect of the record is shown at the gun point
//    for 2 s (the last one is remembered and drawn above the interface's canvas); then the attack sound
//    plays at full volume. The pixel preview shows nothing when `hitSpeed` is below 0.01; the armature
//    preview plays the sound only while the troops window is open. Projectile attacks show no effect
//    here (the projectiles are not part of the menus).
// 5. StopAttackFX gives back the remembered effect only while it still shows this preview's attack (a
//    pooled effect may be showing another holder's by then).
// 6. SetGrayscale (pixel preview) greys the whole preview, the locked look: the raw image's grey effect
//    and the unit's sheet drawn from its grey copy.
//
// Previews are made by TemplateFor(itemId) (UIController::GetArmatureUIPrefabById asks it for units that
// have no template of their own): one template "UnitPreview_<itemId>" per unit, a pixel preview for a
// unit with a pixel sheet, else an armature preview for a unit with an armature renderer.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Armature;
class Camera;
class GameObject;
class GrayscaleEffect;
class RawImage;
class RenderTexture;
class Texture;
class UIImage;
struct Template;
}  // namespace engine
namespace Data {
struct SceneItemData;
}
class ParticleItemCtrl;
class SceneItemPixelSpriteCtrl;

// What both previews share: the stage, the show routine and the attack loop.
class UnitPreviewCtrl : public engine::Component {
public:
    // Pixels of the stage's render texture (square).
    static constexpr int kTextureSize = 256;

    int itemId = -1;
    engine::Ref<engine::GameObject> GunPoint;
    engine::Ref<ParticleItemCtrl> _attackFXParticleItem;
    std::uint64_t _attackFXGeneration = 0;
    std::vector<std::string> animations{"Idle", "Attack", "Run"};
    engine::RoutineHandle _attackLoopRoutine;
    engine::RoutineHandle _coroutine;

    // The stage: a world object holding the camera and the unit's renderer.
    engine::Ref<engine::GameObject> Stage;
    engine::Ref<engine::Camera> StageCamera;
    engine::Ref<engine::RawImage> Image;
    std::shared_ptr<engine::RenderTexture> target;
    // The animation last chosen by Play ("Idle", "Attack" or "Run"); empty before the first choice.
    std::string chosenAnimation;

    void Play();
    void _StartAttackLoop();
    void _StopAttackLoop();
    virtual void _PlayAttackFX() = 0;
    void _StopAttackFX();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The preview template of the unit, registered on the first ask; null for a unit the catalogue does
    // not know or that has neither a pixel sheet nor an armature renderer.
    static const engine::Template* TemplateFor(int itemId);

protected:
    // Plays one of `animations`: endlessly (rule 2), "Attack" also from the attack loop (rule 3).
    virtual void PlayAnimation(const std::string& name) = 0;
    // Shows the record's attack effects at the gun point and remembers the last (rule 4).
    void ShowAttackEffects(const Data::SceneItemData& record);
    // Makes the raw image, the stage and its camera on `root` (a user-interface object); the renderer is
    // placed on the stage by the caller, whose frame of `width` x `height` world units the camera fits.
    static void BuildStage(engine::GameObject& root, UnitPreviewCtrl& preview);
    void FitCamera(float width, float height);

private:
    engine::Routine _Show();
    engine::Routine _AttackLoop();
};

class SceneItemPixelUIPrefabCtrl : public UnitPreviewCtrl {
public:
    engine::Ref<SceneItemPixelSpriteCtrl> Armature;
    engine::Ref<engine::GrayscaleEffect> GrayscaleEffect;
    // The unit's own sheet picture, to go back to from grey.
    std::shared_ptr<engine::Texture> colourTexture;
    bool isGrayscale = false;

    void _PlayAttackFX() override;
    void SetGrayscale(bool isTrue);

    // Builds a pixel preview of the unit on `root`; a unit without a pixel sheet gets an empty stage.
    static void Build(engine::GameObject& root, int itemId);

protected:
    void PlayAnimation(const std::string& name) override;
};

class ArmatureUIPrefabCtrl : public UnitPreviewCtrl {
public:
    engine::Ref<engine::Armature> Armature;
    // Tinted with the selected truck skin's colour.
    engine::Ref<engine::UIImage> Skin;

    void _PlayAttackFX() override;
    void RefreshSkin();
    void OnEnable() override;

    // Builds an armature preview of the unit on `root` from its armature renderer's template.
    static void Build(engine::GameObject& root, int itemId);

protected:
    void PlayAnimation(const std::string& name) override;
};
