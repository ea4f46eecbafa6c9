#include "ui/UnitPreview.hpp"

#include <algorithm>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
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
#include "services/SoundController.hpp"
#include "ui/UIController.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"

using engine::GameObject;

namespace {

// Stages stand in a row far below the lane, 40 units apart, so no battle camera and no other preview's
// camera ever sees one.
engine::Vector3 NextStagePosition() {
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

const engine::Template* SceneItemPixelUIPrefabCtrl::TemplateFor(int itemId) {
    const std::string name = TemplateName(itemId);
    if (const engine::Template* made = engine::Templates::Get(name)) return made;
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    if (!record || record->renderData.prefabPixelSpriteName.empty() ||
        !engine::Templates::Has(record->renderData.prefabPixelSpriteName))
        return nullptr;
    engine::Templates::Register(name, [itemId](GameObject& root) { Build(root, itemId); });
    return engine::Templates::Get(name);
}

void SceneItemPixelUIPrefabCtrl::Build(GameObject& root, int itemId) {
    engine::RectTransform::Ensure(root);
    auto& image = root.AddComponent<engine::RawImage>();
    auto& grey = root.AddComponent<engine::GrayscaleEffect>();
    grey.SetEnabled(false);
    auto& preview = root.AddComponent<SceneItemPixelUIPrefabCtrl>();
    preview.itemId = itemId;
    preview.Image = &image;
    preview.GrayscaleEffect = &grey;
    preview.target = engine::RenderTexture::Create(kTextureSize, kTextureSize);
    image.SetTexture(preview.target);

    // The stage is a root of the scene, not a child of the interface: the camera draws it on its own.
    GameObject& stage = GameObject::Create("UnitPreviewStage");
    stage.transform().SetPosition(NextStagePosition());
    preview.Stage = &stage;
    GameObject& cameraObject = GameObject::Create("Camera", &stage);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.targetTexture = preview.target;
    camera.backgroundColor = engine::Color(0, 0, 0, 0);
    camera.depth = -100;
    preview.StageCamera = &camera;

    float height = 1.5f, width = 1.5f;
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    if (record && !record->renderData.prefabPixelSpriteName.empty()) {
        if (GameObject* unit = engine::Instantiate(record->renderData.prefabPixelSpriteName, &stage, true)) {
            unit->transform().SetLocalPosition({0, 0, 0});
            if (auto* pixel = unit->GetComponent<SceneItemPixelSpriteCtrl>()) {
                pixel->Init();
                preview.Armature = pixel;
                preview.GunPoint = pixel->GunPoint;
                preview.colourTexture = pixel->texture;
                if (!pixel->frames.empty() && pixel->pixelsPerUnit > 0)
                    height = static_cast<float>(pixel->frames.front().h) /
                             static_cast<float>(pixel->pixelsPerUnit);
            }
        }
    }
    // The unit's feet a little above the bottom edge, its whole frame in view with room for its effects.
    const float size = std::max({0.4f, height * 0.6f, width * 0.55f});
    camera.orthographicSize = size;
    cameraObject.transform().SetLocalPosition({0, size - 0.15f * size, -10});
    stage.SetActive(root.activeInHierarchy());
}

void SceneItemPixelUIPrefabCtrl::OnEnable() {
    if (Stage) Stage->SetActive(true);
    Play();
}

void SceneItemPixelUIPrefabCtrl::OnDisable() {
    _StopAttackFX();
    _StopAttackLoop();
    StopCoroutine(_coroutine);
    if (Stage) Stage->SetActive(false);
}

void SceneItemPixelUIPrefabCtrl::OnDestroy() {
    _StopAttackFX();
    if (GameObject* stage = Stage.get()) engine::Destroy(stage);
}

void SceneItemPixelUIPrefabCtrl::Play() {
    StopCoroutine(_coroutine);
    if (!gameObject().activeInHierarchy()) return;
    _coroutine = StartCoroutine(_Show(), "SceneItemPixelUIPrefabCtrl.Show");
}

engine::Routine SceneItemPixelUIPrefabCtrl::_Show() {
    co_await engine::WaitForEndOfFrame();
    _StopAttackLoop();
    const int count = static_cast<int>(animations.size());
    chosenAnimation = count > 0 ? animations[static_cast<std::size_t>(engine::Random::Range(0, count))] : "";
    if (chosenAnimation == "Attack") {
        _StartAttackLoop();
    } else if (SceneItemPixelSpriteCtrl* pixel = Armature.get(); pixel && !chosenAnimation.empty()) {
        pixel->Play(chosenAnimation, 0, true);
    }
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 6)));
    Play();
}

void SceneItemPixelUIPrefabCtrl::_StartAttackLoop() {
    StopCoroutine(_attackLoopRoutine);
    _attackLoopRoutine = StartCoroutine(_AttackLoop(), "SceneItemPixelUIPrefabCtrl.AttackLoop");
}

void SceneItemPixelUIPrefabCtrl::_StopAttackLoop() {
    StopCoroutine(_attackLoopRoutine);
    _attackLoopRoutine = {};
}

engine::Routine SceneItemPixelUIPrefabCtrl::_AttackLoop() {
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    const float wait = record ? record->hitSpeed : 2.0f;
    if (record) _PlayAttackFX();
    if (SceneItemPixelSpriteCtrl* pixel = Armature.get()) pixel->Play("Attack", 0, true);
    co_await engine::WaitForSeconds(wait);
    _StartAttackLoop();
}

void SceneItemPixelUIPrefabCtrl::_PlayAttackFX() {
    const std::shared_ptr<Data::SceneItemData> record = RecordOf(itemId);
    if (!record || record->hitSpeed < 0.01f) return;
    if (GunPoint) {
        const engine::Vector3 p = GunPoint->transform().position();
        SceneController* scene = SceneController::Current();
        if (record->linkedProjectile == -1 && record->attackFXs && scene) {
            for (const std::string& name : *record->attackFXs) {
                ParticleItemCtrl* effect = scene->ShowParticle(name, p, 0, 2);
                if (effect == nullptr) continue;
                _attackFXParticleItem = effect;
                _attackFXGeneration = effect->generation;
            }
            // Drawn above the interface, as effects of the menus are.
            if (ParticleItemCtrl* last = _attackFXParticleItem.get()) {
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
        }
    }
    if (SoundController* sound = SoundController::instance.get(); sound && !record->attackSound.empty())
        sound->PlaySoundEffect(record->attackSound, false, 1);
}

void SceneItemPixelUIPrefabCtrl::_StopAttackFX() {
    ParticleItemCtrl* effect = _attackFXParticleItem.get();
    _attackFXParticleItem.reset();
    if (effect && effect->gameObject().activeSelf() && effect->generation == _attackFXGeneration)
        effect->Kill();
}

void SceneItemPixelUIPrefabCtrl::SetGrayscale(bool isTrue) {
    isGrayscale = isTrue;
    if (engine::GrayscaleEffect* grey = GrayscaleEffect.get()) grey->SetEnabled(isTrue);
    SceneItemPixelSpriteCtrl* pixel = Armature.get();
    if (pixel == nullptr || !pixel->MeshFilter) return;
    std::shared_ptr<engine::Texture> colour = colourTexture ? colourTexture : pixel->texture;
    std::shared_ptr<engine::Texture> grey = isTrue ? engine::GrayscaleEffect::GreyCopyOf(colour) : nullptr;
    pixel->MeshFilter->texture = grey ? grey : colour;
}
