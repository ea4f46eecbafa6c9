#pragma once
// A live preview of a unit for the menus: the unit's pixel sprite-sheet renderer stands on a small stage
// of its own, far from anything else in the world, where a camera draws it into a render texture that a
// raw image of the interface shows. The preview idles, runs and attacks at random, with the attack's
// effects (shown on the stage, so the camera draws them too) and sound.
//
// Rules:
// 1. Enabling the preview shows its stage and plays (Play); disabling it stops the attack effects and
//    hides the stage; destroying it destroys the stage.
// 2. Play: at the end of the frame the attack loop stops, one of "Idle", "Attack", "Run" is picked at
//    random; "Attack" starts the attack loop, the others play endlessly from a random frame. After 3, 4
//    or 5 whole seconds (game time) Play runs again.
// 3. Attack loop: with the unit's record, the attack effects and then "Attack", once every `hitSpeed`
//    seconds; without a record every 2 seconds, without effects.
// 4. Effects: none when `hitSpeed` is below 0.01. Without a linked projectile every attack effect of
//    the record is shown at the gun point for 2 s (the last one is remembered and drawn above the
//    interface's canvas); then the attack sound plays at full volume. Projectile attacks show no effect
//    here (the projectiles are not part of the menus).
// 5. StopAttackFX gives back the remembered effect only while it still shows this preview's attack (a
//    pooled effect may be showing another holder's by then).
// 6. SetGrayscale greys the whole preview (the locked look): the raw image's grey effect and the unit's
//    sheet drawn from its grey copy.
//
// Previews are made by TemplateFor(itemId) (UIController::GetArmatureUIPrefabById asks it for units
// that have no template of their own): one template "UnitPreview_<itemId>" per unit with a pixel sheet.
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
class Camera;
class GameObject;
class GrayscaleEffect;
class RawImage;
class RenderTexture;
class Texture;
struct Template;
}  // namespace engine
class ParticleItemCtrl;
class SceneItemPixelSpriteCtrl;

class SceneItemPixelUIPrefabCtrl : public engine::Component {
public:
    // Pixels of the stage's render texture (square).
    static constexpr int kTextureSize = 256;

    int itemId = -1;
    engine::Ref<SceneItemPixelSpriteCtrl> Armature;
    engine::Ref<engine::GameObject> GunPoint;
    engine::Ref<ParticleItemCtrl> _attackFXParticleItem;
    std::uint64_t _attackFXGeneration = 0;
    std::vector<std::string> animations{"Idle", "Attack", "Run"};
    engine::RoutineHandle _attackLoopRoutine;
    engine::RoutineHandle _coroutine;
    engine::Ref<engine::GrayscaleEffect> GrayscaleEffect;

    // The stage: a world object holding the camera and the unit's renderer.
    engine::Ref<engine::GameObject> Stage;
    engine::Ref<engine::Camera> StageCamera;
    engine::Ref<engine::RawImage> Image;
    std::shared_ptr<engine::RenderTexture> target;
    // The unit's own sheet pictures, to go back to from grey.
    std::shared_ptr<engine::Texture> colourTexture;
    bool isGrayscale = false;
    // The animation last chosen by Play ("Idle", "Attack" or "Run"); empty before the first choice.
    std::string chosenAnimation;

    void Play();
    void _StartAttackLoop();
    void _StopAttackLoop();
    void _PlayAttackFX();
    void _StopAttackFX();
    void SetGrayscale(bool isTrue);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Builds a preview of the unit on `root` (a user-interface object): the raw image, the grey effect,
    // the stage with its camera and the unit's renderer. A unit without a pixel sheet gets an empty one.
    static void Build(engine::GameObject& root, int itemId);
    // The preview template of the unit, registered on the first ask; null for a unit the catalogue does
    // not know or that has no pixel sheet.
    static const engine::Template* TemplateFor(int itemId);

private:
    engine::Routine _Show();
    engine::Routine _AttackLoop();
};
