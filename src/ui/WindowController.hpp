#pragma once
// The window host: one component on the main scene's interface root, `instance` from its creation
// until it is destroyed. Main thread only: every call comes from the frame loop, input handlers or
// step routines.
//
// It puts every window the openers of UIController request onto one of its layers, reuses windows
// that have a singleton name, drives the shared back and home buttons, the shared cash, coin and fuel
// panels and the shared title from each window's options, keeps the back/home stack that a press of
// the shared back or home button reaches, keeps the window queue, and can lift one element above
// everything (the overlay panel, for the tutorials). Windows call back into it when they close.
//
// Layers, from the bottom (siblings under the interface root, later ones drawn on top):
//   BackgroundWindowsOverlay < Overlay < (the shared bar: title, back, home, panels)
//   < MessageLogContainer (UIController's) < PopupOverlay < OverlayPanel (with OverlayPanelBG).
// Within a layer a later sibling draws on top; a window opened again is moved to the top of its layer.
//
// Opening (ShowWindow with noQueue; a queued opening the same when its turn comes):
// 1. The window: a singleton name the host holds reuses that object (activated, moved to the top of
//    the layer it was first made on, whatever this opening's layer); any other opening makes a new
//    object from the template, active, on the layer: BackgroundWindowsOverlay for backGroundWindow,
//    else PopupOverlay for popupOverlay, else Overlay. A missing template, or one whose root has no
//    ClosableWindowCtrl, logs an error and changes nothing.
// 2. Unless isOverAnotherWindow: the back and home buttons and the three panels are shown exactly as
//    the flags say. A shown panel's count follows the progress store every frame (LateUpdate), so
//    rewards credited while a window is open show at once.
// 3. A non-empty title is shown in the title label (Utils::ChangeText); an empty one leaves the label.
// 4. The window's SetOptions.
// 5. With showBackButton or showHomeButton the window is appended to the back/home stack (again when
//    it already stands there).
//
// Closing (CloseWindowActions, when Close starts):
// 1. Unless isOverAnotherWindow: the back button is hidden when the window showed it, the home
//    button likewise. The panels are never changed on close.
// 2. A window with a title hides the title label.
// 3. A window that showed the back or home button leaves the stack (its first occurrence).
// 4. The queued window whose turn it was leaves the queue, and the next queued one is shown.
//
// The queue: an opening without noQueue is appended; it is shown at once when it is the only entry,
// otherwise when the entries before it have closed (or could not be shown).
//
// Escape (LateUpdate, on release): the top open window's OnEscape runs (the base is the window's back
// action when it shows the back button, else Close; the main menu asks whether to quit), layers from the top,
// within a layer the last sibling, windows already closing skipped. Nothing happens in a frame in which a
// window was shown: the Escape that opened it has had its answer.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ClosableWindowCtrl;
struct ClosableWindowOptions;

// One opening waiting in (or at the head of) the window queue.
struct WindowControllerCacheItem {
    std::string templateName;
    std::shared_ptr<ClosableWindowOptions> options;
    // The window this opening showed, once its turn came.
    engine::Ref<ClosableWindowCtrl> window;
    bool shown = false;
};

class WindowController : public engine::Component {
public:
    static engine::Ref<WindowController> instance;

    // Scene objects (set by the template that builds the interface root).
    engine::Ref<engine::GameObject> Overlay;
    engine::Ref<engine::GameObject> PopupOverlay;
    engine::Ref<engine::GameObject> BackgroundWindowsOverlay;
    engine::Ref<engine::GameObject> OverlayPanel;
    engine::Ref<engine::GameObject> OverlayPanelBG;
    engine::Ref<engine::GameObject> BackButton;
    engine::Ref<engine::GameObject> HomeButton;
    engine::Ref<engine::GameObject> CashResourcePanel;
    engine::Ref<engine::GameObject> CoinResourcePanel;
    engine::Ref<engine::GameObject> FuelResourcePanel;
    engine::Ref<engine::Text> TitleText;

    // The back/home stack: open windows that show the back or home button, in opening order (last =
    // top); a window opened twice stands twice.
    std::vector<engine::Ref<ClosableWindowCtrl>> _activedWindows;
    // The window queue.
    std::vector<WindowControllerCacheItem> _windows;

    // Sets `instance`, activates Overlay, hides the shared buttons, panels and title, and HideOverlay.
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Opens the window that `templateName` builds (see the header comment). The window shown, or null
    // when the opening waits in the queue or nothing could be shown.
    ClosableWindowCtrl* ShowWindow(std::string_view templateName,
                                   std::shared_ptr<ClosableWindowOptions> options);
    void CloseWindowActions(ClosableWindowCtrl& window);
    // Removes a window at once (destroyed, or deactivated with a singleton name), then its closing
    // actions. Nothing for a window that is gone.
    void CloseWindow(ClosableWindowCtrl* window);
    // After "hide": destroys the window's object (no singleton name) or deactivates it.
    void CloseWindowEvent(ClosableWindowCtrl* window);

    // The shared buttons' press actions: the top window of the stack, when it shows that button, gets
    // its action; otherwise nothing.
    void OnClickBackButton();
    void OnClickHomeButton();
    // Closes every window of the back/home stack (its Close, oldest first, over a copy), then empties
    // the stack. Windows on no stack (the main menu, the battle overlay, popups) stay open.
    void CloseAllWindows();

    // Lifts `item` into OverlayPanel keeping its screen position, shows the panel and, when set, its
    // background exactly when `showBG`. Only one item is remembered. Nothing without OverlayPanel.
    void ShowInOverlay(engine::GameObject* item, bool showBG);
    // Puts the remembered item back under its old parent (keeping its screen position) when both still
    // exist, and hides OverlayPanel.
    void HideOverlay();

    // The latest window made from `templateName` while it exists (open or a closed singleton), else
    // null: what a window class's static `instance` answers.
    ClosableWindowCtrl* LatestWindow(std::string_view templateName) const;
    // The singleton window held under `name`, or null.
    ClosableWindowCtrl* SingletonWindow(std::string_view name) const;

    // Builds the layers and the shared bar under `root` (an interface root stretched over its canvas)
    // and adds this component wired to them.
    static WindowController& BuildHost(engine::GameObject& root);

private:
    ClosableWindowCtrl* _ShowWindow(std::string_view templateName,
                                    const std::shared_ptr<ClosableWindowOptions>& options);
    ClosableWindowCtrl* _GetWindowInstance(std::string_view templateName,
                                           const ClosableWindowOptions& options);
    void ShowNextQueued();
    void ShowPanel(const engine::Ref<engine::GameObject>& panel, bool show, int resourceId);
    // The panel's count label shows the store's count of its resource now.
    static void RefreshPanel(engine::GameObject& panel, int resourceId);
    static void ShowPanelIcon(engine::GameObject& panel, int resourceId);

    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _singletons;
    std::map<std::string, engine::Ref<ClosableWindowCtrl>, std::less<>> latest_;
    engine::Ref<engine::GameObject> _overlayItem;
    engine::Ref<engine::GameObject> _overlayItemOldParent;
    std::optional<std::uint64_t> shownInFrame_;  // the frame of the latest window shown
};
