/*
 * Shows the rank just reached together with the units it unlocks, and records those units as new
 * in LocalStore. SetOptions takes the rank from the options, UnitsUnlockedAt picks the matching
 * ids, and an item is instantiated in the panel and filled through SetData for each of them. The
 * OK button ends the visit, at rank 2 possibly by way of the upgrades tutorial. `instance` is set
 * in SetOptions and given up in Close, or in OnDestroy if Close did not run.
 */
#include "windows/NewRankWindowCtrl.hpp"

#include <string>

#include "app/Utils.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Timer.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<NewRankWindowCtrl> NewRankWindowCtrl::instance;

namespace {

using UI = SettingsGroupUi;
constexpr int kUnitList = 159;

}  // namespace

// An id without a scene item, or missing Items, leaves the plate as the template made it: no
// picture and an empty name.
void UnlockedUnitItemCtrl::SetData(const UnlockedUnitItemOptions& options) {
    const Items* items = Items::instance;
    const auto unit = items ? items->GetSceneItemById(options.itemId) : nullptr;
    if (!unit) return;
    if (engine::UIImage* thumb = Thumb.get())
        if (UIController* ui = UIController::Current())
            thumb->SetSprite(ui->GetSpriteByName(unit->renderData.thumbName));
    Utils::ChangeText(NameText.get(), unit->name);
}

// The ranks are compared for equality, so a call with 5 leaves out a unit whose unlockRank is 4,
// which belonged to an earlier window. Ids without a scene item are skipped, and missing Items or
// a missing list gives an empty result.
std::vector<int> NewRankWindowCtrl::UnitsUnlockedAt(int rank) {
    std::vector<int> units;
    const Items* items = Items::instance;
    const auto list = items ? items->GetMarketItem(kUnitList) : nullptr;
    if (!list) return units;
    for (int id : list->items.Keys())
        if (const auto unit = items->GetSceneItemById(id); unit && unit->unlockRank == rank)
            units.push_back(id);
    return units;
}

void NewRankWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void NewRankWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    instance = this;
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(record);
}

void NewRankWindowCtrl::_SetOptions(const std::shared_ptr<ClosableWindowOptions>& record) {
    const auto options = std::dynamic_pointer_cast<NewLevelWindowOptions>(record);
    // Null options or options of another type count as rank 0, which is then also the number
    // displayed.
    _level = options ? options->level : 0;
    Utils::ChangeText(RankText.get(), std::to_string(_level));
    const std::vector<int> units = UnitsUnlockedAt(_level);
    engine::GameObject* panel = UnlockedUnitsPanel.get();
    // A rank that unlocks nothing ends here, so it raises none of the "new" flags below.
    if (units.empty() || panel == nullptr) return;
    // Plates from an earlier call go first, so that the row ends up with the units of this rank
    // alone.
    for (engine::GameObject* child : panel->children())
        engine::Destroy(child);
    LocalStore* store = LocalStore::instance;
    for (int id : units) {
        if (engine::GameObject* item = engine::Instantiate(UnlockedUnitItem, panel, true))
            if (auto* unit = item->GetComponent<UnlockedUnitItemCtrl>()) unit->SetData({id});
        // The flag does not depend on the plate: it is written even if the item could not be
        // instantiated. Unit 12, for example, sets "is_new_item_12".
        if (store) store->SetData("is_new_item_" + std::to_string(id), true);
    }
    // One flag stands for the whole batch, so it is written once after the loop, and only when at
    // least one unit was unlocked.
    if (store) store->SetData("new_unit_unlocked_flag_for_lobby_window", true);
}

void NewRankWindowCtrl::OnClickOKButton() {
    const LocalStore* store = LocalStore::instance;
    // The detour needs all three conditions: exactly rank 2, an available store and the tutorial
    // not yet played. In other cases the press just refreshes the menu and closes.
    if (_level == 2 && store && !store->IsTutorialPlayed(kUpgradesTutorial)) {
        if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
        // Half a second of game time later the menu points the way to the troops.
        engine::Timer::Register(0.5f, [] {
            // The menu is looked up when the timer fires and not captured beforehand, since it may
            // be gone by then. The lambda holds nothing of this window either, which is already
            // closing at that point.
            if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get()) menu->PlayUpgradesTutorial();
        });
    }
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get()) menu->Refresh();
    Close();
}

// Once isClosing is set, a repeated call does nothing. `instance` is cleared right here and not
// left to OnDestroy, so code that tests it sees the window as gone as soon as closing has begun.
void NewRankWindowCtrl::Close() {
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    if (instance.get() == this) instance.reset();
}

void UnlockedUnitItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({200, 230});
        engine::GameObject& thumbObject = engine::CreateUIObject("Thumb", &root);
        UI::Place(thumbObject, {0.5f, 1}, {0, -85}, {160, 160});
        auto& thumb = thumbObject.AddComponent<engine::UIImage>();
        // Thumbnails of other proportions are fitted into the 160 by 160 square without being
        // stretched.
        thumb.SetPreserveAspect(true);
        engine::Text& name =
            UI::Label(root, "NameText", "", {0.5f, 0}, {0, 30}, {200, 50}, engine::Theme::fontSizes().small,
                      c.text, engine::TextAnchor::MiddleCenter, true);
        auto& item = root.AddComponent<UnlockedUnitItemCtrl>();
        item.Thumb = &thumb;
        item.NameText = &name;
    });
}

void NewRankWindowCtrl::RegisterTemplate() {
    // SetOptions instantiates the plate by its template name, so that template is registered along
    // with the window that depends on it.
    UnlockedUnitItemCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::NewRankWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "NEW RANK", {1100, 700});
        engine::GameObject& content = frame.content->gameObject();
        // The word is aligned right and the number beside it left, so the two meet near the middle
        // and stay together whether the rank has one digit or two.
        UI::Label(content, "RankLabel", "RANK", {0.5f, 1}, {-90, -60}, {200, 80},
                  engine::Theme::fontSizes().title, c.text, engine::TextAnchor::MiddleRight, true);
        engine::Text& rank = UI::Label(content, "RankText", "0", {0.5f, 1}, {100, -60}, {160, 100}, 72,
                                       c.header, engine::TextAnchor::MiddleLeft, true);
        engine::GameObject& units =
            UI::Row(content, "UnlockedUnitsPanel", {0.5f, 0.5f}, {0, -10}, {1040, 240}, 16);
        engine::ButtonParts ok = UI::Button(content, "OKButton", "OK", {0.5f, 0}, {0, 70}, {320, 100},
                                            engine::ButtonStyle::Success);

        auto& window = root.AddComponent<NewRankWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.RankText = &rank;
        window.UnlockedUnitsPanel = &units;
        WindowParts::Bind(ok.button, window, &NewRankWindowCtrl::OnClickOKButton);
        // The close button shares the OK handler, so leaving this way also refreshes the main menu
        // and can start the upgrades tutorial.
        WindowParts::Bind(frame.closeButton, window, &NewRankWindowCtrl::OnClickOKButton);
    });
}
