/*
 * Draws one unit's purchase card and hands its tap to the battle overlay. Init fills the card from
 * the item record and leaves it inactive; from then on RefreshState asks the battle about cost,
 * maximum count and the armed unit, lets Decide turn the answers into a State, and applies it
 * through ChangeState and PressForDragAndDrop. Preparation is a flag with a start time:
 * StartProgressForPrepare sets it, Update moves the fill and clears it, and while it is set Decide
 * and OnClickThis keep the button out of use. SetData or Init has to run first, since RefreshState
 * does nothing without a record.
 */
#include "ui/overlay/ItemButtonCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/AnalyticsController.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/OverlayDeploy.hpp"

namespace {

constexpr int kCourage = 151;
constexpr int kRage = 152;
// How far the body sinks while inactive or pressed.
constexpr float kSunkY = -8;

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? &engine::RectTransform::Ensure(*o) : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Sprite name for a cost type, or null for a type without an icon; Init then hides the icon object
// instead of leaving an old picture beside the price.
const char* CostIconName(int costType) {
    switch (costType) {
        case kCourage:
            return "courage_points_icon";
        case kRage:
            return "rage_points_icon";
        case 148:
            return "coin_icon";
        case 257:
            return "fuel_icon";
        case 272:
            return "cash_icon";
        default:
            return nullptr;
    }
}

}  // namespace

// The flags nest: pressed implies callPress, which implies active. An affordable, idle, armed
// drag-and-drop unit gives all three; once it becomes unaffordable all three are false, although
// it is still armed. maxLabel follows maxed alone, so the mark can also show on a button that is
// preparing.
ItemButtonCtrl::State ItemButtonCtrl::Decide(bool affordable, bool preparing, bool maxed, bool dragAndDrop,
                                             bool armed) {
    State s;
    s.active = affordable && !preparing && !maxed;
    s.callPress = dragAndDrop && s.active;
    s.pressed = s.callPress && armed;
    s.maxLabel = maxed;
    return s;
}

void ItemButtonCtrl::SetData(int id) {
    itemId = id;
    Init();
}

void ItemButtonCtrl::Init() {
    const Items* items = Items::instance;
    _itemData = items ? items->GetSceneItemById(itemId) : nullptr;
    // With no record the card keeps its present look, and RefreshState and the analytics event are
    // skipped too.
    if (!_itemData) return;
    UIController* ui = UIController::instance.get();
    if (engine::UIImage* thumb = Thumb.get(); thumb && ui)
        thumb->SetSprite(ui->GetSpriteByName(_itemData->renderData.thumbName));
    const Data::CostData& cost = _itemData->cost;
    if (engine::UIImage* icon = PriceIcon.get()) {
        const char* name = CostIconName(cost.costType);
        icon->gameObject().SetActive(name != nullptr && ui != nullptr);
        if (name && ui) icon->SetSprite(ui->GetSpriteByName(name));
    }
    if (engine::Text* price = PriceText.get()) {
        price->SetText(std::to_string(cost.cost));
        if (cost.costType == kRage) price->SetColor(UIController::ragePointsColor);
        if (cost.costType == kCourage) price->SetColor(UIController::couragePointsColor);
    }
    SetShown(DragNDropPanel, _itemData->dragAndDrop);
    // The flag is cleared first because ApplyBackground, reached through ChangeState, reads it and
    // could still pick fillingColor. Starting inactive also lets the first RefreshState see a
    // change and draw an active button in full.
    _progressStarted = false;
    ChangeState(false);
}

void ItemButtonCtrl::RefreshState() {
    if (!_itemData) return;
    const SceneController* scene = SceneController::Current();
    // Without a current scene nothing counts as affordable, so the button goes inactive.
    const bool affordable = scene && scene->IsCostAvailable(_itemData->cost.costType, _itemData->cost.cost);
    const bool maxed = OverlayDeploy::IsMaxCountReached(itemId);
    const State s = Decide(affordable, _progressStarted, maxed, _itemData->dragAndDrop,
                           OverlayDeploy::ReadyDropUnit() == itemId);
    // ChangeState must come first: on becoming active it lifts the body to 0, which would undo the
    // sunk position PressForDragAndDrop gives an armed button. The press is applied on every
    // refresh, not just on a change, so that a button that is no longer armed rises again.
    if (s.active != isActive) ChangeState(s.active);
    if (s.callPress) PressForDragAndDrop(s.pressed);
    SetShown(MaxLabel, s.maxLabel);
}

void ItemButtonCtrl::ChangeState(bool active) {
    isActive = active;
    if (engine::CanvasGroup* group = Group.get()) group->alpha = active ? 1.0f : 0.5f;
    if (engine::RectTransform* body = RectOf(Container)) body->SetAnchoredPositionY(active ? 0 : kSunkY);
    ApplyBackground();
}

void ItemButtonCtrl::ApplyBackground() {
    engine::UIImage* bg = BGColorPanel.get();
    if (!bg) return;
    // Preparation outranks the active and inactive colours. The duration test keeps a unit with no
    // preparation time from taking the filling colour before Update clears its flag.
    if (_progressStarted && _progressDuration > 0)
        bg->SetColor(fillingColor);
    else
        bg->SetColor(isActive ? activeColor : inactiveColor);
}

// An armed button sinks as far as an inactive one but keeps its full alpha, which tells the two
// apart. With false the body returns to 0, so an inactive button must not get this call; Decide
// asks for it only when the button is active.
void ItemButtonCtrl::PressForDragAndDrop(bool isTrue) {
    if (engine::RectTransform* body = RectOf(Container)) body->SetAnchoredPositionY(isTrue ? kSunkY : 0);
    if (isTrue) OnStartDrag.Invoke();
}

// Records the start and draws nothing; the look changes at the next RefreshState, where Decide
// reports inactive and ChangeState picks the filling colour. A missing record gives duration 0,
// which Update ends on its next run.
void ItemButtonCtrl::StartProgressForPrepare() {
    _progressDuration = _itemData ? _itemData->prepareTime : 0;
    _progressStartTime = engine::Time::time();
    _progressStarted = true;
}

void ItemButtonCtrl::Update() {
    if (!_progressStarted) return;
    // Guards the division below: a zero duration ends the preparation without touching the fill.
    if (_progressDuration <= 0) {
        _progressStarted = false;
        return;
    }
    // With a duration of 4 started at time 10, the fill is 0.25 at 11 and the flag clears at 14.
    // The button stays inactive until RefreshState runs again, since this method does not change
    // isActive.
    const float p = (engine::Time::time() - _progressStartTime) / _progressDuration;
    if (engine::UIImage* filler = ProgressFiller.get()) filler->SetFillAmount(p);
    if (p >= 1) _progressStarted = false;
}

void ItemButtonCtrl::OnClickThis() {
    if (_progressStarted) return;
    // At its maximum count the button is drawn inactive, but the tap still goes to the battle, which
    // refuses it with "Reached maximum!", so the player learns why nothing came.
    if (!isActive && !OverlayDeploy::IsMaxCountReached(itemId)) return;
    // The overlay is looked up among the parents, not through its static instance, so the button
    // has to sit below it in the hierarchy; elsewhere the tap gets no further than the analytics
    // call.
    if (GameOverlayWindowCtrl* overlay = gameObject().GetComponentInParent<GameOverlayWindowCtrl>())
        overlay->OnClickItemButton(*this);
    if (_itemData && !_itemData->analyticsEventName.empty())
        if (AnalyticsController* analytics = AnalyticsController::instance.get())
            analytics->Track(_itemData->analyticsEventName);
}

void ItemButtonCtrl::RegisterTemplate() {
    engine::Templates::Register(TemplateName, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {150, 176});
        auto& group = root.AddComponent<engine::CanvasGroup>();
        // The tap target covers the whole card, also while the body sinks.
        auto& hit = root.AddComponent<engine::UIImage>();
        // Invisible, yet the one graphic here left as a raycast target; those inside the body
        // switch theirs off so that none takes the tap from the root's button.
        hit.SetColor({1, 1, 1, 0});

        engine::GameObject& body = engine::CreateUIObject("Container", &root);
        engine::RectTransform::Ensure(body).StretchToParent();
        auto& bg = body.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::buttonSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        bg.raycastTarget = false;

        engine::GameObject& thumbObject = engine::CreateUIObject("Thumb", &body);
        engine::RectTransform::Ensure(thumbObject).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -8}, {128, 120});
        auto& thumb = thumbObject.AddComponent<engine::UIImage>();
        thumb.SetPreserveAspect(true);
        thumb.raycastTarget = false;

        // The preparation fill: a dark veil over the card that fills from the bottom.
        engine::GameObject& fillObject = engine::CreateUIObject("ProgressFiller", &body);
        engine::RectTransform::Ensure(fillObject).StretchToParent({6, 6}, {6, 6});
        auto& fill = fillObject.AddComponent<engine::UIImage>();
        fill.SetSprite(engine::Theme::whiteSprite());
        fill.SetType(engine::UIImage::Type::Filled);
        fill.SetFillMethod(engine::UIImage::FillMethod::Vertical);
        fill.SetFillOrigin(0);
        fill.SetFillAmount(0);
        fill.SetColor({0, 0, 0, 0.35f});
        fill.raycastTarget = false;

        engine::GameObject& priceRow = engine::CreateUIObject("PricePanel", &body);
        engine::RectTransform::Ensure(priceRow).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-12, 44});
        auto& priceBack = priceRow.AddComponent<engine::UIImage>();
        priceBack.SetSprite(engine::Theme::tooltipSprite());
        priceBack.SetType(engine::UIImage::Type::Sliced);
        priceBack.SetColor(c.tooltip);
        priceBack.raycastTarget = false;
        engine::GameObject& iconObject = engine::CreateUIObject("PriceIcon", &priceRow);
        engine::RectTransform::Ensure(iconObject).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {36, 36});
        auto& icon = iconObject.AddComponent<engine::UIImage>();
        icon.SetPreserveAspect(true);
        icon.raycastTarget = false;
        engine::Text& price = engine::UIBuilders::Label(priceRow, "PriceText", "", 32, c.textOnDark);
        // The left inset of 48 clears the icon, which ends at 10 + 36 = 46.
        price.rectTransform().StretchToParent({48, 0}, {8, 0});
        price.SetAlignment(engine::TextAnchor::MiddleCenter);
        price.SetFontStyle(engine::FontStyle::Bold);
        price.raycastTarget = false;

        engine::GameObject& dnd = engine::CreateUIObject("DragNDropPanel", &body);
        engine::RectTransform::Ensure(dnd).Set({1, 1}, {1, 1}, {1, 1}, {-4, -4}, {44, 44});
        auto& dndImage = dnd.AddComponent<engine::UIImage>();
        dndImage.SetSprite(engine::Theme::circleSprite());
        dndImage.SetColor(c.accent);
        dndImage.raycastTarget = false;
        engine::Text& dndText = engine::UIBuilders::Label(dnd, "Label", "+", 34, c.textOnDark);
        dndText.rectTransform().StretchToParent();
        dndText.SetAlignment(engine::TextAnchor::MiddleCenter);
        dndText.SetFontStyle(engine::FontStyle::Bold);
        dndText.raycastTarget = false;

        engine::GameObject& max = engine::CreateUIObject("MaxLabel", &body);
        engine::RectTransform::Ensure(max).Set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 22}, {-8, 44});
        auto& maxBack = max.AddComponent<engine::UIImage>();
        maxBack.SetColor(c.danger);
        maxBack.raycastTarget = false;
        engine::Text& maxText = engine::UIBuilders::Label(max, "Label", "MAX", 30, c.textOnDark);
        maxText.rectTransform().StretchToParent();
        maxText.SetAlignment(engine::TextAnchor::MiddleCenter);
        maxText.SetFontStyle(engine::FontStyle::Bold);
        maxText.raycastTarget = false;
        // Hidden until RefreshState finds the maximum count reached.
        max.SetActive(false);

        auto& button = root.AddComponent<engine::Button>();
        auto& ctrl = root.AddComponent<ItemButtonCtrl>();
        ctrl.Thumb = &thumb;
        ctrl.BGColorPanel = &bg;
        ctrl.PriceText = &price;
        ctrl.PriceIcon = &icon;
        ctrl.Container = &body;
        ctrl.Group = &group;
        ctrl.MaxLabel = &max;
        ctrl.ProgressFiller = &fill;
        ctrl.DragNDropPanel = &dnd;
        ctrl.activeColor = {1, 1, 1, 1};
        ctrl.inactiveColor = {0.72f, 0.74f, 0.78f, 1};
        ctrl.fillingColor = {0.95f, 0.82f, 0.55f, 1};
        engine::Ref<ItemButtonCtrl> self(&ctrl);
        button.onClick().AddPersistentListener([self] {
            if (ItemButtonCtrl* b = self.get()) b->OnClickThis();
        });
    });
}
