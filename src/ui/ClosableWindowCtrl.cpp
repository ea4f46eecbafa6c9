/*
 * Runs the opening and closing of a window. SetOptions stores the record, binds the button actions
 * and plays "show"; Close either removes the window at once or starts "hide" and leaves the
 * removal to CloseEvent. The isClosing flag links the two halves: Close sets it, CloseEvent acts
 * only while it is set, and the next SetOptions clears it.
 */
#include "ui/ClosableWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"

void ClosableWindowCtrl::Awake() {
    RegisterAction("CloseEvent", [this] { CloseEvent(); });
}

void ClosableWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> newOptions) {
    // A null record becomes a default one, so the code after this can read the options without a
    // check.
    options = newOptions ? std::move(newOptions) : std::make_shared<ClosableWindowOptions>();
    // The actions may be kept by others after the window is gone; through the Ref they then do
    // nothing.
    engine::Ref<ClosableWindowCtrl> self(this);
    homeButtonAction = [self] {
        if (ClosableWindowCtrl* window = self.get()) window->OnClickHomeButton();
    };
    backButtonAction = [self] {
        if (ClosableWindowCtrl* window = self.get()) window->OnClickBackButton();
    };
    _Init();
    if (options->popupOverlay) OnPopupWindowShown.Invoke();
    isClosing = false;
}

void ClosableWindowCtrl::_Init() {
    if (engine::Animator* animator = WindowAnimator.get()) {
        // A "hide" trigger still pending from an earlier closing would otherwise send the reopened
        // window away again.
        animator->ResetTrigger("hide");
        animator->SetTrigger("show");
    }
}

void ClosableWindowCtrl::Close() {
    // A window already leaving has had its closing actions: a second Close would take another of its
    // entries off the back/home stack.
    if (isClosing) return;
    isClosing = true;
    WindowController* host = WindowController::instance.get();
    engine::Animator* animator = WindowAnimator.get();
    // A disabled or inactive animator would not play "hide", so its end event would not come and
    // the window has to go now.
    if (animator == nullptr || !animator->isActiveAndEnabled()) {
        if (host) {
            // Without a host, a window with a singleton name is only deactivated so that it can be
            // reused; any other is destroyed.
            host->CloseWindow(this);
        } else if (options && !options->singleton.empty()) {
            gameObject().SetActive(false);
        } else {
            engine::Destroy(&gameObject());
        }
        return;
    }
    animator->ResetTrigger("show");
    animator->SetTrigger("hide");
    if (host) host->CloseWindowActions(*this);
}

void ClosableWindowCtrl::CloseEvent() {
    if (!isClosing) return;
    if (WindowController* host = WindowController::instance.get()) host->CloseWindowEvent(this);
}

void ClosableWindowCtrl::Hide() {
    gameObject().SetActive(false);
}

void ClosableWindowCtrl::Unhide() {
    gameObject().SetActive(true);
}

void ClosableWindowCtrl::OnClickHomeButton() {
    // Close runs first, so this window's closing actions are done before the main menu opens.
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}

void ClosableWindowCtrl::OnClickBackButton() {
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}

void ClosableWindowCtrl::OnEscape() {
    if (options && options->showBackButton && backButtonAction) {
        backButtonAction();
    } else {
        Close();
    }
}

bool ClosableWindowCtrl::IsActive() const {
    return IsActive(this);
}

bool ClosableWindowCtrl::IsActive(const ClosableWindowCtrl* window) {
    if (window == nullptr || window->isPendingDestroy()) return false;
    const engine::GameObject& object = window->gameObject();
    return !object.isPendingDestroy() && object.activeSelf();
}
