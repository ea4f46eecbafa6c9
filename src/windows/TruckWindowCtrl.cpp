/*
 * Lets the player choose a truck and its skin colour, keeping both choices in LocalStore. The
 * stats panel owns the truck selection; the window polls it every frame and enables the drive
 * button only for an unlocked truck. For the colour, the skin button opens a popup list of
 * entries; a tapped entry reports to the window through the static `instance`, which stores the
 * skin and redraws the button's icon from the store. Opening follows SetOptions, Init and a
 * routine that fills the panel after a short wait.
 */
#include "windows/TruckWindowCtrl.hpp"

#include "app/Utils.hpp"
#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "ui/widgets/ToolTipComponentCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"
#include "windows/WindowParts.hpp"

// Colour entries live in the popup and hold no link to the window; this is how they reach it.
engine::Ref<TruckWindowCtrl> TruckWindowCtrl::instance;

namespace {

// Without a UI controller the tint is white, which leaves a sprite's own colours unchanged.
engine::Color SkinTint(Data::SkinColor skin) {
    const UIController* ui = UIController::Current();
    return ui ? ui->GetSkinColor(skin) : engine::Color{1, 1, 1, 1};
}

}  // namespace

// ---- A colour entry ----

std::string ColorPickerComponentCtrl::SkinName(Data::SkinColor skinColor) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // newly added skin. A value outside the four falls through to the empty name.
    switch (skinColor) {
        case Data::SkinColor::DEFAULT:
            return "Default";
        case Data::SkinColor::YELLOW:
            return "Yellow";
        case Data::SkinColor::RED:
            return "Red";
        case Data::SkinColor::BLUE:
            return "Blue";
    }
    return "";
}

std::vector<std::shared_ptr<engine::Sprite>> ColorPickerComponentCtrl::BucketSprites() {
    // The sprites come from the theme, so it is initialised here and callers need not do it first.
    engine::Theme::Init();
    // One bucket shape, drawn in the skin's own colour where it is shown.
    return std::vector<std::shared_ptr<engine::Sprite>>(4, engine::Theme::circleSprite());
}

// The list hands over options by their base type. Options of another type go to the base class
// only and leave the picture, the name and the skin as they were.
void ColorPickerComponentCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    if (const auto options = std::dynamic_pointer_cast<ColorPickerComponentOptions>(data)) SetData(*options);
}

void ColorPickerComponentCtrl::SetData(const ColorPickerComponentOptions& options) {
    if (engine::UIImage* image = ColorImage.get()) {
        image->SetSprite(GetSkinBucket(options.skinColor));
        image->SetColor(SkinTint(options.skinColor));
    }
    Utils::ChangeText(ColorText.get(), SkinName(options.skinColor));
    // Kept for OnClickThis, which has no access to the options any more.
    skin = options.skinColor;
}

// The skin's numeric value is the index, so `bucketSprites` must follow the enum's order. With
// four sprites, index 4 gives null, as does every index while the list is empty.
std::shared_ptr<engine::Sprite> ColorPickerComponentCtrl::GetSkinBucket(Data::SkinColor skinColor) const {
    const int index = static_cast<int>(skinColor);
    return index >= 0 && index < static_cast<int>(bucketSprites.size())
               ? bucketSprites[static_cast<std::size_t>(index)]
               : nullptr;
}

void ColorPickerComponentCtrl::OnClickThis() {
    // The skin is passed on before the popup holding this entry is hidden. With no window left,
    // the tap only closes the popup.
    if (TruckWindowCtrl* window = TruckWindowCtrl::instance.get()) window->OnSelectSkinColor(skin);
    if (UIController* ui = UIController::Current()) ui->HidePopup();
}

void ColorPickerComponentCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({260, 64});
        auto& bg = root.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::buttonSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        bg.SetColor(c.rowEven);
        engine::GameObject& bucket = engine::CreateUIObject("ColorImage", &root);
        SettingsGroupUi::Place(bucket, {0, 0.5f}, {40, 0}, {44, 44});
        auto& image = bucket.AddComponent<engine::UIImage>();
        // Neither the bucket nor the name takes raycasts, so a tap anywhere on the entry lands on
        // the background, which is the button's target graphic.
        image.raycastTarget = false;
        engine::Text& name =
            SettingsGroupUi::Label(root, "ColorText", "", {0, 0.5f}, {160, 0}, {170, 56},
                                   engine::Theme::fontSizes().body, c.text, engine::TextAnchor::MiddleLeft);
        name.raycastTarget = false;
        auto& button = root.AddComponent<engine::Button>();
        button.SetTargetGraphic(&bg);
        root.AddComponent<DefaultButtonCtrl>();
        auto& entry = root.AddComponent<ColorPickerComponentCtrl>();
        entry.ColorImage = &image;
        entry.ColorText = &name;
        entry.bucketSprites = BucketSprites();
        // The click handler keeps a Ref, so it does nothing once the entry is destroyed.
        const engine::Ref<ColorPickerComponentCtrl> self(&entry);
        button.onClick().AddPersistentListener([self] {
            if (ColorPickerComponentCtrl* e = self.get()) e->OnClickThis();
        });
    });
}

// ---- The window ----

void TruckWindowCtrl::OnDestroy() {
    // Leaves `instance` alone when a newer truck window has already taken it.
    if (instance.get() == this) instance.reset();
}

void TruckWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(std::move(record));
    // The window reads nothing from the record itself; each opening simply fills the panel and the
    // icon again.
    Init();
}

void TruckWindowCtrl::Init() {
    instance = this;
    if (SceneController::Current() == nullptr) return;
    // Stops a fill that is still waiting, so opening twice in quick succession runs it once.
    StopCoroutine(initRoutine_);
    initRoutine_ = StartCoroutine(_Init(), "_Init");
}

engine::Routine TruckWindowCtrl::_Init() {
    co_await engine::WaitForSeconds(0.1f);
    // Names no truck (-1); Update picks up the one the panel ends up with.
    if (UnitsStatsComponentCtrl* panel = UnitsStatsComponent.get())
        panel->Init(UnitsStatsComponentCtrl::Type::TRUCK, -1);
    RefreshSkin();
}

// Turns the panel's selection into a call on change. With 7 remembered and 12 selected in the
// panel, this frame calls OnSelectTruck(12) and the next finds them equal. A panel with no
// selection (-1) keeps the remembered truck.
void TruckWindowCtrl::Update() {
    const UnitsStatsComponentCtrl* panel = UnitsStatsComponent.get();
    if (panel != nullptr && panel->_selectedItemId != -1 && panel->_selectedItemId != selectedTruck)
        OnSelectTruck(panel->_selectedItemId);
}

void TruckWindowCtrl::OnSelectTruck(int truckId) {
    const LocalStore* store = LocalStore::instance;
    // Without a store no truck counts as unlocked, so the button is disabled.
    if (engine::Button* select = SelectButton.get())
        select->SetInteractable(store && store->IsTruckUnlocked(truckId));
    // Ends the difference Update looks for; without it the call would repeat every frame.
    selectedTruck = truckId;
}

void TruckWindowCtrl::OnClickSelectButton() {
    LocalStore* store = LocalStore::instance;
    // Checks the unlock again rather than relying on the button's state, so a direct call cannot
    // store a locked truck.
    if (store == nullptr || !store->IsTruckUnlocked(selectedTruck)) return;
    store->SelectTruck(selectedTruck);
    // The choice is stored before the window is left.
    OnClickHomeButton();
}

// Gives one entry while the skin colours are locked and four once they are unlocked, with the
// default first either way.
std::vector<Data::SkinColor> TruckWindowCtrl::SkinEntries() {
    std::vector<Data::SkinColor> entries{Data::SkinColor::DEFAULT};
    const LocalStore* store = LocalStore::instance;
    if (store != nullptr && store->isSkinColorsUnlocked)
        entries.insert(entries.end(), {Data::SkinColor::BLUE, Data::SkinColor::RED, Data::SkinColor::YELLOW});
    return entries;
}

// Opens the colour list at the skin button. Both the UI controller and the button are needed, one
// to show the popup and the other to place it, so without either nothing happens.
void TruckWindowCtrl::OnClickSkinButton() {
    UIController* ui = UIController::Current();
    const engine::Button* skinButton = SkinButton.get();
    if (ui == nullptr || skinButton == nullptr) return;
    auto list = std::make_shared<DataListComponentOptions>();
    list->prefab = ColorPicker;
    int entryId = 0;
    for (Data::SkinColor skin : SkinEntries()) {
        auto entry = std::make_shared<ColorPickerComponentOptions>();
        // The id is the position in the list, not the skin's value: blue gets 1 because it comes
        // second. The skin itself travels in `skinColor`.
        entry->id = entryId++;
        entry->skinColor = skin;
        list->list.push_back(entry);
    }
    auto popup = std::make_shared<PopupComponentOptions>();
    popup->direction = BubbleDirection::TOP;
    const engine::Vector3 at = skinButton->gameObject().transform().position();
    // Lifts the popup 0.25 above the button in world coordinates: a button at y 3 puts it at 3.25.
    popup->position = {at.x, at.y + 0.25f, at.z};
    popup->listOptions = list;
    ui->ShowPopup(popup);
}

void TruckWindowCtrl::OnSelectSkinColor(Data::SkinColor skin) {
    if (LocalStore* store = LocalStore::instance) store->SelectSkin(skin);
    // Reads the skin back from the store and does not use the argument, so the icon shows what was
    // really kept.
    RefreshSkin();
}

void TruckWindowCtrl::RefreshSkin() {
    const LocalStore* store = LocalStore::instance;
    // Without a store the icon falls back to the default skin.
    const Data::SkinColor skin = store ? store->GetSelectedSkin() : Data::SkinColor::DEFAULT;
    // The static list is filled on the first pass through here and shared by all later calls, so
    // the window needs no sprites of its own.
    if (engine::UIImage* icon = SkinButtonIcon.get()) {
        // The entry template's buckets.
        static const std::vector<std::shared_ptr<engine::Sprite>> buckets =
            ColorPickerComponentCtrl::BucketSprites();
        const int index = static_cast<int>(skin);
        // Same range rule as GetSkinBucket: an index outside the list clears the sprite.
        icon->SetSprite(index >= 0 && index < static_cast<int>(buckets.size())
                            ? buckets[static_cast<std::size_t>(index)]
                            : nullptr);
        icon->SetColor(SkinTint(skin));
    }
}

// ---- Templates ----

namespace {

using UI = SettingsGroupUi;

void BuildWindow(engine::GameObject& root) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    engine::RectTransform::Ensure(root).StretchToParent();
    engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "TRUCK", {1700, 860});
    engine::GameObject& content = frame.content->gameObject();
    UnitsStatsComponentCtrl& panel =
        UnitsStatsComponentCtrl::Build(content, UnitsStatsComponentCtrl::Layout::FULL);
    // Created with an empty label; a separate caption is set 30 units right of the middle to leave
    // room for the icon at the left edge.
    engine::ButtonParts skin =
        UI::Button(content, "SkinButton", "", {0, 1}, {180, -500}, {280, 70}, engine::ButtonStyle::Secondary);
    UI::Label(*skin.root, "Caption", "SKIN", {0.5f, 0.5f}, {30, 0}, {160, 60},
              engine::Theme::fontSizes().body, c.text, engine::TextAnchor::MiddleCenter, true);
    engine::GameObject& iconObject = engine::CreateUIObject("SkinButtonIcon", skin.root);
    UI::Place(iconObject, {0, 0.5f}, {50, 0}, {52, 52});
    auto& icon = iconObject.AddComponent<engine::UIImage>();
    // Lets taps on the icon through to the skin button under it.
    icon.raycastTarget = false;
    engine::ButtonParts drive = UI::Button(content, "DriveButton", "DRIVE", {0, 1}, {480, -500}, {260, 70},
                                           engine::ButtonStyle::Success);

    auto& window = root.AddComponent<TruckWindowCtrl>();
    window.WindowAnimator = frame.animator;
    window.UnitsStatsComponent = &panel;
    window.SkinButton = skin.button;
    window.SkinButtonIcon = &icon;
    // The button named "DriveButton" is the window's SelectButton, the one OnSelectTruck enables
    // and disables.
    window.SelectButton = drive.button;
    UI::OnTap(skin, UI::Call(window, &TruckWindowCtrl::OnClickSkinButton));
    UI::OnTap(drive, UI::Call(window, &TruckWindowCtrl::OnClickSelectButton));
    // Goes through the base class's back handler; called by way of a virtual member, it would also
    // reach an override.
    WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                      &ClosableWindowCtrl::OnClickBackButton);
}

}  // namespace

// Registers the colour entry's template along with the window's, since the popup list needs
// entries to show.
void TruckWindowCtrl::RegisterTemplates() {
    ColorPickerComponentCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::TruckWindow, BuildWindow);
}
