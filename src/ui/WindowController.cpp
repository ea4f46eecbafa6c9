/*
 * Opens and closes windows for the rest of the interface and keeps the shared bar in step with
 * them. ShowWindow goes straight to _ShowWindow or through the queue and ShowNextQueued;
 * _GetWindowInstance finds or builds the window, and SetOptions sets it up. Set-up may close the
 * window or change the queue, so both are checked again afterwards. Closing runs
 * CloseWindowActions, which hides the shared buttons and title the window had shown and starts the
 * next queued opening. LateUpdate refreshes the panel counts and sends Escape to the topmost
 * window.
 */
#include "ui/WindowController.hpp"

#include <algorithm>
#include <string>

#include "common/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/LocalizationLabel.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"

engine::Ref<WindowController> WindowController::instance;

namespace {

using engine::GameObject;
using engine::RectTransform;

void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

bool HasSingletonName(const ClosableWindowCtrl& window) {
    return window.options && !window.options->singleton.empty();
}

// Destroys a window without a singleton name, deactivates one with a name.
void Remove(ClosableWindowCtrl& window) {
    // A named window stays in _singletons and is activated again by _GetWindowInstance, so the
    // state its object holds survives the close.
    if (HasSingletonName(window)) {
        window.gameObject().SetActive(false);
    } else {
        engine::Destroy(&window.gameObject());
    }
}

GameObject& Layer(GameObject& root, const char* name) {
    GameObject& layer = engine::CreateUIObject(name, &root);
    RectTransform::Ensure(layer).StretchToParent();
    return layer;
}

// A resource pill of the shared bar: a coloured disc and the count.
GameObject& ResourcePanel(GameObject& bar, const char* name, engine::Color color) {
    const engine::ThemeColors& c = engine::Theme::colors();
    GameObject& panel = engine::CreateUIObject(name, &bar);
    RectTransform::Ensure(panel).SetSizeDelta({240, 76});
    auto& face = panel.AddComponent<engine::UIImage>();
    face.SetSprite(engine::Theme::barSprite());
    face.SetType(engine::UIImage::Type::Sliced);
    face.SetColor(c.header);
    // ShowPanelIcon and RefreshPanel look these children up by the names "Icon" and "Count";
    // renaming one here leaves them with nothing to update.
    GameObject& icon = engine::CreateUIObject("Icon", &panel);
    RectTransform::Ensure(icon).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {56, 56});
    auto& disc = icon.AddComponent<engine::UIImage>();
    disc.SetSprite(engine::Theme::circleSprite());
    disc.SetColor(color);
    engine::Text& count =
        engine::UIBuilders::Label(panel, "Count", "0", engine::Theme::fontSizes().body, c.textOnDark);
    count.rectTransform().StretchToParent({76, 0}, {18, 0});
    count.SetAlignment(engine::TextAnchor::MiddleRight);
    count.SetFontStyle(engine::FontStyle::Bold);
    return panel;
}

}  // namespace

void WindowController::Awake() {
    instance = this;
    _activedWindows.clear();
    SetShown(Overlay, true);
    SetShown(BackButton, false);
    SetShown(HomeButton, false);
    SetShown(CashResourcePanel, false);
    SetShown(CoinResourcePanel, false);
    SetShown(FuelResourcePanel, false);
    if (engine::Text* title = TitleText.get()) title->gameObject().SetActive(false);
    HideOverlay();
}

void WindowController::OnDestroy() {
    // If another host has woken in the meantime, instance already refers to that one and must
    // survive this destruction.
    if (instance.get() == this) instance.reset();
}

ClosableWindowCtrl* WindowController::ShowWindow(std::string_view templateName,
                                                 std::shared_ptr<ClosableWindowOptions> options) {
    if (!options) options = std::make_shared<ClosableWindowOptions>();
    if (options->noQueue) return _ShowWindow(templateName, options);
    _windows.push_back({std::string(templateName), std::move(options), {}, false});
    // Later openings wait: with A on screen, opening B makes the size 2 and returns null, and B
    // comes up when CloseWindowActions removes A.
    if (_windows.size() != 1) return nullptr;
    ShowNextQueued();
    return _windows.empty() ? nullptr : _windows.front().window.get();
}

void WindowController::ShowNextQueued() {
    // An entry that cannot be shown, or whose window closes itself while it is set up, leaves the queue
    // at once, so the ones behind it are not stuck.
    while (!_windows.empty() && !_windows.front().shown) {
        // Marked before the set-up runs, because a nested ShowNextQueued would otherwise find the
        // entry unshown and open it a second time.
        _windows.front().shown = true;
        // Copies, not references: set-up can append to _windows, and a reallocated vector would
        // leave references into the entry dangling.
        const std::string name = _windows.front().templateName;
        const std::shared_ptr<ClosableWindowOptions> options = _windows.front().options;
        ClosableWindowCtrl* window = _ShowWindow(name, options);
        // The entry is recognised by the identity of its options object. If the front is now
        // another opening, it must be neither written to nor erased here; the loop condition
        // decides afresh.
        if (_windows.empty() || _windows.front().options != options)
            continue;  // the set-up changed the queue
        if (window != nullptr && !window->isClosing) {
            // From here on CloseWindowActions can match the window to its entry. During set-up
            // this reference is still empty, so a window that closes then is taken out by the
            // erase below instead.
            _windows.front().window = window;
            return;
        }
        _windows.erase(_windows.begin());
    }
}

ClosableWindowCtrl* WindowController::_ShowWindow(std::string_view templateName,
                                                  const std::shared_ptr<ClosableWindowOptions>& options) {
    ClosableWindowCtrl* window = _GetWindowInstance(templateName, *options);
    // A failed opening ends before the shared bar, the title or the frame stamp is touched, so the
    // screen stays as the previous window left it.
    if (window == nullptr) return nullptr;
    // Set-up can destroy the window, so the raw pointer is used after SetOptions only once this
    // reference has been tested.
    const engine::Ref<ClosableWindowCtrl> alive(window);
    shownInFrame_ = engine::Engine::frameCount();
    // A window over another leaves the bar to the one beneath; CloseWindowActions makes the same
    // test, so closing it does not hide buttons it never set.
    if (!options->isOverAnotherWindow) {
        SetShown(BackButton, options->showBackButton);
        SetShown(HomeButton, options->showHomeButton);
        ShowPanel(CashResourcePanel, options->showCashResourcePanel, 272);
        ShowPanel(CoinResourcePanel, options->showCoinResourcePanel, 148);
        ShowPanel(FuelResourcePanel, options->showFuelResourcePanel, 257);
    }
    if (!options->title.empty()) {
        if (engine::Text* title = TitleText.get()) {
            title->gameObject().SetActive(true);
            UtilsUi::ChangeText(title, options->title);
        }
    }
    window->SetOptions(options);
    if (!alive) return nullptr;  // the window closed itself while it was set up
    if (options->showBackButton || options->showHomeButton) _activedWindows.emplace_back(window);
    return window;
}

ClosableWindowCtrl* WindowController::_GetWindowInstance(std::string_view templateName,
                                                         const ClosableWindowOptions& options) {
    // The background flag wins when both flags are set. If the chosen layer does not exist, the
    // window goes directly under the host's own object.
    GameObject* layer = options.backGroundWindow ? BackgroundWindowsOverlay.get()
                        : options.popupOverlay   ? PopupOverlay.get()
                                                 : Overlay.get();
    if (layer == nullptr) layer = &gameObject();

    if (!options.singleton.empty()) {
        // Reuse goes by the singleton name alone: the template name is not compared, so a second
        // template opened under a held name gets the existing window.
        if (auto it = _singletons.find(options.singleton); it != _singletons.end()) {
            if (GameObject* object = it->second.get()) {
                object->SetActive(true);
                // Being last puts it on top of its layer and also makes it the layer's first
                // candidate for Escape, since LateUpdate walks the children backwards.
                object->SetAsLastSibling();
                if (auto* window = object->GetComponent<ClosableWindowCtrl>()) return window;
            }
            // The object was destroyed by something else: made again below.
            _singletons.erase(it);
        }
    }
    GameObject* object = engine::Instantiate(templateName, layer, true);
    if (object == nullptr) return nullptr;  // Instantiate said which template is missing
    auto* window = object->GetComponent<ClosableWindowCtrl>();
    if (window == nullptr) {
        engine::Debug::LogError("WindowController: the template '" + std::string(templateName) +
                                "' makes no window");
        engine::Destroy(object);
        return nullptr;
    }
    if (!options.singleton.empty()) _singletons[options.singleton] = object;
    latest_[std::string(templateName)] = window;
    return window;
}

void WindowController::ShowPanel(const engine::Ref<GameObject>& panel, bool show, int resourceId) {
    GameObject* object = panel.get();
    if (object == nullptr) return;
    object->SetActive(show);
    if (!show) return;
    ShowPanelIcon(*object, resourceId);
    RefreshPanel(*object, resourceId);
}

void WindowController::ShowPanelIcon(GameObject& panel, int resourceId) {
    // The pill is built with a coloured disc before the interface's pictures are known; the first
    // showing swaps in the resource's own icon when there is one.
    GameObject* icon = panel.FindChild("Icon");
    auto* image = icon ? icon->GetComponent<engine::UIImage>() : nullptr;
    UIController* ui = UIController::Current();
    // Once the icon is swapped the sprite no longer matches and later showings stop here. If the
    // picture is not found, the disc stays and the next showing tries again.
    if (image == nullptr || ui == nullptr || image->sprite() != engine::Theme::circleSprite()) return;
    const char* name = resourceId == 272 ? "cash_icon" : resourceId == 148 ? "coin_icon" : "fuel_icon";
    if (std::shared_ptr<engine::Sprite> sprite = ui->GetSpriteByName(name)) {
        image->SetSprite(std::move(sprite));
        image->SetColor(engine::Color::white());
        image->SetPreserveAspect(true);
    }
}

// Runs every frame for each shown panel, so the label is written only when the text differs.
// Without a store the count reads 0; an id other than 272 or 148 reads the fuel count.
void WindowController::RefreshPanel(GameObject& panel, int resourceId) {
    const LocalStore* store = LocalStore::instance;
    const int count = store == nullptr    ? 0
                      : resourceId == 272 ? store->cashCount()
                      : resourceId == 148 ? store->coinCount()
                                          : store->fuelCount();
    const std::string shown = std::to_string(count);
    if (GameObject* label = panel.FindChild("Count"))
        if (auto* text = label->GetComponent<engine::Text>(); text && text->text() != shown)
            text->SetText(shown);
}

void WindowController::CloseWindowActions(ClosableWindowCtrl& window) {
    const std::shared_ptr<ClosableWindowOptions> options =
        window.options ? window.options : std::make_shared<ClosableWindowOptions>();
    if (!options->isOverAnotherWindow) {
        if (options->showBackButton) SetShown(BackButton, false);
        if (options->showHomeButton) SetShown(HomeButton, false);
    }
    if (!options->title.empty())
        if (engine::Text* title = TitleText.get()) title->gameObject().SetActive(false);
    if (options->showBackButton || options->showHomeButton) {
        // Only the first match goes: a stack of A, B, A becomes B, A when A closes, leaving A's
        // later opening on top.
        auto it =
            std::find_if(_activedWindows.begin(), _activedWindows.end(),
                         [&window](const engine::Ref<ClosableWindowCtrl>& w) { return w.get() == &window; });
        if (it != _activedWindows.end()) _activedWindows.erase(it);
    }
    // Closing a window that is not the front entry's leaves the queue alone. For A shown with B
    // and C waiting, closing A shows B; if B cannot be shown it is dropped and C follows.
    if (!_windows.empty() && _windows.front().shown && _windows.front().window.get() == &window) {
        _windows.erase(_windows.begin());
        ShowNextQueued();
    }
}

void WindowController::CloseWindow(ClosableWindowCtrl* window) {
    if (window == nullptr || window->isPendingDestroy() || window->gameObject().isPendingDestroy()) return;
    // Destruction waits for the end of the frame, so the reference is still good for the closing
    // actions.
    Remove(*window);
    CloseWindowActions(*window);
}

void WindowController::CloseWindowEvent(ClosableWindowCtrl* window) {
    if (window == nullptr || window->isPendingDestroy() || window->gameObject().isPendingDestroy()) return;
    // Unlike CloseWindow this leaves out the closing actions, which belong to the start of Close;
    // repeating them here could hide buttons a newer window has shown.
    Remove(*window);
}

void WindowController::OnClickBackButton() {
    if (_activedWindows.empty()) return;
    ClosableWindowCtrl* top = _activedWindows.back().get();
    if (top && top->backButtonAction && top->options && top->options->showBackButton) top->backButtonAction();
}

void WindowController::OnClickHomeButton() {
    if (_activedWindows.empty()) return;
    ClosableWindowCtrl* top = _activedWindows.back().get();
    if (top && top->homeButtonAction && top->options && top->options->showHomeButton) top->homeButtonAction();
}

void WindowController::CloseAllWindows() {
    // Close can reach CloseWindowActions, which erases from _activedWindows; looping over the
    // member itself would then use invalid iterators. The Ref test skips a window destroyed by an
    // earlier Close.
    const std::vector<engine::Ref<ClosableWindowCtrl>> open = _activedWindows;
    for (const engine::Ref<ClosableWindowCtrl>& window : open)
        if (ClosableWindowCtrl* w = window.get()) w->Close();
    _activedWindows.clear();
}

void WindowController::ShowInOverlay(GameObject* item, bool showBG) {
    GameObject* panel = OverlayPanel.get();
    if (panel == nullptr || item == nullptr) return;
    _overlayItem = item;
    // Read before SetParent, after which parent() would name the panel and HideOverlay could not
    // return the item.
    _overlayItemOldParent = item->parent();
    item->SetParent(panel, true);
    panel->SetActive(true);
    SetShown(OverlayPanelBG, showBG);
}

void WindowController::HideOverlay() {
    GameObject* item = _overlayItem.get();
    GameObject* oldParent = _overlayItemOldParent.get();
    GameObject* panel = OverlayPanel.get();
    // If the old parent is gone, the item stays in the panel and is hidden with it.
    if (item && oldParent && panel) item->SetParent(oldParent, true);
    if (panel) panel->SetActive(false);
}

ClosableWindowCtrl* WindowController::LatestWindow(std::string_view templateName) const {
    auto it = latest_.find(templateName);
    return it == latest_.end() ? nullptr : it->second.get();
}

ClosableWindowCtrl* WindowController::SingletonWindow(std::string_view name) const {
    auto it = _singletons.find(name);
    GameObject* object = it == _singletons.end() ? nullptr : it->second.get();
    // A closed singleton is still returned, merely inactive, so a non-null result does not mean
    // the window is open.
    return object ? object->GetComponent<ClosableWindowCtrl>() : nullptr;
}

void WindowController::LateUpdate() {
    // The shown panels follow the store: a window may credit rewards while it is open.
    for (const auto& [panel, resourceId] :
         {std::pair{&CashResourcePanel, 272}, std::pair{&CoinResourcePanel, 148},
          std::pair{&FuelResourcePanel, 257}})
        if (GameObject* object = panel->get(); object && object->activeSelf())
            RefreshPanel(*object, resourceId);
    if (!engine::Input::GetKeyUp(engine::Key::Escape)) return;
    // Before any window has been shown the optional is empty and compares unequal to every frame
    // number, so Escape is handled.
    if (shownInFrame_ == engine::Engine::frameCount()) return;
    for (GameObject* layer : {PopupOverlay.get(), Overlay.get(), BackgroundWindowsOverlay.get()}) {
        if (layer == nullptr || !layer->activeInHierarchy()) continue;
        for (int i = layer->childCount() - 1; i >= 0; --i) {
            GameObject* child = layer->GetChild(i);
            // Closed singletons stay on their layer as inactive children; they must be passed over
            // or they would swallow the key.
            if (child == nullptr || !child->activeSelf() || child->isPendingDestroy()) continue;
            auto* window = child->GetComponent<ClosableWindowCtrl>();
            if (window == nullptr || window->isClosing) continue;
            window->OnEscape();
            return;
        }
    }
}

WindowController& WindowController::BuildHost(GameObject& root) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    GameObject& background = Layer(root, "BackgroundWindowsOverlay");
    GameObject& overlay = Layer(root, "Overlay");

    // The shared bar along the top: back and home at the left, the title in the middle, the
    // resource panels at the right.
    GameObject& bar = engine::CreateUIObject("SharedBar", &root);
    // Stretched across the top edge: the width of -48 is relative to the parent, so a 1920-wide
    // root gives 1872, with 24 free at each side.
    RectTransform::Ensure(bar).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-48, 96});
    engine::ButtonParts back =
        engine::UIBuilders::MakeButton(bar, "Back", {200, 88}, engine::ButtonStyle::Secondary);
    back.root->SetName("BackButton");
    RectTransform::Ensure(*back.root).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 88});
    engine::ButtonParts home =
        engine::UIBuilders::MakeButton(bar, "Home", {200, 88}, engine::ButtonStyle::Secondary);
    home.root->SetName("HomeButton");
    RectTransform::Ensure(*home.root).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {216, 0}, {200, 88});

    engine::Text& title =
        engine::UIBuilders::Label(bar, "TitleText", "", engine::Theme::fontSizes().title, c.textOnDark);
    title.rectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 88});
    title.SetAlignment(engine::TextAnchor::MiddleCenter);
    title.SetFontStyle(engine::FontStyle::Bold);
    // The shared texts follow the language like every window's labels; the title, empty until a window
    // sets it, stays bold where the language allows.
    if (Config::localizationEnabled) {
        for (engine::Text* label : {&title, back.label, home.label})
            label->gameObject().AddComponent<LocalizationLabel>();
        title.gameObject().GetComponent<LocalizationLabel>()->isUsingBold = true;
    }

    GameObject& panels = engine::CreateUIObject("ResourcePanels", &bar);
    // Room for three pills of 240 and two gaps of 16: 752 of 760. A fourth pill or wider ones need
    // a larger row.
    RectTransform::Ensure(panels).Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {760, 80});
    auto& row = panels.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 16;
    row.childAlignment = engine::TextAnchor::MiddleRight;
    GameObject& cash = ResourcePanel(panels, "CashResourcePanel", engine::Color::FromRGBA8(96, 196, 110));
    GameObject& coin = ResourcePanel(panels, "CoinResourcePanel", engine::Color::FromRGBA8(240, 196, 64));
    GameObject& fuel = ResourcePanel(panels, "FuelResourcePanel", engine::Color::FromRGBA8(226, 108, 64));

    GameObject& messages = Layer(root, "MessageLogContainer");
    // Replaces the stretch that Layer gave it. The bar covers 20 to 116 below the top edge, so
    // messages starting at 140 keep 24 clear of it.
    RectTransform::Ensure(messages).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -140}, {1100, 240});
    GameObject& popups = Layer(root, "PopupOverlay");

    GameObject& overlayPanel = Layer(root, "OverlayPanel");
    GameObject& overlayBG = Layer(overlayPanel, "OverlayPanelBG");
    overlayBG.AddComponent<engine::UIImage>().SetColor(c.dim);

    WindowController& host = root.AddComponent<WindowController>();
    host.BackgroundWindowsOverlay = &background;
    host.Overlay = &overlay;
    host.PopupOverlay = &popups;
    host.OverlayPanel = &overlayPanel;
    host.OverlayPanelBG = &overlayBG;
    host.BackButton = back.root;
    host.HomeButton = home.root;
    host.CashResourcePanel = &cash;
    host.CoinResourcePanel = &coin;
    host.FuelResourcePanel = &fuel;
    host.TitleText = &title;
    // The listeners hold a Ref instead of the host itself, so a press that arrives after the host
    // was destroyed does nothing.
    const engine::Ref<WindowController> self(&host);
    back.button->onClick().AddPersistentListener([self] {
        if (WindowController* h = self.get()) h->OnClickBackButton();
    });
    home.button->onClick().AddPersistentListener([self] {
        if (WindowController* h = self.get()) h->OnClickHomeButton();
    });
    return host;
}
