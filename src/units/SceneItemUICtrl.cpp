#include "units/SceneItemUICtrl.hpp"

#include <cmath>
#include <vector>

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/time/Time.hpp"
#include "ui/UIController.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

using engine::GameObject;

namespace {

constexpr float kTextY = 0.25f;
constexpr float kBarY = 0.45f;
constexpr float kBarHeight = 0.04f;
constexpr float kFillHeight = 0.024f;

// One white pixel, one world unit across: the bar's pieces are this sprite scaled and tinted.
std::shared_ptr<engine::Sprite> WhitePixel() {
    static std::shared_ptr<engine::Sprite> sprite = [] {
        auto texture = engine::Texture::Create(1, 1);
        texture->SetPixel(0, 0, engine::Color::white());
        texture->Apply();
        texture->SetFilterMode(engine::FilterMode::Point);
        texture->name = "white pixel";
        return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 1);
    }();
    return sprite;
}

engine::Component* RoutineOwner(engine::Component& fallback) {
    SceneController* scene = SceneController::Current();
    if (scene && scene->gameObject().activeInHierarchy()) return scene;
    return &fallback;
}

}  // namespace

// ---- Health bar -------------------------------------------------------------------------------------------

void HealthBarPrefabCtrl::SetData(SceneItemBaseCtrl* parent) {
    _parent = parent;
    if (engine::SpriteRenderer* filler = Filler.get())
        filler->color = parent && parent->isEnemy ? enemyColor : userColor;
    Refresh();
}

void HealthBarPrefabCtrl::Refresh() {
    const SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || !Filler) return;
    const int full = item->fullHealthPoints;
    SetProgress(full > 0 ? static_cast<float>(item->healthPoints) / static_cast<float>(full) : 0.0f);
}

void HealthBarPrefabCtrl::SetProgress(float value) {
    progress = std::isfinite(value) ? engine::Mathf::Clamp01(value) : 0.0f;
    engine::SpriteRenderer* filler = Filler.get();
    if (filler == nullptr) return;
    engine::Transform& t = filler->transform();
    const float width = kWidth * progress;
    t.SetLocalScale({width, kFillHeight, 1});
    t.SetLocalPosition({-kWidth * 0.5f + width * 0.5f, 0, t.localPosition().z});
    filler->SetEnabled(progress > 0);
}

void HealthBarPrefabCtrl::Return() {
    _parent.reset();
    if (SceneController* scene = SceneController::Current()) {
        scene->ReturnSceneItemUI(this);
    } else {
        gameObject().SetActive(false);
    }
}

void HealthBarPrefabCtrl::BuildTemplate(GameObject& root) {
    auto& bar = root.AddComponent<HealthBarPrefabCtrl>();
    GameObject& back = GameObject::Create("Background", &root);
    back.transform().SetLocalScale({kWidth + 0.02f, kBarHeight, 1});
    auto& backRenderer = back.AddComponent<engine::SpriteRenderer>();
    backRenderer.sprite = WhitePixel();
    backRenderer.color = engine::Color(0.08f, 0.08f, 0.07f, 0.85f);
    GameObject& fill = GameObject::Create("Filler", &root);
    // A hair nearer than the background, so the fill draws over it.
    fill.transform().SetLocalPosition({0, 0, -0.0001f});
    auto& fillRenderer = fill.AddComponent<engine::SpriteRenderer>();
    fillRenderer.sprite = WhitePixel();
    bar.Background = &backRenderer;
    bar.Filler = &fillRenderer;
    bar.SetProgress(1);
}

// ---- Raising text -----------------------------------------------------------------------------------------

void RaisingTextPrefabCtrl::SetData(std::string_view text, engine::Color textColor, std::string_view iconName,
                                    float time) {
    ++token;
    color = textColor;
    shownAt = engine::Time::time();
    showTime = time;
    engine::TextRenderer* label = Text.get();
    if (label) {
        label->text = std::string(text);
        label->color = textColor;
        label->transform().SetLocalScale({1, 1, 1});
        label->transform().SetLocalPosition({0, 0, 0});
    }
    if (engine::SpriteRenderer* icon = Icon.get()) {
        std::shared_ptr<engine::Sprite> sprite;
        if (!iconName.empty())
            if (UIController* ui = UIController::Current()) sprite = ui->GetSpriteByName(iconName);
        icon->sprite = sprite;
        icon->gameObject().SetActive(sprite != nullptr);
        if (sprite) {
            // The icon stands left of the text, as tall as a line of it.
            const float height = sprite->worldSize().y;
            const float scale = height > 0 ? 0.14f / height : 1.0f;
            icon->transform().SetLocalScale({scale, scale, 1});
        }
    }
    if (label) {
        const bool withIcon = Icon && Icon->gameObject().activeSelf();
        label->anchor = withIcon ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
        if (Icon) Icon->transform().SetLocalPosition({-0.09f, 0, 0});
        label->transform().SetLocalPosition({withIcon ? -0.01f : 0.0f, 0, 0});
    }
    engine::Component* owner = RoutineOwner(*this);
    if (owner->gameObject().activeInHierarchy())
        owner->StartCoroutine(_Return(this, token, time), "RaisingTextPrefabCtrl._Return");
}

void RaisingTextPrefabCtrl::SetAsBigger() {
    if (Text) Text->transform().SetLocalScale({kBigScale, kBigScale, 1});
}

engine::Routine RaisingTextPrefabCtrl::_Return(engine::Ref<RaisingTextPrefabCtrl> text, std::uint64_t shown,
                                               float time) {
    co_await engine::WaitForSeconds(time);
    RaisingTextPrefabCtrl* widget = text.get();
    // Given back since (by its item's unload), and maybe shown again: not this show's to return.
    if (widget == nullptr || widget->token != shown || !widget->gameObject().activeSelf()) co_return;
    if (SceneController* scene = SceneController::Current()) {
        scene->ReturnSceneItemUI(widget);
    } else {
        widget->gameObject().SetActive(false);
    }
}

void RaisingTextPrefabCtrl::LateUpdate() {
    engine::TextRenderer* label = Text.get();
    if (label == nullptr || showTime <= 0) return;
    const float t = engine::Mathf::Clamp01((engine::Time::time() - shownAt) / showTime);
    engine::Vector3 local = label->transform().localPosition();
    local.y = kRise * t;
    label->transform().SetLocalPosition(local);
    const float alpha = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    label->color = engine::Color(color.r, color.g, color.b, color.a * alpha);
    if (engine::SpriteRenderer* icon = Icon.get()) {
        icon->color = engine::Color(1, 1, 1, alpha);
        engine::Vector3 at = icon->transform().localPosition();
        at.y = local.y;
        icon->transform().SetLocalPosition(at);
    }
}

void RaisingTextPrefabCtrl::OnDisable() {
    // A give-back ends this show: a return still pending for it must not take back the next one.
    ++token;
}

void RaisingTextPrefabCtrl::BuildTemplate(GameObject& root) {
    auto& widget = root.AddComponent<RaisingTextPrefabCtrl>();
    GameObject& label = GameObject::Create("Text", &root);
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.fontSize = 24;
    text.bold = true;
    text.characterSize = 0.005f;
    GameObject& icon = GameObject::Create("Icon", &root);
    auto& iconRenderer = icon.AddComponent<engine::SpriteRenderer>();
    icon.SetActive(false);
    widget.Text = &text;
    widget.Icon = &iconRenderer;
}

// ---- The item's helper ------------------------------------------------------------------------------------

void SceneItemUIHelperCtrl::SetParent(SceneItemBaseCtrl* parent) {
    _parent = parent;
    Init();
}

void SceneItemUIHelperCtrl::Init() {
    const SceneItemBaseCtrl* item = _parent.get();
    if (GameObject* container = UIContainer.get())
        container->transform().SetLocalScale({item && item->isEnemy ? -1.0f : 1.0f, 1, 1});
}

float SceneItemUIHelperCtrl::WidgetZ() const {
    const SceneItemBaseCtrl* item = _parent.get();
    const SceneItemRenderHelperCtrl* render = item ? item->RenderHelper.get() : nullptr;
    // The item's renderer stands at local z -order / 1000 (SceneItemPixelSpriteCtrl::SetSortingOrder).
    const float order = render ? static_cast<float>(render->sortingOrder) : 0.0f;
    return -order / 1000.0f - 0.0005f;
}

void SceneItemUIHelperCtrl::ShowRaisingText(std::string_view text, engine::Color color,
                                            std::string_view iconName, float time, bool isBig) {
    SceneController* scene = SceneController::Current();
    GameObject* container = UIContainer.get();
    if (scene == nullptr || container == nullptr) return;
    auto* widget =
        dynamic_cast<RaisingTextPrefabCtrl*>(scene->GetSceneItemUIByName(RaisingTextPrefabCtrl::kTemplate));
    if (widget == nullptr) return;
    engine::Transform& t = widget->transform();
    widget->gameObject().SetParent(container, false);
    t.SetLocalPosition({0, kTextY, WidgetZ()});
    t.SetLocalScale({1, 1, 1});
    widget->SetData(text, color, iconName, time);
    if (isBig) widget->SetAsBigger();
}

void SceneItemUIHelperCtrl::RefreshHealthBar() {
    SceneItemBaseCtrl* item = _parent.get();
    SceneController* scene = SceneController::Current();
    if (item == nullptr || scene == nullptr) return;
    if (item->isBoss && scene->currentMissionType == Data::MissionType::BOSSES) return;
    HealthBarPrefabCtrl* bar = _healthBar.get();
    if (bar == nullptr) {
        GameObject* container = UIContainer.get();
        if (container == nullptr) return;
        bar = dynamic_cast<HealthBarPrefabCtrl*>(scene->GetSceneItemUIByName(HealthBarPrefabCtrl::kTemplate));
        if (bar == nullptr) return;
        bar->gameObject().SetParent(container, false);
        bar->transform().SetLocalPosition({0, kBarY, WidgetZ()});
        bar->transform().SetLocalScale({1, 1, 1});
        bar->SetData(item);
        _healthBar = bar;
    }
    bar->Refresh();
}

void SceneItemUIHelperCtrl::OnUnitKilled() {
    if (HealthBarPrefabCtrl* bar = _healthBar.get()) bar->Return();
    _healthBar.reset();
}

void SceneItemUIHelperCtrl::Unload() {
    SceneController* scene = SceneController::Current();
    if (GameObject* container = UIContainer.get()) {
        // Collected first: a give-back moves the widget out of the container.
        std::vector<SceneItemUICtrl*> widgets;
        for (GameObject* child : container->children())
            if (auto* widget = child->GetComponent<SceneItemUICtrl>(); widget && child->activeSelf())
                widgets.push_back(widget);
        for (SceneItemUICtrl* widget : widgets) {
            if (scene) {
                scene->ReturnSceneItemUI(widget);
            } else {
                widget->gameObject().SetActive(false);
            }
        }
    }
    _healthBar.reset();
}
