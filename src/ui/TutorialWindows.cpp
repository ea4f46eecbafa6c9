/*
 * Fills, shows and closes the three tutorial windows (card, panel window, message strip) and
 * registers the templates that build them. A window's SetOptions passes the record to the base
 * class, then _SetOptions casts it to the window's own type and picks texts, pictures or a panel
 * from it. The card pauses the battle when it takes a record; the card and the panel window resume
 * it in Close and then tell their OnClose listeners. The strip leaves the pause alone and, when it
 * has a running animator, closes in two stages, waiting for the end of its "hide" animation.
 */
#include "ui/TutorialWindows.hpp"

#include <string_view>

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/TutorialController.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"
#include "windows/WindowParts.hpp"

// The card and the panel window enter their slot in Awake, the strip only in _SetOptions. Each
// clears the slot on destruction only if it still holds it.
engine::Ref<TutorialWindowCtrl> TutorialWindowCtrl::instance;
engine::Ref<TutorialSingleMissionWindowCtrl> TutorialSingleMissionWindowCtrl::instance;
engine::Ref<TutorialMessageWindowCtrl> TutorialMessageWindowCtrl::instance;

namespace {

// Does nothing without a current scene, so the windows can open and close outside a battle too.
void PauseBattle(bool paused) {
    if (SceneController* scene = SceneController::Current()) scene->Pause(paused);
}

// A picture from the interface sprites, sized to fit `size` and centred at `position` from the centre
// of `parent`; the sprite is looked up when the picture is first shown (see ShowThumb).
engine::GameObject& Thumb(engine::GameObject& parent, const char* name, engine::Vector2 position,
                          engine::Vector2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Ensure(object).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    // Starts hidden, so a new card shows no illustration until a record names one.
    object.SetActive(false);
    return object;
}

// Shows or hides a picture made by Thumb, giving it the sprite of that name the first time.
void ShowThumb(const engine::Ref<engine::GameObject>& thumb, bool shown, std::string_view spriteName) {
    engine::GameObject* object = thumb.get();
    if (object == nullptr) return;
    // The sprite is fetched only while the image has none. If no UIController is there at the
    // first showing, the picture stays without a sprite and the next showing tries again.
    if (shown)
        if (auto* image = object->GetComponent<engine::UIImage>(); image && !image->sprite())
            if (UIController* ui = UIController::Current()) image->SetSprite(ui->GetSpriteByName(spriteName));
    object->SetActive(shown);
}

}  // namespace

// ---- The tutorial card ------------------------------------------------------------------------------------

void TutorialWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void TutorialWindowCtrl::OnDestroy() {
    // A newer card may have taken the slot before this one is destroyed; resetting without the
    // comparison would wipe the newer card's entry.
    if (instance.get() == this) instance.reset();
}

void TutorialWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // The cast gives null for a record of another type. _SetOptions then only hides the arrow and
    // drops the old record: texts stay as they were and the battle is not paused.
    _SetOptions(std::dynamic_pointer_cast<TutorialWindowOptions>(record));
}

void TutorialWindowCtrl::_SetOptions(const std::shared_ptr<TutorialWindowOptions>& record) {
    // The arrow goes first, before the null check, so a card that is reused never keeps pointing
    // at the previous record's target.
    if (TutorialArrowCtrl* arrow = TutorialArrow.get()) arrow->gameObject().SetActive(false);
    _options = record;
    if (!record) return;
    UtilsUi::ChangeText(Title.get(), record->caption);
    UtilsUi::ChangeText(Description.get(), record->description);
    const std::string& image = record->imageName;
    // Each picture is shown only if the record's name equals its own and is hidden otherwise, so a
    // name that matches none clears the illustration left by an earlier record.
    ShowThumb(MoneyResourceThumb, image == kCourageThumb, kCourageThumb);
    ShowThumb(DragNDropThumb, image == kDragNDropThumb, kDragNDropThumb);
    ShowThumb(RagePointsResourceThumb, image == kRagePointsThumb, kRagePointsThumb);
    ShowThumb(SwipeThumb, image == kSwipeThumb, kSwipeThumb);
    // Paused only once a valid record is in place; Close is the counterpart that lets the battle
    // run again.
    PauseBattle(true);
    TutorialArrowCtrl* arrow = TutorialArrow.get();
    // The arrow is optional twice over: the record may have no target, and the card may have been
    // built without an arrow.
    if (record->arrowTarget && arrow) {
        arrow->gameObject().SetActive(true);
        arrow->SetTarget(record->arrowTarget.get());
        arrow->angle = record->arrowAngle;
    }
}

void TutorialWindowCtrl::Close() {
    // A second tap while the card is already closing must not resume the battle or call the
    // listeners again.
    if (isClosing) return;
    // Resumes before the listeners run, so a listener that pauses the battle again, for instance
    // by opening the next card, is not undone by this one.
    PauseBattle(false);
    if (OnClose.HasListeners()) OnClose.Invoke();
    ClosableWindowCtrl::Close();
}

void TutorialWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::TutorialWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {1100, 640});
        engine::GameObject& content = frame.content->gameObject();

        // The description on the left, the illustration (at most one) on the right.
        engine::Text& description = engine::UIBuilders::Label(content, "Description", "", sizes.body, c.text);
        // Takes the left 60% of the content. The box is 130 shorter than the content and raised by
        // 50, which leaves 65 + 50 = 115 free below for the OK button and 65 - 50 = 15 above.
        description.rectTransform().Set({0, 0}, {0.6f, 1}, {0, 0.5f}, {12, 50}, {-24, -130});
        description.SetAlignment(engine::TextAnchor::MiddleLeft);
        description.raycastTarget = false;
        // All four pictures share one place and size, which works because _SetOptions shows at
        // most the one that is named.
        const engine::Vector2 at{270, 40}, size{340, 340};
        engine::GameObject& money = Thumb(content, "MoneyResourceThumb", at, size);
        engine::GameObject& drag = Thumb(content, "DragNDropThumb", at, size);
        engine::GameObject& rage = Thumb(content, "RagePointsResourceThumb", at, size);
        engine::GameObject& swipe = Thumb(content, "SwipeThumb", at, size);
        engine::ButtonParts ok = WindowParts::BottomButton(content, "OkButton", "OK", {0, 56}, {280, 96});

        // The card's own arrow, above everything else in the card.
        engine::GameObject* arrowObject =
            engine::Instantiate(TutorialArrowCtrl::kTemplate, frame.root, false);
        // Null if the arrow template gives no object or no such component; the card then works
        // without an arrow, as _SetOptions checks for it.
        TutorialArrowCtrl* arrow = arrowObject ? arrowObject->GetComponent<TutorialArrowCtrl>() : nullptr;

        auto& window = root.AddComponent<TutorialWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.Title = frame.title;
        window.Description = &description;
        window.MoneyResourceThumb = &money;
        window.DragNDropThumb = &drag;
        window.RagePointsResourceThumb = &rage;
        window.SwipeThumb = &swipe;
        window.TutorialArrow = arrow;
        // The OK button and the frame's close button go through the same Close, so either way out
        // resumes the battle and reaches the OnClose listeners.
        WindowParts::Bind(ok.button, window, &TutorialWindowCtrl::Close);
        WindowParts::Bind(frame.closeButton, window, &TutorialWindowCtrl::Close);
    });
}

// ---- The first-mission tutorial's panel window ----------------------------------------------------------

void TutorialSingleMissionWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void TutorialSingleMissionWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void TutorialSingleMissionWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(std::dynamic_pointer_cast<TutorialSingleMissionWindowOptions>(record));
}

// Shows the one panel the record asks for over the dim background. A null record returns before
// anything changes, so the panel already on screen stays.
void TutorialSingleMissionWindowCtrl::_SetOptions(
    const std::shared_ptr<TutorialSingleMissionWindowOptions>& record) {
    _options = record;
    if (!record) return;
    // Clears the panel of an earlier record first, as the same window object may be given several
    // records in turn.
    HideAll();
    switch (record->tutorial) {
        case Tutorial::WELCOME_MESSAGE:
            ShowWelcomeMessage();
            break;
        case Tutorial::GREAT_JOB_MESSAGE:
            ShowGreatJobMessage();
            break;
        case Tutorial::SWIPE:
            ShowSwipePanel();
            break;
        case Tutorial::GRENADE_MESSAGE:
            ShowGrenadeMessage();
            break;
        case Tutorial::GRENADE_DRAG:
            ShowGrenadeDrag();
            break;
        case Tutorial::COURAGE_POINTS_MESSAGE:
            ShowCouragePointsMessage();
            break;
        case Tutorial::RAGE_POINTS_MESSAGE:
            ShowRagePointsMessage();
            break;
    }
    // Switched on for each record because HideBG may have turned the background off during the
    // previous step.
    WindowParts::SetShown(BG, true);
}

// The result can be null, either for a value outside the cases or for a panel reference that is
// empty, so callers have to check it before use.
engine::GameObject* TutorialSingleMissionWindowCtrl::PanelFor(Tutorial tutorial) const {
    switch (tutorial) {
        case Tutorial::WELCOME_MESSAGE:
            return WelcomeMessagePanel.get();
        case Tutorial::GREAT_JOB_MESSAGE:
            return GreatJobMessagePanel.get();
        case Tutorial::SWIPE:
            return SwipePanel.get();
        case Tutorial::GRENADE_MESSAGE:
            return GrenadeMessagePanel.get();
        case Tutorial::GRENADE_DRAG:
            return GrenadeDragPanel.get();
        case Tutorial::COURAGE_POINTS_MESSAGE:
            return CourageMessagePanel.get();
        case Tutorial::RAGE_POINTS_MESSAGE:
            return RagePointsMessagePanel.get();
    }
    return nullptr;
}

// Every panel has to be in this list. One that is added to the window but left out here would stay
// on screen together with the next panel shown.
void TutorialSingleMissionWindowCtrl::HideAll() {
    for (const engine::Ref<engine::GameObject>* panel :
         {&WelcomeMessagePanel, &GreatJobMessagePanel, &SwipePanel, &GrenadeMessagePanel,
          &CourageMessagePanel, &RagePointsMessagePanel, &GrenadeDragPanel})
        WindowParts::SetShown(*panel, false);
}

// Removes only the dim background and leaves the current panel up; it stays off until _SetOptions
// takes another record.
void TutorialSingleMissionWindowCtrl::HideBG() {
    WindowParts::SetShown(BG, false);
}

// The order matters: HideAll also hides the panel passed in, so showing it first would leave
// nothing on screen.
void TutorialSingleMissionWindowCtrl::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
    HideAll();
    WindowParts::SetShown(panel, true);
}

// Lifts the battle's pause whoever set it, then calls the listeners, so a listener that pauses
// again for its next step keeps that pause. A repeated call while the window is closing does
// nothing.
void TutorialSingleMissionWindowCtrl::Close() {
    if (isClosing) return;
    PauseBattle(false);
    if (OnClose.HasListeners()) OnClose.Invoke();
    ClosableWindowCtrl::Close();
}

namespace {

// One row of the panel table; RegisterTemplate builds a panel from each. The layout follows from
// which strings are empty, and only the first character is tested, so an absent caption or picture
// must be "" and not a null pointer.
struct PanelText {
    const char* name;
    const char* caption;
    const char* text;
    // The illustration beside the text (empty for none).
    const char* thumb;
    // Closed with its own OK button; the others are closed by the tutorial.
    bool okButton;
    // Centre of the panel from the canvas centre, and its size.
    engine::Vector2 position;
    engine::Vector2 size;
};

// The seven panels, in the order of the Tutorial values.
constexpr PanelText kPanels[] = {
    {"WelcomeMessagePanel",
     "Welcome, Commander!",
     "The enemy holds the trenches ahead. Lead our troops forward and take them back!",
     "",
     true,
     {0, 40},
     {1000, 480}},
    {"GreatJobMessagePanel",
     "Great job!",
     "The enemy soldier is down. Now let's push forward.",
     "",
     true,
     {0, 40},
     {1000, 480}},
    {"SwipePanel",
     "Swipe",
     "Swipe the screen to view the whole battlefield!",
     "swipe_thumb",
     true,
     {0, 40},
     {1200, 520}},
    {"GrenadeMessagePanel",
     "Grenade",
     "Enemies hold the trench ahead. A grenade will clear them out!",
     "drag_n_drop_thumb",
     true,
     {0, 40},
     {1200, 520}},
    {"GrenadeDragPanel",
     "",
     "Drag the grenade onto the enemies!",
     "drag_n_drop_thumb",
     false,
     {0, 300},
     {1000, 260}},
    {"CourageMessagePanel",
     "Courage Points",
     "Courage accumulates automatically. Spend it to hire units.",
     "courage_resource_thumb",
     false,
     {0, -20},
     {1200, 480}},
    {"RagePointsMessagePanel",
     "Rage Points",
     "Destroy enemies and gain rage! Spend it on grenades and other weapons.",
     "rage_points_resource_thumb",
     false,
     {0, -20},
     {1200, 480}},
};

}  // namespace

void TutorialSingleMissionWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::TutorialSingleMissionWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        // The frame gives the dim background and the show / hide animation; its own panel is not used.
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {10, 10});
        frame.panel->gameObject().SetActive(false);

        auto& window = root.AddComponent<TutorialSingleMissionWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.BG = &frame.dim->gameObject();
        // Matched to kPanels purely by position: row 0 fills the first slot, row 1 the second, and
        // so on. A new or moved row needs the same change here, or panels land in the wrong slots;
        // more rows than slots would write past the end of the array.
        engine::Ref<engine::GameObject>* slots[] = {
            &window.WelcomeMessagePanel,   &window.GreatJobMessagePanel, &window.SwipePanel,
            &window.GrenadeMessagePanel,   &window.GrenadeDragPanel,     &window.CourageMessagePanel,
            &window.RagePointsMessagePanel};
        int index = 0;
        for (const PanelText& text : kPanels) {
            engine::GameObject& panel = engine::CreateUIObject(text.name, frame.root);
            engine::RectTransform::Ensure(panel).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, text.position,
                                                     text.size);
            auto& bg = panel.AddComponent<engine::UIImage>();
            bg.SetSprite(engine::Theme::panelSprite());
            bg.SetType(engine::UIImage::Type::Sliced);
            bg.SetColor(c.panel);
            const bool thumb = text.thumb[0] != '\0';
            // With a picture, the texts keep to the left 62% of the panel; without one they use
            // its full width.
            const float textRight = thumb ? 0.62f : 1.0f;
            // Space kept free above the body text. The caption hangs 24 below the top edge and is
            // 76 high, so it ends at 100, and 110 leaves a gap of 10.
            const float top = text.caption[0] != '\0' ? 110 : 24;
            if (text.caption[0] != '\0') {
                engine::Text& caption =
                    engine::UIBuilders::Label(panel, "Caption", text.caption, sizes.title, c.header);
                caption.rectTransform().Set({0, 1}, {textRight, 1}, {0.5f, 1}, {0, -24}, {-48, 76});
                caption.SetAlignment(engine::TextAnchor::MiddleCenter);
                caption.SetFontStyle(engine::FontStyle::Bold);
                caption.raycastTarget = false;
            }
            engine::Text& body = engine::UIBuilders::Label(panel, "Text", text.text, sizes.body, c.text);
            // Space kept free below the body text: 130 for the OK button, 70 for the tap hint,
            // which reaches from 24 to 64, or 24 when there is neither.
            const float bottom = text.okButton ? 130 : text.caption[0] != '\0' ? 70 : 24;
            // The box is centred, so unequal margins shift it by half their difference. The
            // welcome panel is 480 high with top 110 and bottom 130: the text is 480 - 240 = 240
            // high and moves up by 10, which leaves exactly 130 below it and 110 above.
            body.rectTransform().Set({0, 0}, {textRight, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2},
                                     {-64, -(top + bottom)});
            body.SetAlignment(engine::TextAnchor::MiddleCenter);
            body.raycastTarget = false;
            if (thumb) {
                engine::GameObject& picture = engine::CreateUIObject("Thumb", &panel);
                // A square with 40 free above and below. On the 1200 x 520 swipe panel the side is
                // 440, so the picture spans 730 to 1170 from the left; the text column ends at 744
                // but its box stops 32 earlier, at 712, so the two do not overlap.
                const float side = text.size.y - 80;
                engine::RectTransform::Ensure(picture).Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0},
                                                           {side, side});
                auto& image = picture.AddComponent<engine::UIImage>();
                image.SetPreserveAspect(true);
                image.raycastTarget = false;
                // The sprite is fetched while the panel is being built, not at the first showing
                // as in ShowThumb, so a UIController has to be current at this moment.
                if (UIController* ui = UIController::Current())
                    image.SetSprite(ui->GetSpriteByName(text.thumb));
            }
            // There are three kinds of panel: with an OK button that calls Close; with a caption
            // but no button, which gets the tap hint; and with neither, the grenade drag panel,
            // which asks for a drag and so must not invite a tap.
            if (text.okButton) {
                engine::ButtonParts ok =
                    WindowParts::BottomButton(panel, "OkButton", "OK", {0, 70}, {280, 96});
                WindowParts::Bind(ok.button, window, &TutorialSingleMissionWindowCtrl::Close);
            } else if (text.caption[0] != '\0') {
                // Closed by the tutorial after a tap anywhere (its blocker takes the tap).
                engine::Text& hint = engine::UIBuilders::Label(panel, "TapHint", "Tap anywhere to continue",
                                                               sizes.small, c.textMuted);
                hint.rectTransform().Set({0, 0}, {textRight, 0}, {0.5f, 0}, {0, 24}, {-48, 40});
                hint.SetAlignment(engine::TextAnchor::MiddleCenter);
                hint.raycastTarget = false;
            }
            *slots[index++] = &panel;
            // Each panel is built hidden, so the window has no panel on screen until a record
            // selects one.
            panel.SetActive(false);
        }
    });
}

// ---- The message strip ------------------------------------------------------------------------------------

void TutorialMessageWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    // In the animated case Close finishes only through this action, so the name has to stay equal
    // to the event the animation sends; otherwise the strip would never finish closing.
    RegisterAction("OnAnimationEndEvent", [this] { OnAnimationEndEvent(); });
}

void TutorialMessageWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void TutorialMessageWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // A strip that gets a new message while it is hiding comes back: with the flag cleared, a late
    // end event from the old "hide" is ignored and does not close the new message.
    hiding_ = false;
    if (engine::Animator* animator = Animator.get()) {
        // Drops a "hide" that has not been taken up yet, which could otherwise play right after
        // "show" and take the new message away.
        animator->ResetTrigger("hide");
        animator->SetTrigger("show");
    }
    _SetOptions(std::dynamic_pointer_cast<TutorialMessageWindowOptions>(record));
}

void TutorialMessageWindowCtrl::_SetOptions(const std::shared_ptr<TutorialMessageWindowOptions>& record) {
    // Set here even for a null record, so the strip that was given options last is the current
    // one; a null record leaves the old text in place.
    instance = this;
    if (record) UtilsUi::ChangeText(MessageText.get(), record->message);
}

// Starts the "hide" animation and returns with the window still open; OnAnimationEndEvent does the
// real closing. Code that follows a call must not assume the strip is gone.
void TutorialMessageWindowCtrl::Close() {
    engine::Animator* animator = Animator.get();
    // Without an animator no end of "hide" would ever come: the strip leaves at once.
    if (animator == nullptr || !animator->isActiveAndEnabled()) {
        ClosableWindowCtrl::Close();
        return;
    }
    // Further calls during the animation are dropped, so "hide" is not triggered a second time.
    if (hiding_ || isClosing) return;
    hiding_ = true;
    // A "show" still waiting would compete with "hide", so it is withdrawn first, mirroring
    // SetOptions.
    animator->ResetTrigger("show");
    animator->SetTrigger("hide");
}

void TutorialMessageWindowCtrl::OnAnimationEndEvent() {
    // Only an end that belongs to a requested "hide" closes the window. An event that comes at
    // another time, such as after the strip was shown again, is ignored.
    if (!hiding_) return;
    // Cleared before closing, so a second end event cannot close the window twice.
    hiding_ = false;
    ClosableWindowCtrl::Close();
}

void TutorialMessageWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::TutorialMessageWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::GameObject& strip = engine::CreateUIObject("Strip", &root);
        // A band across the full width, hung from the top edge: it starts 150 below the top and is
        // 120 high, so it covers 150 to 270.
        engine::RectTransform::Ensure(strip).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {0, 120});
        strip.AddComponent<engine::CanvasGroup>();
        auto& band = strip.AddComponent<engine::UIImage>();
        band.SetColor(c.tooltip);
        // Neither the band nor its text takes taps, so the player can go on using what lies under
        // the strip.
        band.raycastTarget = false;
        engine::Text& message = engine::UIBuilders::Label(strip, "MessageText", "",
                                                          engine::Theme::fontSizes().title, c.textOnDark);
        message.rectTransform().StretchToParent({40, 0}, {40, 0});
        message.SetAlignment(engine::TextAnchor::MiddleCenter);
        message.raycastTarget = false;
        auto& animator = strip.AddComponent<engine::Animator>();
        // The animation must run on while game time stands still: Close waits for its end, and on
        // game time a stopped clock would hold the strip on screen.
        animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
        animator.SetController("ShowHideAnimationEnd");

        auto& window = root.AddComponent<TutorialMessageWindowCtrl>();
        window.Animator = &animator;
        window.MessageText = &message;
    });
}

namespace TutorialWindows {

void RegisterTemplates() {
    // The main scene's tutorials object: both tutorial controllers.
    engine::Templates::Register(kTutorialsObject, [](engine::GameObject& root) {
        // Both controllers sit on one object, so they are created and destroyed together with it.
        root.AddComponent<TutorialController>();
        root.AddComponent<TutorialSingleMissionController>();
    });
    // Each window is registered under its own UIController name, and this has to happen before a
    // window is first created from that name.
    TutorialWindowCtrl::RegisterTemplate();
    TutorialSingleMissionWindowCtrl::RegisterTemplate();
    TutorialMessageWindowCtrl::RegisterTemplate();
}

}  // namespace TutorialWindows
