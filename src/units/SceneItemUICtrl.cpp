/*
 * Lends bars and raising texts from the scene controller's pools to an item and takes them back.
 * The helper at the end is the entry point: it fetches a widget, places it and then calls SetData,
 * which starts the show. A bar waits for its helper to push new values, while a text runs by
 * itself through LateUpdate and a delayed coroutine. Widgets are reused, so SetData overwrites
 * what the previous show left.
 */
#include "units/SceneItemUICtrl.hpp"

#include <cmath>
#include <vector>

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"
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

// Picks the component that runs the delayed give-back. The scene controller is preferred because
// its coroutine is not tied to the widget being switched off; the fallback serves when the
// controller is missing or inactive.
engine::Component* RoutineOwner(engine::Component& fallback) {
    SceneController* scene = SceneController::Current();
    if (scene && scene->gameObject().activeInHierarchy()) return scene;
    return &fallback;
}

}  // namespace

// ---- Health bar -------------------------------------------------------------------------------------------

void HealthBarPrefabCtrl::SetData(SceneItemBaseCtrl* parent) {
    _parent = parent;
    if (engine::QuadRenderer* filler = Filler.get())
        filler->SetColor(parent && parent->isEnemy ? enemyColor : userColor);
    Refresh();
}

void HealthBarPrefabCtrl::Refresh() {
    const SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || !Filler) return;
    const int full = item->fullHealthPoints;
    // Health 30 of 120 gives 0.25; without the casts, integer division would give 0. Health above
    // the full value is cut to 1 in SetProgress.
    SetProgress(full > 0 ? static_cast<float>(item->healthPoints) / static_cast<float>(full) : 0.0f);
}

void HealthBarPrefabCtrl::SetProgress(float value) {
    // Infinity shows an empty bar too, since the finite test comes before the clamp. The value is
    // kept even when there is no filler to size.
    progress = std::isfinite(value) ? engine::Mathf::Clamp01(value) : 0.0f;
    engine::QuadRenderer* filler = Filler.get();
    if (filler == nullptr) return;
    // The fill grows from the bar's left edge.
    filler->SetRect({-kWidth * 0.5f, -kFillHeight * 0.5f, kWidth * progress, kFillHeight});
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
    // One object with two quads (a battle shows hundreds of bars): the fill, added second, draws over
    // the background.
    auto& bar = root.AddComponent<HealthBarPrefabCtrl>();
    auto& back = root.AddComponent<engine::QuadRenderer>();
    const float backWidth = kWidth + 0.02f;
    back.SetRect({-backWidth * 0.5f, -kBarHeight * 0.5f, backWidth, kBarHeight});
    back.SetColor(engine::Color(0.08f, 0.08f, 0.07f, 0.85f));
    auto& fill = root.AddComponent<engine::QuadRenderer>();
    bar.Background = &back;
    bar.Filler = &fill;
    // Comes after Filler is set: before that, SetProgress would store the value without sizing the
    // quad.
    bar.SetProgress(1);
}

// ---- Raising text -----------------------------------------------------------------------------------------

void RaisingTextPrefabCtrl::SetData(std::string_view text, engine::Color textColor, std::string_view iconName,
                                    float time) {
    ++token;
    color = textColor;
    shownAt = engine::Time::time();
    showTime = time;
    // The widget's place when shown; the rise starts from there.
    baseY = transform().localPosition().y;
    // Clears the enlargement a previous show may have left, so SetAsBigger has to be called after
    // SetData.
    transform().SetLocalScale({1, 1, 1});
    engine::TextRenderer* label = Text.get();
    if (label) {
        label->text = std::string(text);
        label->color = textColor;
    }
    bool withIcon = false;
    if (engine::SpriteRenderer* icon = Icon.get()) {
        std::shared_ptr<engine::Sprite> sprite;
        if (!iconName.empty())
            if (UIController* ui = UIController::Current()) sprite = ui->GetSpriteByName(iconName);
        icon->sprite = sprite;
        icon->color = engine::Color::white();
        // Switched off without a sprite, so that a reused widget does not show the icon of its
        // last text.
        icon->gameObject().SetActive(sprite != nullptr);
        withIcon = sprite != nullptr;
        if (sprite) {
            // The icon stands left of the text, as tall as a line of it.
            const float height = sprite->worldSize().y;
            // A sprite 0.28 tall is scaled by 0.5 to stand 0.14 tall; one with no height keeps
            // scale 1, which avoids a division by zero.
            const float scale = height > 0 ? 0.14f / height : 1.0f;
            icon->transform().SetLocalScale({scale, scale, 1});
            icon->transform().SetLocalPosition({-0.09f, 0, 0});
        }
    }
    if (label) label->anchor = withIcon ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
    engine::Component* owner = RoutineOwner(*this);
    // With the controller and the widget both inactive, no timed give-back is scheduled.
    if (owner->gameObject().activeInHierarchy())
        owner->StartCoroutine(_Return(this, token, time), "RaisingTextPrefabCtrl._Return");
}

void RaisingTextPrefabCtrl::SetAsBigger() {
    transform().SetLocalScale({kBigScale, kBigScale, 1});
}

// Static and holding a Ref, which is resolved after the wait, as the widget may be gone by then.
// Example: a show takes token 5, its give-back raises it to 6 and the next show to 7, so the first
// wait wakes with 5, finds 7 and ends.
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
    // A zero or negative time gives no rise or fade, and the division below never sees a zero.
    if (showTime <= 0) return;
    const float t = engine::Mathf::Clamp01((engine::Time::time() - shownAt) / showTime);
    engine::Vector3 local = transform().localPosition();
    local.y = baseY + kRise * t;
    transform().SetLocalPosition(local);
    // For a show of 2 s: at 1 s t is 0.5, the text has risen 0.125 and is not yet fading; at 1.6 s
    // t is 0.8 and alpha is 0.5.
    const float alpha = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    // Scales the colour stored by SetData, not the label's current one, whose alpha would
    // otherwise shrink again with each frame.
    if (engine::TextRenderer* label = Text.get())
        label->color = engine::Color(color.r, color.g, color.b, color.a * alpha);
    if (engine::SpriteRenderer* icon = Icon.get(); icon && icon->gameObject().activeSelf())
        icon->color = engine::Color(1, 1, 1, alpha);
}

void RaisingTextPrefabCtrl::OnDisable() {
    // A give-back ends this show: a return still pending for it must not take back the next one.
    ++token;
}

void RaisingTextPrefabCtrl::BuildTemplate(GameObject& root) {
    // The text on the widget's own object (a battle shows hundreds); the icon beside it when asked for.
    auto& widget = root.AddComponent<RaisingTextPrefabCtrl>();
    auto& text = root.AddComponent<engine::TextRenderer>();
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
    // The extra 0.0005 is half a sorting step: with order 20 the widget is at -0.0205, between its
    // item at -0.020 and order 21 at -0.021. An item without a render helper counts as order 0.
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
    // Parent first, as the position and scale below are local to it. The position must be set
    // before SetData, which reads y as the start of the rise.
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
    // Dropped because the pool may lend the bar to another item, which this helper must not then
    // update.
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
    // Makes the next life fetch a bar of its own instead of driving the one handed back above.
    _healthBar.reset();
}
