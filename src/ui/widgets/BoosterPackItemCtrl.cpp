/*
 * Draws a booster-pack tile and turns a tap on it into using the pack in battle. SetData stores a
 * copy of the record, looks the pack up in the catalogue and draws what depends on the battle;
 * Refresh then draws what depends on the record alone and can be called again by itself. Whether a
 * pack is in force is not stored on the tile but read from the scene's flags each time it is
 * needed. StartTimer and OnClickThis work on the stored record, so they do nothing before the
 * first SetData.
 */
#include "ui/widgets/BoosterPackItemCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

int WholeSeconds(float seconds) {
    // The cast drops the fraction: 29.9 becomes 29 and 0.8 becomes 0, which the callers treat as
    // no duration.
    return static_cast<int>(seconds);
}

}  // namespace

bool BoosterPackItemCtrl::IsUsingBoosterPack(int itemId) {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr) return false;
    // These ids are the link between catalogue packs and the scene's flags. A new timed pack needs
    // a case here, or its tile will never count as in force.
    switch (itemId) {
        case 106:
            return scene->isProduction2XBoosterPackActive;
        case 107:
            return scene->isShieldBoosterPackActive;
        case 108:
            return scene->isAttack2XBoosterPackActive;
        case 658:
            return scene->isReinforcementBoosterPackActive;
        default:
            return false;
    }
}

void BoosterPackItemCtrl::SetData(const BoosterPackItemOptions& data) {
    // The tile keeps its own copy, so the caller's record may change or go away afterwards without
    // touching the tile.
    _data = std::make_shared<BoosterPackItemOptions>(data);
    const bool inUse = IsUsingBoosterPack(data.itemId);
    const Items* items = Items::instance;
    _itemData = items ? items->GetBoosterPackItem(data.itemId) : nullptr;
    // For an id outside the catalogue, or with no catalogue loaded, the drawing stops here. The
    // record is already stored, so GetItemId and taps work with the new id while the tile keeps
    // its former look.
    if (!_itemData) return;
    // The duration is used only to choose the background: a pack in force with less than one whole
    // second keeps normalColor.
    const int duration = inUse ? WholeSeconds(_itemData->GetLevelDuration()) : 0;
    if (engine::UIImage* icon = Icon.get()) {
        UIController* ui = UIController::Current();
        // Without a UI controller the icon is given a null sprite, so a picture from earlier data
        // does not stay behind.
        icon->SetSprite(ui ? ui->GetSpriteByName(_itemData->spriteName) : nullptr);
    }
    SetShown(CountPanel, !inUse);
    // This only shows or hides the timer; the seconds are set by StartTimer, which has to be
    // called separately.
    if (CountDownTimerCtrl* timer = Timer.get()) timer->gameObject().SetActive(inUse);
    if (engine::UIImage* bg = BG.get()) bg->SetColor(duration > 0 ? usingColor : normalColor);
    Refresh();
}

void BoosterPackItemCtrl::Refresh() {
    if (!_data) return;
    const BoosterPackItemOptions& data = *_data;
    if (engine::Text* text = CountText.get()) text->SetText(std::to_string(data.count));
    if (engine::UIImage* glow = Glow.get()) {
        // An unlocked tile with count 0 and no timer has no glow, shows "0" in its count panel and
        // shows the plus button. With count 3 the glow returns and the plus goes away.
        glow->gameObject().SetActive(!data.isLocked && data.count > 0);
        // The colour is set even while the glow is hidden. Pack 658 has no case here, though it
        // can be in force, so its glow stays as it was last coloured.
        switch (data.itemId) {
            case 106:
                glow->SetColor(boosterProductionColor);
                break;
            case 107:
                glow->SetColor(boosterShieldColor);
                break;
            case 108:
                glow->SetColor(boosterAttackColor);
                break;
            default:
                break;  // keeps its colour
        }
    }
    SetShown(CountPanel, data.timer == -1 && !data.isLocked);
    SetShown(PlusButton, data.count <= 0);
    SetShown(LockImage, data.isLocked);
}

void BoosterPackItemCtrl::StartTimer() {
    // The scene's flag must already be set when this is called; otherwise the call returns without
    // touching the timer.
    if (!_data || !_itemData || !IsUsingBoosterPack(_data->itemId)) return;
    const int seconds = WholeSeconds(_itemData->GetLevelDuration());
    if (seconds <= 0) return;
    if (CountDownTimerCtrl* timer = Timer.get()) timer->SetTime(seconds);
}

void BoosterPackItemCtrl::OnClickThis() {
    if (!_data) return;
    // The lock is tested before anything about the battle, so a locked tile gives its message even
    // with no scene. The mission number reads 0 when the pack was not found in the catalogue.
    if (_data->isLocked) {
        if (UIController* ui = UIController::Current())
            ui->ShowMessageLog(
                "Locked! unlocks at mission " + std::to_string(_itemData ? _itemData->unlockMission : 0),
                {1, 0, 0, 1}, false);
        return;
    }
    SceneController* scene = SceneController::Current();
    // The scene pointer is tested before warEnded is read, so the order within this condition
    // matters.
    if (IsUsingBoosterPack(_data->itemId) || GameOverlayWindowCtrl::instance.get() == nullptr ||
        scene == nullptr || scene->warEnded)
        return;
    // The id is copied out because it is needed again after the drop, and SetData replaces the
    // stored record if it is called meanwhile.
    const int itemId = _data->itemId;
    UIController* ui = UIController::Current();
    // A failed drop opens the shop and ends the tap, so a tile with its plus button showing leads
    // to a purchase through the same press.
    if (!scene->DropBoosterPacks(itemId)) {
        // None left: the shop sets that sell booster packs.
        if (ui) ui->ShowInternalPurchaseWindow({659, 664});
        return;
    }
    // The last pack of its kind was just used: the booster deal is offered after the battle.
    if (ui && LocalStore::instance && LocalStore::instance->GetBoosterCount(itemId) <= 0)
        ui->boosterComboPopupNeeded = true;
}

void BoosterPackItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({150, 150});
        auto& bg = root.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::panelSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        // The button must be added before the end of this builder, where it is looked up again on
        // the root to attach the listener.
        root.AddComponent<engine::Button>();

        engine::GameObject& glowObject = engine::CreateUIObject("Glow", &root);
        // The negative insets let the glow reach 10 units beyond the tile on every side, so it
        // shows as a rim around the panel.
        engine::RectTransform::Ensure(glowObject).StretchToParent({-10, -10}, {-10, -10});
        auto& glow = glowObject.AddComponent<engine::UIImage>();
        glow.SetSprite(engine::Theme::panelSprite());
        glow.SetType(engine::UIImage::Type::Sliced);
        glow.raycastTarget = false;
        glowObject.SetAsFirstSibling();

        engine::GameObject& iconObject = engine::CreateUIObject("Icon", &root);
        engine::RectTransform::Ensure(iconObject)
            .Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {104, 104});
        auto& icon = iconObject.AddComponent<engine::UIImage>();
        // Pack sprites of other proportions are fitted into the 104 by 104 square without being
        // stretched.
        icon.SetPreserveAspect(true);
        icon.raycastTarget = false;

        engine::GameObject& countPanel = engine::CreateUIObject("CountPanel", &root);
        // Hung on the bottom-right corner and pushed 6 units past it. The plus button does the
        // same at the top right, and on a tile 150 high the two (48 high each) do not meet.
        engine::RectTransform::Ensure(countPanel).Set({1, 0}, {1, 0}, {1, 0}, {6, -6}, {64, 48});
        auto& countBack = countPanel.AddComponent<engine::UIImage>();
        countBack.SetSprite(engine::Theme::tabSprite());
        countBack.SetType(engine::UIImage::Type::Sliced);
        countBack.SetColor(c.header);
        countBack.raycastTarget = false;
        engine::Text& count = engine::UIBuilders::Label(countPanel, "CountText", "",
                                                        engine::Theme::fontSizes().small, c.textOnDark);
        count.rectTransform().StretchToParent();
        count.SetAlignment(engine::TextAnchor::MiddleCenter);
        count.SetFontStyle(engine::FontStyle::Bold);
        // The text holds only digits, so it is kept out of translation; the countdown text below
        // is treated the same way.
        WidgetTemplates::KeepUntranslated(count);

        engine::GameObject& timerObject = engine::CreateUIObject("Timer", &root);
        // Stretched across the full width and 40 high, 4 units above the bottom edge.
        engine::RectTransform::Ensure(timerObject).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 40});
        engine::Text& time =
            engine::UIBuilders::Label(timerObject, "TimerText", "", engine::Theme::fontSizes().small, c.text);
        time.rectTransform().StretchToParent();
        time.SetAlignment(engine::TextAnchor::MiddleCenter);
        time.SetFontStyle(engine::FontStyle::Bold);
        WidgetTemplates::KeepUntranslated(time);
        auto& timer = timerObject.AddComponent<CountDownTimerCtrl>();
        timer.TimerText = &time;
        // Timer, plus button and lock all start hidden, so a tile that has no data yet shows none
        // of them.
        timerObject.SetActive(false);

        engine::GameObject& plus = engine::CreateUIObject("PlusButton", &root);
        engine::RectTransform::Ensure(plus).Set({1, 1}, {1, 1}, {1, 1}, {6, 6}, {48, 48});
        auto& plusBack = plus.AddComponent<engine::UIImage>();
        plusBack.SetSprite(engine::Theme::circleSprite());
        plusBack.SetColor(c.success);
        // The plus is a sign and not a button of its own; the press is handled by the tile's root.
        plusBack.raycastTarget = false;
        engine::Text& plusText =
            engine::UIBuilders::Label(plus, "Text", "+", engine::Theme::fontSizes().body, c.textOnDark);
        plusText.rectTransform().StretchToParent();
        plusText.SetAlignment(engine::TextAnchor::MiddleCenter);
        plusText.SetFontStyle(engine::FontStyle::Bold);
        plus.SetActive(false);

        engine::GameObject& lock = engine::CreateUIObject("LockImage", &root);
        engine::RectTransform::Ensure(lock).StretchToParent();
        auto& lockShade = lock.AddComponent<engine::UIImage>();
        lockShade.SetSprite(engine::Theme::panelSprite());
        lockShade.SetType(engine::UIImage::Type::Sliced);
        // The shade is partly transparent, so the pack's icon can still be made out under the
        // lock.
        lockShade.SetColor({0.1f, 0.1f, 0.12f, 0.6f});
        lockShade.raycastTarget = false;
        engine::Text& lockText =
            engine::UIBuilders::Label(lock, "Text", "LOCKED", engine::Theme::fontSizes().small, c.textOnDark);
        lockText.rectTransform().StretchToParent();
        lockText.SetAlignment(engine::TextAnchor::MiddleCenter);
        lockText.SetFontStyle(engine::FontStyle::Bold);
        lock.SetActive(false);

        auto& tile = root.AddComponent<BoosterPackItemCtrl>();
        tile.BG = &bg;
        tile.Icon = &icon;
        tile.Glow = &glow;
        tile.CountPanel = &countPanel;
        tile.CountText = &count;
        tile.Timer = &timer;
        tile.PlusButton = &plus;
        tile.LockImage = &lock;
        // The three pack colours share an alpha of 0.55, which keeps the glow translucent. Refresh
        // picks among them by id.
        tile.boosterProductionColor = {0.35f, 0.85f, 0.40f, 0.55f};
        tile.boosterShieldColor = {0.35f, 0.65f, 1.0f, 0.55f};
        tile.boosterAttackColor = {1.0f, 0.40f, 0.30f, 0.55f};
        // The background colours are handed over here, but the panel is tinted only when SetData
        // chooses one of them.
        tile.normalColor = c.panel;
        tile.usingColor = {1.0f, 0.92f, 0.6f, 1};
        const engine::Ref<BoosterPackItemCtrl> self(&tile);
        root.GetComponent<engine::Button>()->onClick().AddPersistentListener([self] {
            if (BoosterPackItemCtrl* t = self.get()) t->OnClickThis();
        });
    });
}
