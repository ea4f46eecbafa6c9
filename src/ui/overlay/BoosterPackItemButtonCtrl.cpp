/*
 * Runs one booster button: a tap leads through a purchase to a running countdown with a glow.
 * OnClickThis hands the purchase window a callback, which asks the battle to drop the pack, whose
 * own callback starts the count; Update then takes time off until it stops itself.
 * _startedUsingBoosterPack decides whether time passes and whether the text is rewritten. id has
 * to be set before Init, which looks up the pack's record from it.
 */
#include "ui/overlay/BoosterPackItemButtonCtrl.hpp"

#include <cmath>
#include <cstdio>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UIController.hpp"

namespace {

// Template parts may be missing, so a null reference is passed over rather than treated as an
// error.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// A whole number of at least two digits, rounded half away from zero.
std::string TwoDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(std::llround(value)));
    return text;
}

}  // namespace

std::string BoosterPackItemButtonCtrl::FormatRemaining(float seconds) {
    // Infinity and NaN become 0 and read "00:00", since llround has no defined result for them.
    // For 125.4 s the minutes are floor(2.09) = 2 and the rest is 5.4, giving "02:05".
    const double left = std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0;
    const double minutes = std::floor(left / 60.0);
    return TwoDigits(minutes) + ":" + TwoDigits(std::fmod(left, 60.0));
}

void BoosterPackItemButtonCtrl::Init() {
    // Without the item table the record from an earlier Init, if there is one, stays in place.
    if (const Items* items = Items::instance) _boosterPackItemData = items->GetBoosterPackItem(id);
    // A count of the last battle ends with it, as the pack's effect did.
    _startedUsingBoosterPack = false;
    _remainingTime = 0;
    SetShown(Glow, false);
    if (engine::UIImage* icon = Icon.get(); icon && _boosterPackItemData)
        if (UIController* ui = UIController::Current())
            icon->SetSprite(ui->GetSpriteByName(_boosterPackItemData->spriteName));
    RefreshText();
}

void BoosterPackItemButtonCtrl::OnClickThis() {
    UIController* ui = UIController::Current();
    if (ui == nullptr) return;
    // The purchase may be confirmed long after the tap, so the callbacks hold a Ref and check it
    // instead of keeping a bare this. The pack id is copied for the same reason: it stays the one
    // that was tapped.
    const engine::Ref<BoosterPackItemButtonCtrl> self(this);
    const int pack = id;
    ui->ShowBoosterPackPurchaseWindow(pack, [self, pack] {
        // Looked up when the purchase succeeds, not at the tap, because the battle may have ended
        // in between; the count then does not start.
        SceneController* scene = SceneController::Current();
        if (scene == nullptr) return;
        scene->DropBoosterPacks(pack, [self] {
            if (BoosterPackItemButtonCtrl* button = self.get()) {
                button->StartUsingBoosterPack();
                button->RefreshText();
            }
        });
    });
}

void BoosterPackItemButtonCtrl::StartUsingBoosterPack() {
    _startedUsingBoosterPack = true;
    // Sets the time afresh rather than adding to it: a second pack used with 10 s left restarts at
    // one full duration. With no record the duration is 0 and the next Update ends the count.
    _remainingTime = _boosterPackItemData ? _boosterPackItemData->GetLevelDuration() : 0.0f;
    SetShown(Glow, true);
}

void BoosterPackItemButtonCtrl::StopUsingBoosterPack() {
    _startedUsingBoosterPack = false;
    SetShown(Glow, false);
}

void BoosterPackItemButtonCtrl::Update() {
    if (!_startedUsingBoosterPack) return;
    _remainingTime -= engine::Time::deltaTime();
    // The stop comes before the text refresh, so RefreshText returns early and a time below zero
    // is not formatted. Otherwise -0.02 s would show as minute -1, because floor rounds downwards.
    if (_remainingTime <= 0) StopUsingBoosterPack();
    RefreshText();
}

void BoosterPackItemButtonCtrl::RefreshText() {
    if (!_startedUsingBoosterPack) return;
    if (engine::Text* text = Text.get()) text->SetText(FormatRemaining(_remainingTime));
}

// Changes the flag and the two lock pictures only; a count that is already running goes on.
void BoosterPackItemButtonCtrl::SetLocked(bool isTrue) {
    isLocked = isTrue;
    SetShown(LockImage, isTrue);
    SetShown(DisableOverlay, isTrue);
}

void BoosterPackItemButtonCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({130, 130});
        auto& back = root.AddComponent<engine::UIImage>();
        back.SetSprite(engine::Theme::panelSprite());
        back.SetType(engine::UIImage::Type::Sliced);

        engine::GameObject& glow = engine::CreateUIObject("Glow", &root);
        // Negative insets let the glow reach 8 units past the button on each side, so the 130-unit
        // square gets a 146-unit glow.
        engine::RectTransform::Ensure(glow).StretchToParent({-8, -8}, {-8, -8});
        auto& glowImage = glow.AddComponent<engine::UIImage>();
        glowImage.SetSprite(engine::Theme::panelSprite());
        glowImage.SetType(engine::UIImage::Type::Sliced);
        glowImage.SetColor({1, 0.84f, 0.25f, 0.55f});
        // The child pictures and labels do not take taps, which leaves them to the Button on the
        // root.
        glowImage.raycastTarget = false;
        glow.SetActive(false);

        engine::GameObject& iconObject = engine::CreateUIObject("Icon", &root);
        // The insets leave 102 by 88 units of the square for the icon, with the larger margin kept
        // for the countdown.
        engine::RectTransform::Ensure(iconObject).StretchToParent({14, 34}, {14, 8});
        auto& icon = iconObject.AddComponent<engine::UIImage>();
        icon.SetPreserveAspect(true);
        icon.raycastTarget = false;

        engine::Text& text = engine::UIBuilders::Label(root, "Text", "", 28, c.textOnDark);
        text.rectTransform().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 34});
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetFontStyle(engine::FontStyle::Bold);
        text.raycastTarget = false;

        engine::GameObject& disable = engine::CreateUIObject("DisableOverlay", &root);
        engine::RectTransform::Ensure(disable).StretchToParent();
        auto& shade = disable.AddComponent<engine::UIImage>();
        shade.SetSprite(engine::Theme::panelSprite());
        shade.SetType(engine::UIImage::Type::Sliced);
        shade.SetColor({0, 0, 0, 0.5f});
        shade.raycastTarget = false;
        disable.SetActive(false);
        engine::GameObject& lock = engine::CreateUIObject("LockImage", &root);
        engine::RectTransform::Ensure(lock).StretchToParent();
        engine::Text& lockText = engine::UIBuilders::Label(lock, "Label", "LOCKED", 24, c.textOnDark);
        lockText.rectTransform().StretchToParent();
        lockText.SetAlignment(engine::TextAnchor::MiddleCenter);
        lockText.raycastTarget = false;
        lock.SetActive(false);

        auto& button = root.AddComponent<engine::Button>();
        auto& ctrl = root.AddComponent<BoosterPackItemButtonCtrl>();
        // The methods reach the parts only through these references. A part left unset here is
        // skipped without any message, so a new part needs its line too.
        ctrl.Glow = &glow;
        ctrl.DisableOverlay = &disable;
        ctrl.Text = &text;
        ctrl.LockImage = &lock;
        ctrl.Icon = &icon;
        const engine::Ref<BoosterPackItemButtonCtrl> self(&ctrl);
        button.onClick().AddPersistentListener([self] {
            if (BoosterPackItemButtonCtrl* b = self.get()) b->OnClickThis();
        });
    });
}
