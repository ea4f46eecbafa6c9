/*
 * Turns a unit id into a template whose builder sets up a stage, puts the unit's renderer on it
 * and then fits the camera to the renderer's size. Enabling the built object starts a routine that
 * picks an animation, waits and starts itself anew through Play; an attack pick runs a second
 * routine beside it that renews itself in the same way. The two routine handles and the remembered
 * effect with its generation are the state these steps share, so each start first stops the
 * routine held in its handle. The derived classes supply only the renderer, the way to play a clip
 * and the attack's effects and sound.
 */
#include "ui/UnitPreview.hpp"

#include <algorithm>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureFactory.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/GrayscaleEffect.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"

using engine::GameObject;

namespace {

// Stages stand in a row far below the lane, 40 units apart, so no battle camera and no other preview's
// camera ever sees one.
engine::Vector3 NextStagePosition() {
    // The count is shared by all previews and wraps after 1000 stages: the fourth stage stands at
    // x = -19880, and the 1001st takes the first place again.
    static int count = 0;
    const int slot = count++ % 1000;
    return {-20000.0f + 40.0f * static_cast<float>(slot), -20000.0f, 0};
}

std::string TemplateName(int itemId) {
    return "UnitPreview_" + std::to_string(itemId);
}

std::shared_ptr<Data::SceneItemData> RecordOf(int itemId) {
    return Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
}

}  // namespace

// A unit that yields null registers nothing, so a later call looks at its record afresh.
const engine::Template* UnitPreviewCtrl::TemplateFor(int itemId) {
    const std::string name = TemplateName(itemId);
    if (const engine::Template* made = engine::Templates::Get(name)) return made;
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    if (!record) return nullptr;
    const Data::RenderData& render = record->renderData;
    // The named renderer must itself be a registered template. A unit that names a pixel sheet
    // without such a template gets null and does not fall through to the armature, because the
    // next branch asks for an empty pixel name.
    if (!render.prefabPixelSpriteName.empty() && engine::Templates::Has(render.prefabPixelSpriteName)) {
        // The builder captures the id alone and looks the record up again when a preview is made,
        // so the template holds no record.
        engine::Templates::Register(
            name, [itemId](GameObject& root) { SceneItemPixelUIPrefabCtrl::Build(root, itemId); });
    } else if (render.prefabPixelSpriteName.empty() && render.prefabSpriteName.empty() &&
               !render.armaturePrefabName.empty() && engine::Templates::Has(render.armaturePrefabName)) {
        engine::Templates::Register(
            name, [itemId](GameObject& root) { ArmatureUIPrefabCtrl::Build(root, itemId); });
    } else {
        return nullptr;
    }
    return engine::Templates::Get(name);
}

void UnitPreviewCtrl::BuildStage(GameObject& root, UnitPreviewCtrl& preview) {
    // The pixel builder has already added a raw image before calling this, and that one is reused;
    // the armature builder has not, so it is added here.
    engine::RectTransform::Ensure(root);
    auto& image = root.GetComponent<engine::RawImage>() ? *root.GetComponent<engine::RawImage>()
                                                        : root.AddComponent<engine::RawImage>();
    preview.Image = &image;
    preview.target = engine::RenderTexture::Create(kTextureSize, kTextureSize);
    image.SetTexture(preview.target);
    // The stage is a root of the scene, not a child of the interface: the camera draws it on its own.
    GameObject& stage = GameObject::Create("UnitPreviewStage");
    // Since the stage has no parent, it neither follows the preview's active state nor goes away
    // with it; OnEnable, OnDisable and OnDestroy do that by hand through the Stage reference.
    stage.transform().SetPosition(NextStagePosition());
    preview.Stage = &stage;
    GameObject& cameraObject = GameObject::Create("Camera", &stage);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.targetTexture = preview.target;
    // The clear colour has zero alpha, so the interface behind the raw image shows around the
    // unit.
    camera.backgroundColor = engine::Color(0, 0, 0, 0);
    camera.depth = -100;
    preview.StageCamera = &camera;
}

// The orthographic size is half the view's height, and the square texture makes it half the width
// too. A 1.5 x 1.5 frame gives max(0.4, 0.9, 0.825) = 0.9; the camera then stands at y = 0.765 and
// sees from -0.135 to 1.665, with the feet at 0. The floor of 0.4 keeps a tiny frame from filling
// the picture.
void UnitPreviewCtrl::FitCamera(float width, float height) {
    engine::Camera* camera = StageCamera.get();
    if (camera == nullptr) return;
    // The unit's feet a little above the bottom edge, its whole frame in view with room for its effects.
    const float size = std::max({0.4f, height * 0.6f, width * 0.55f});
    camera->orthographicSize = size;
    camera->transform().SetLocalPosition({0, size - 0.15f * size, -10});
    // Copies the preview's present state to the stage, which would otherwise stay active under a
    // preview built inside a hidden parent.
    if (Stage) Stage->SetActive(gameObject().activeInHierarchy());
}

void SceneItemPixelUIPrefabCtrl::Build(GameObject& root, int itemId) {
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::RawImage>();
    auto& grey = root.AddComponent<engine::GrayscaleEffect>();
    grey.SetEnabled(false);
    auto& preview = root.AddComponent<SceneItemPixelUIPrefabCtrl>();
    preview.itemId = itemId;
    preview.GrayscaleEffect = &grey;
    BuildStage(root, preview);
    // This frame stays in force when the record, the renderer or its frames are missing, so the
    // camera always gets a usable size.
    float height = 1.5f, width = 1.5f;
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    if (record && !record->renderData.prefabPixelSpriteName.empty()) {
        if (GameObject* unit =
                engine::Instantiate(record->renderData.prefabPixelSpriteName, preview.Stage.get(), true)) {
            unit->transform().SetLocalPosition({0, 0, 0});
            if (auto* pixel = unit->GetComponent<SceneItemPixelSpriteCtrl>()) {
                pixel->Init();
                preview.Armature = pixel;
                preview.GunPoint = pixel->GunPoint;
                // Kept apart because SetGrayscale swaps the drawn texture and needs the coloured
                // one to return to.
                preview.colourTexture = pixel->texture;
                // Only the first frame is measured, and the test on pixelsPerUnit guards the
                // division. A frame 48 pixels high at 32 pixels per unit is 1.5 units high.
                if (!pixel->frames.empty() && pixel->pixelsPerUnit > 0) {
                    const float ppu = static_cast<float>(pixel->pixelsPerUnit);
                    height = static_cast<float>(pixel->frames.front().h) / ppu;
                    width = static_cast<float>(pixel->frames.front().w) / ppu;
                }
            }
        }
    }
    preview.FitCamera(width, height);
}

void ArmatureUIPrefabCtrl::Build(GameObject& root, int itemId) {
    engine::RectTransform::Ensure(root);
    auto& preview = root.AddComponent<ArmatureUIPrefabCtrl>();
    preview.itemId = itemId;
    BuildStage(root, preview);
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    engine::Armature* armature =
        record ? engine::ArmatureFactory::Build(record->renderData.armaturePrefabName, preview.Stage.get())
               : nullptr;
    float width = 1.5f, height = 1.5f;
    if (armature != nullptr) {
        preview.Armature = armature;
        armature->transform().SetLocalPosition({0, 0, 0});
        // Without this bone GunPoint stays empty, and ShowAttackEffects then shows nothing.
        if (armature->data() && armature->data()->FindBone("GunPoint") >= 0) {
            GameObject& gunPoint = GameObject::Create("GunPoint", preview.Stage.get());
            armature->AttachToBone(gunPoint, "GunPoint");
            preview.GunPoint = &gunPoint;
        }
        // The frame: the rest pose's bones, with a margin for the parts drawn around them.
        float left = 0, right = 0, top = 0;
        for (const auto& m : armature->pose().matrices()) {
            left = std::min(left, m.tx);
            right = std::max(right, m.tx);
            top = std::max(top, m.ty);
        }
        // The camera is centred on x = 0, so the wider side counts twice. Bones from -0.4 to 0.7
        // with the highest at 1.2 give a width of 2.4 and a height of 1.8.
        width = 2 * std::max(-left, right) + 1.0f;
        height = top + 0.6f;
    }
    preview.FitCamera(width, height);
}

void UnitPreviewCtrl::OnEnable() {
    if (Stage) Stage->SetActive(true);
    Play();
}

void UnitPreviewCtrl::OnDisable() {
    // The effect is not a child of the stage, so hiding the stage would not end it.
    _StopAttackFX();
    _StopAttackLoop();
    StopCoroutine(_coroutine);
    if (Stage) Stage->SetActive(false);
}

void UnitPreviewCtrl::OnDestroy() {
    _StopAttackFX();
    if (GameObject* stage = Stage.get()) engine::Destroy(stage);
}

// _Show calls this as its last step, so the routine being stopped may be the caller itself;
// nothing may be added after that call. An inactive preview starts nothing and waits for OnEnable
// to call again.
void UnitPreviewCtrl::Play() {
    StopCoroutine(_coroutine);
    if (!gameObject().activeInHierarchy()) return;
    _coroutine = StartCoroutine(_Show(), "UnitPreview.Show");
}

engine::Routine UnitPreviewCtrl::_Show() {
    // The wait lets code that has just instantiated the preview replace `animations` in the same
    // frame, as the gallery window does, before the first pick reads it.
    co_await engine::WaitForEndOfFrame();
    _StopAttackLoop();
    const int count = static_cast<int>(animations.size());
    // The upper bound is exclusive, so the index stays inside the list. An empty list leaves the
    // choice empty: nothing is played, but the timer goes on.
    chosenAnimation = count > 0 ? animations[static_cast<std::size_t>(engine::Random::Range(0, count))] : "";
    if (chosenAnimation == "Attack") {
        _StartAttackLoop();
    } else if (!chosenAnimation.empty()) {
        PlayAnimation(chosenAnimation);
    }
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 6)));
    Play();
}

void UnitPreviewCtrl::_StartAttackLoop() {
    StopCoroutine(_attackLoopRoutine);
    _attackLoopRoutine = StartCoroutine(_AttackLoop(), "UnitPreview.AttackLoop");
}

void UnitPreviewCtrl::_StopAttackLoop() {
    StopCoroutine(_attackLoopRoutine);
    _attackLoopRoutine = {};
}

// Each turn ends by starting the next as a new routine, so the record is read afresh every time.
// With a hitSpeed of 2 and a show time of 3 seconds, attacks come at 0 and 2 seconds, and then
// _Show stops the loop.
engine::Routine UnitPreviewCtrl::_AttackLoop() {
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    const float wait = record ? record->hitSpeed : 2.0f;
    if (record) _PlayAttackFX();
    PlayAnimation("Attack");
    co_await engine::WaitForSeconds(wait);
    _StartAttackLoop();
}

void UnitPreviewCtrl::ShowAttackEffects(const Data::SceneItemData& record) {
    SceneController* scene = SceneController::Current();
    if (!GunPoint || record.linkedProjectile != -1 || !record.attackFXs || scene == nullptr) return;
    // This is a world position on the distant stage, which puts the effect in view of the stage's
    // camera.
    const engine::Vector3 p = GunPoint->transform().position();
    for (const std::string& name : *record.attackFXs) {
        ParticleItemCtrl* effect = scene->ShowParticle(name, p, 0, 2);
        if (effect == nullptr) continue;
        _attackFXParticleItem = effect;
        // Effects are reused, so the reference alone does not prove ownership; _StopAttackFX
        // compares this number before it kills one.
        _attackFXGeneration = effect->generation;
    }
    // Drawn above the interface, as effects of the menus are.
    ParticleItemCtrl* last = _attackFXParticleItem.get();
    if (last == nullptr) return;
    // Used when no interface root or canvas is found. With a canvas at order 10 the effect gets
    // 11, set on each of the three renderer kinds below, inactive ones included.
    int order = 1;
    if (UIController* ui = UIController::Current())
        if (auto* canvas = ui->gameObject().GetComponentInChildren<engine::Canvas>(true))
            order = canvas->sortingOrder + 1;
    GameObject& o = last->gameObject();
    for (auto* r : o.GetComponentsInChildren<engine::ParticleSystem>(true))
        r->sortingOrder = order;
    for (auto* r : o.GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->sortingOrder = order;
    for (auto* r : o.GetComponentsInChildren<engine::QuadRenderer>(true))
        r->sortingOrder = order;
}

void SceneItemPixelUIPrefabCtrl::_PlayAttackFX() {
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    // A hitSpeed below the limit drops the sound as well as the effects. Past this test the sound
    // plays even if ShowAttackEffects returned early, as it does for projectile attacks.
    if (!record || record->hitSpeed < 0.01f) return;
    ShowAttackEffects(*record);
    if (SoundController* sound = SoundController::instance.get(); sound && !record->attackSound.empty())
        sound->PlaySoundEffect(record->attackSound, false, 1);
}

void SceneItemPixelUIPrefabCtrl::PlayAnimation(const std::string& name) {
    if (SceneItemPixelSpriteCtrl* pixel = Armature.get()) pixel->Play(name, 0, true);
}

void ArmatureUIPrefabCtrl::_PlayAttackFX() {
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    if (!record) return;
    // Comes before the window test, so a closed troops window silences the attack without hiding
    // its effects.
    ShowAttackEffects(*record);
    // Heard only in the troops window.
    const WindowController* host = WindowController::instance.get();
    const ClosableWindowCtrl* troops = host ? host->LatestWindow(UIController::TroopsWindow) : nullptr;
    if (troops == nullptr || !troops->IsActive()) return;
    if (SoundController* sound = SoundController::instance.get(); sound && !record->attackSound.empty())
        sound->PlaySoundEffect(record->attackSound, false, 1);
}

void ArmatureUIPrefabCtrl::PlayAnimation(const std::string& name) {
    if (engine::Armature* armature = Armature.get()) armature->Play(name);
}

void ArmatureUIPrefabCtrl::OnEnable() {
    _StopAttackFX();
    // The selected skin may have changed while the preview was disabled, so the tint is taken anew
    // each time.
    RefreshSkin();
    UnitPreviewCtrl::OnEnable();
}

void ArmatureUIPrefabCtrl::RefreshSkin() {
    UIController* ui = UIController::Current();
    LocalStore* store = LocalStore::instance;
    if (ui == nullptr || !Skin || store == nullptr) return;
    Skin->SetColor(ui->GetSkinColor(store->GetSelectedSkin()));
}

void UnitPreviewCtrl::_StopAttackFX() {
    ParticleItemCtrl* effect = _attackFXParticleItem.get();
    // The reference is cleared whether or not the effect is killed, so a second call, as from
    // OnDisable and then OnDestroy, finds nothing to do.
    _attackFXParticleItem.reset();
    if (effect && effect->gameObject().activeSelf() && effect->generation == _attackFXGeneration)
        effect->Kill();
}

void SceneItemPixelUIPrefabCtrl::SetGrayscale(bool isTrue) {
    isGrayscale = isTrue;
    if (engine::GrayscaleEffect* grey = GrayscaleEffect.get()) grey->SetEnabled(isTrue);
    SceneItemPixelSpriteCtrl* pixel = Armature.get();
    if (pixel == nullptr || !pixel->MeshFilter) return;
    // The source is the kept coloured sheet, not the texture now drawn, so greying twice never
    // greys a grey copy.
    std::shared_ptr<engine::Texture> colour = colourTexture ? colourTexture : pixel->texture;
    std::shared_ptr<engine::Texture> grey = isTrue ? engine::GrayscaleEffect::GreyCopyOf(colour) : nullptr;
    // Falls back to the coloured sheet when no grey copy could be had.
    pixel->MeshFilter->texture = grey ? grey : colour;
}
