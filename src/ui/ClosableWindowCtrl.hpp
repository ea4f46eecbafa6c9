#pragma once
// The base of every window, and the record every window is opened with.
//
// Windows are opened only by the window host (WindowController::ShowWindow, called by the openers of
// UIController). On every opening the host calls SetOptions, after the window's object exists and is
// active. A window with options of its own overrides SetOptions in three steps:
//
//   void ShopWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> options) {
//       ClosableWindowCtrl::SetOptions(options);                          // 1. the base
//       _SetOptions(std::dynamic_pointer_cast<ShopWindowOptions>(options)); // 2. typed (null if not),
//   }                                                                     // 3. the window's own fill
//
// Closing (Close), the one way a window leaves:
// - without a WindowAnimator: the host removes the window at once (WindowController::CloseWindow);
// - with one: the trigger "hide" is set and the host's bookkeeping runs at once
//   (WindowController::CloseWindowActions: shared buttons, title, back/home stack, queue); the object
//   stays on screen while "hide" plays, and the animation's end event "CloseEvent" hands it to
//   WindowController::CloseWindowEvent, which destroys it (no singleton name) or deactivates it.
// An end event that arrives after the window was opened again (a singleton reopened while its "hide"
// played) finds the window no longer closing and is ignored, so the reopened window stays.
//
// Window animators run on real time (the shared ShowHide controller of the window frame does), so a
// window opens and closes while the battle is paused.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class Animator;
}

// How a window is opened; read by the window host. Every flag starts false and every text empty.
struct ClosableWindowOptions {
    virtual ~ClosableWindowOptions() = default;
    // Shown in the shared title label while the window is open; empty leaves the label as it is.
    std::string title;
    // Show at once; false sends the opening through the window queue.
    bool noQueue = false;
    // The name under which the host keeps one reusable window; empty: a new window each opening,
    // destroyed when it closes.
    std::string singleton;
    // The shared back / home button is shown and the window joins the back/home stack.
    bool showBackButton = false;
    bool showHomeButton = false;
    // The shared resource panels shown while the window is open.
    bool showCashResourcePanel = false;
    bool showCoinResourcePanel = false;
    bool showFuelResourcePanel = false;
    // Opens over another window: the shared buttons and panels keep their state on show, the shared
    // buttons theirs on close.
    bool isOverAnotherWindow = false;
    // Set by the main-menu and truck openers; nothing reads it.
    bool showTruckContainer = false;
    // Placed on the popup layer (above normal windows).
    bool popupOverlay = false;
    // Placed on the background layer (below normal windows); no opener sets it.
    bool backGroundWindow = false;
};

class ClosableWindowCtrl : public UIBehaviour {
public:
    // Carries the triggers "show" and "hide" and raises "CloseEvent" at the end of "hide"; may be
    // unset (the window then closes at once).
    engine::Ref<engine::Animator> WindowAnimator;
    // The record of the latest opening (null before the first).
    std::shared_ptr<ClosableWindowOptions> options;
    // Bound at every opening; the host invokes them when the shared back or home button is pressed.
    std::function<void()> backButtonAction;
    std::function<void()> homeButtonAction;
    // Declared for windows that keep their own open flag; the base neither reads nor writes it.
    bool isOpen = false;
    // True from Close until the next opening; a window ignores taps while it leaves.
    bool isClosing = false;

    // Raised by SetOptions of a window opened on the popup layer. The troops window listens: while it
    // is open it hides its unit preview, so the preview does not show through the popup.
    static inline engine::Event<> OnPopupWindowShown;

    // Registers the "CloseEvent" action that the end of "hide" calls.
    void Awake() override;

    // Once per opening: stores the record, binds the back and home actions to this window's
    // (virtual) OnClickBackButton / OnClickHomeButton, plays "show" (_Init), raises OnPopupWindowShown for
    // a popup-layer window, and clears isClosing.
    virtual void SetOptions(std::shared_ptr<ClosableWindowOptions> options);
    // Nothing for a window already closing.
    virtual void Close();
    // Deactivate / activate the window's object; nothing in the game calls them.
    virtual void Hide();
    virtual void Unhide();
    // The base: Close, then the main menu.
    virtual void OnClickHomeButton();
    virtual void OnClickBackButton();
    // Escape was released while this window was the top one (WindowController::LateUpdate). The base
    // does what the shared back button would for a window that shows it (OnClickBackButton: by
    // default close, then the main menu), and closes any other window; a window that must not be left
    // that way overrides it.
    virtual void OnEscape();

    // False once the object is gone (being destroyed counts); otherwise the object's own active flag,
    // not whether its parents are active. Works on a null pointer.
    bool IsActive() const;
    static bool IsActive(const ClosableWindowCtrl* window);
    static bool IsActive(const engine::Ref<ClosableWindowCtrl>& window) { return IsActive(window.get()); }
    // The end of "hide": hands the window to WindowController::CloseWindowEvent while it is closing.
    void CloseEvent();
    // Plays "show" when there is an animator.
    void _Init();
};
