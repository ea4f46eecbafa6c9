/*
 * Shows one boss as a card and starts its fight. SetData stores the id, and LoadMissionDetails
 * turns the catalogue record and the player's stored level into one of three states: completed,
 * locked or open. The state is kept in _isCompleted and _isLocked, which both click handlers read.
 * The fight button loads the details again before it reads them, so it judges by the present level
 * and rank. BuildCard makes both templates, which differ in height and in what can be tapped.
 */
#include "windows/BossItemCtrl.hpp"

#include <string>

#include "app/Utils.hpp"
#include "battle/SceneController.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/LevelRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/GradientEffect.hpp"
#include "engine/ui/graphics/GrayscaleEffect.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "store/LocalStore.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/ChallengesWindowCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionsRewardIcons.hpp"
#include "windows/NewRankWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

namespace {

using UI = SettingsGroupUi;

// Starts at the parent and returns the nearest challenges window, or null at the top of the tree;
// a component on the object itself is not considered.
ChallengesWindowCtrl* ChallengesAbove(engine::GameObject& object) {
    for (engine::GameObject* o = object.parent(); o != nullptr; o = o->parent())
        if (auto* window = o->GetComponent<ChallengesWindowCtrl>()) return window;
    return nullptr;
}

}  // namespace

void BossItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    if (!data) return;
    bossId = data->id;
    LoadMissionDetails();
}

// Also returns 0 when the boss or the store is missing and when no level record is left, so 0
// alone does not tell an open boss from a completed or unknown one.
int BossItemCtrl::RequiredRank() const {
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    const auto boss = items ? items->GetBossItem(bossId) : nullptr;
    if (!boss || store == nullptr) return 0;
    const auto level = items->GetBossLevelItem(store->GetBossLevel(bossId));
    // The unlock table is keyed by the level record's item id, not by the level number.
    return level ? boss->levelUnlocks.Get(level->itemId, 0) : 0;
}

void BossItemCtrl::LoadMissionDetails() {
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    const auto boss = items ? items->GetBossItem(bossId) : nullptr;
    // An unknown boss leaves the card and both state flags as they were.
    if (!boss || store == nullptr) return;
    Utils::ChangeText(NameText.get(), boss->name);
    if (engine::UIImage* thumb = Thumb.get())
        if (UIController* ui = UIController::Current())
            thumb->SetSprite(ui->GetSpriteByName(boss->renderData.thumbName));
    // Shows the same missionCost that OnClickFightButton pays, so the tile and the charge agree.
    if (ResourceItemCtrl* cost = FightButtonResourceItem.get())
        cost->SetData({static_cast<int>(Data::ResourceItemIDs::FUEL), items->missionCost});

    const int level = store->GetBossLevel(bossId);
    const int levels = static_cast<int>(items->GetBossLevels().size());
    if (ProgressPanelCtrl* bar = LevelProgressBar.get()) {
        bar->SetText("LEVEL " + std::to_string(level));
        // The casts keep the fraction: level 3 of 12 gives 0.25, where integer division would give
        // 0. An empty level list gives 0 and avoids a division by zero.
        bar->SetProgress(levels > 0 ? static_cast<float>(level) / static_cast<float>(levels) : 0.0f);
    }
    const auto levelRecord = items->GetBossLevelItem(level);
    // Sets the panels for an open or completed boss first; the lock is worked out further down and
    // corrects them. A stored level with no record means that the boss is completed.
    WindowParts::SetShown(RewardsDetails, levelRecord != nullptr);
    WindowParts::SetShown(LockPanel, false);
    WindowParts::SetShown(CompletedPanel, levelRecord == nullptr);
    _isCompleted = levelRecord == nullptr;
    if (_isCompleted) {
        // Nothing left to fight: no lock either, whatever this item showed for an earlier level.
        _isLocked = false;
        // A card that was locked before may still be grey, so both effects are put back to the
        // look of an open card.
        if (engine::GrayscaleEffect* grey = GrayscaleEffect.get()) grey->SetEnabled(false);
        if (engine::GradientEffect* gradient = GradientEffect.get()) gradient->SetEnabled(true);
        return;
    }

    if (const auto rewards = items->GetRewardsFromMission(bossId, Data::MissionType::BOSSES)) {
        // Cleared first because this method runs again on Refresh and on the fight button, which
        // would otherwise add the same icons once more.
        MissionsRewardIcons::Clear(RewardsPanel.get());
        MissionsRewardIcons::Add(RewardsPanel.get(), rewards.get(), nullptr);
    }
    const int rank = boss->levelUnlocks.Get(levelRecord->itemId, 0);
    // The needed rank itself is enough: with a need of 5, rank 4 is locked (4 < 5) and rank 5 is
    // open. A boss without an entry needs 0.
    _isLocked = store->currentRank() < rank;
    WindowParts::SetShown(LockPanel, _isLocked);
    if (ProgressPanelCtrl* bar = LevelProgressBar.get()) bar->gameObject().SetActive(!_isLocked);
    // The lock panel and the rewards lie at nearly the same place on the card (centres at -400 and
    // -390), so they are shown in turn.
    WindowParts::SetShown(RewardsDetails, !_isLocked);
    if (engine::GrayscaleEffect* grey = GrayscaleEffect.get()) grey->SetEnabled(_isLocked);
    if (engine::GradientEffect* gradient = GradientEffect.get()) gradient->SetEnabled(!_isLocked);
    // The text sits inside the lock panel, so it needs no update while the boss is open.
    if (_isLocked) Utils::ChangeText(NeedPlayerRankInfoText.get(), "RANK " + std::to_string(rank));
}

void BossItemCtrl::OnClickThis() {
    if (_isLocked || _isCompleted) return;
    if (ChallengesWindowCtrl* window = ChallengesAbove(gameObject())) window->ShowLobbyContainer(bossId);
}

void BossItemCtrl::OnClickFightButton() {
    if (CollectRewardsWindowCtrl::instance.get() != nullptr || NewRankWindowCtrl::instance.get() != nullptr)
        return;
    // The card may have been drawn before the player's level or rank changed; the flags tested
    // next must be fresh.
    LoadMissionDetails();
    if (_isLocked || _isCompleted) return;
    SceneController* scene = SceneController::Current();
    const Items* items = Items::instance;
    // Checked before the payment, so no fuel is spent when there is no scene to load the boss.
    if (scene == nullptr || items == nullptr) return;
    // A refused payment returns before any window is closed, so the player stays on the same
    // screen.
    if (!scene->UseCost(static_cast<int>(Data::ResourceItemIDs::FUEL), items->missionCost, "main_menu"))
        return;
    if (ChallengesWindowCtrl* challenges = ChallengesWindowCtrl::instance.get();
        ClosableWindowCtrl::IsActive(challenges))
        challenges->Close();
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get(); ClosableWindowCtrl::IsActive(menu))
        menu->Close();
    // Comes after the payment and after both windows have been told to close, so they do not stay
    // over the battle.
    scene->LoadBoss(bossId);
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kCardSize{360, 480};
// The panel's card carries its fight button under the rewards.
constexpr engine::Vector2 kFightCardSize{360, 600};

// Builds the shared card; `fight` picks the taller size and adds the fight button, otherwise the
// whole card becomes the button.
void BuildCard(engine::GameObject& root, bool fight) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    const engine::ThemeFonts& fonts = engine::Theme::fontSizes();
    engine::RectTransform::Ensure(root).SetSizeDelta(fight ? kFightCardSize : kCardSize);
    auto& bg = root.AddComponent<engine::UIImage>();
    bg.SetSprite(engine::Theme::panelSprite());
    bg.SetType(engine::UIImage::Type::Sliced);
    bg.SetColor({0.93f, 0.90f, 0.82f, 1});
    auto& gradient = root.AddComponent<engine::GradientEffect>();
    gradient.Set({0.86f, 0.82f, 0.72f, 1}, {1, 1, 1, 1});
    // The component is created before most of its parts; their references are filled in below,
    // once they exist.
    auto& item = root.AddComponent<BossItemCtrl>();
    item.GradientEffect = &gradient;

    engine::Text& name = UI::Label(root, "NameText", "", {0.5f, 1}, {0, -40}, {330, 56}, fonts.body, c.text,
                                   engine::TextAnchor::MiddleCenter, true);
    engine::GameObject& thumbObject = engine::CreateUIObject("Thumb", &root);
    UI::Place(thumbObject, {0.5f, 1}, {0, -170}, {190, 190});
    auto& thumb = thumbObject.AddComponent<engine::UIImage>();
    thumb.SetPreserveAspect(true);
    // Sits on the portrait alone, so a locked card greys its picture and not its texts.
    auto& grey = thumbObject.AddComponent<engine::GrayscaleEffect>();
    grey.SetEnabled(false);

    // The level as a bar with its text.
    engine::GameObject& barObject = engine::CreateUIObject("LevelProgressBar", &root);
    UI::Place(barObject, {0.5f, 1}, {0, -300}, {300, 40});
    engine::ProgressBarParts parts = engine::UIBuilders::ProgressBar(barObject, {300, 40}, 1);
    // The fill begins with width 0, 4 in from the left, and is 8 lower than the bar. Leaving 4
    // free on the right too gives a full width of 300 - 4 - 4 = 292, which is the value of
    // fillerFullWidth; a new bar width must change both.
    parts.fill->rectTransform().Set({0, 0}, {0, 1}, {0, 0.5f}, {4, 0}, {0, -8});
    auto& bar = barObject.AddComponent<ProgressPanelCtrl>();
    bar.Filler = parts.fill;
    bar.fillerFullWidth = 292;
    // The bar may come without a label; the panel's Text then stays unset.
    if (parts.label) {
        bar.Text = parts.label;
        parts.label->SetFontSize(fonts.small);
    }

    engine::GameObject& details = engine::CreateUIObject("RewardsDetails", &root);
    UI::Place(details, {0.5f, 1}, {0, -390}, {340, 90});
    engine::GameObject& rewards = UI::Row(details, "RewardsPanel", {0.5f, 0.5f}, {0, 0}, {340, 90}, 6);
    // The scale also shrinks the row itself: 340 by 90 covers 238 by 63 on the card.
    engine::RectTransform::Ensure(rewards).SetLocalScale({0.7f, 0.7f, 1});

    engine::GameObject& lock = engine::CreateUIObject("LockPanel", &root);
    UI::Place(lock, {0.5f, 1}, {0, -400}, {330, 110});
    auto& lockBg = lock.AddComponent<engine::UIImage>();
    lockBg.SetSprite(engine::Theme::panelSprite());
    lockBg.SetType(engine::UIImage::Type::Sliced);
    lockBg.SetColor({0.22f, 0.22f, 0.26f, 0.9f});
    UI::Label(lock, "LockedText", "LOCKED", {0.5f, 0.5f}, {0, 22}, {320, 44}, fonts.body, c.textOnDark,
              engine::TextAnchor::MiddleCenter, true);
    engine::Text& need = UI::Label(lock, "NeedPlayerRankInfoText", "", {0.5f, 0.5f}, {0, -24}, {320, 40},
                                   fonts.small, {1, 0.85f, 0.45f, 1});
    lock.SetActive(false);

    engine::GameObject& completed = engine::CreateUIObject("CompletedPanel", &root);
    UI::Place(completed, {0.5f, 1}, {0, -400}, {330, 110});
    UI::Label(completed, "CompletedText", "COMPLETED", {0.5f, 0.5f}, {0, 0}, {320, 60}, fonts.body, c.success,
              engine::TextAnchor::MiddleCenter, true);
    completed.SetActive(false);

    item.Thumb = &thumb;
    item.NameText = &name;
    item.LevelProgressBar = &bar;
    item.RewardsDetails = &details;
    item.RewardsPanel = &rewards;
    item.LockPanel = &lock;
    item.CompletedPanel = &completed;
    item.NeedPlayerRankInfoText = &need;
    item.GrayscaleEffect = &grey;

    if (fight) {
        engine::ButtonParts button = UI::Button(root, "FightButton", "FIGHT", {0.5f, 0}, {-30, 56}, {240, 84},
                                                engine::ButtonStyle::Success);
        engine::GameObject* costObject = engine::Instantiate(ResourceItemCtrl::kTemplate, &root, true);
        // Without the cost tile the fight button still works; FightButtonResourceItem stays empty
        // and LoadMissionDetails skips it.
        if (costObject != nullptr) {
            UI::Place(*costObject, {0.5f, 0}, {130, 56},
                      engine::RectTransform::Ensure(*costObject).sizeDelta())
                .SetLocalScale({0.6f, 0.6f, 1});
            item.FightButtonResourceItem = costObject->GetComponent<ResourceItemCtrl>();
        }
        UI::OnTap(button, UI::Call(item, &BossItemCtrl::OnClickFightButton));
    } else {
        // The whole card is the tap target.
        auto& tap = root.AddComponent<engine::Button>();
        // The card's background serves as the button's graphic, so no separate one is needed.
        tap.SetTargetGraphic(&bg);
        const engine::Ref<BossItemCtrl> self(&item);
        tap.onClick().AddPersistentListener([self] {
            // The Ref is checked at the tap, so a listener that outlives the card does nothing.
            if (BossItemCtrl* b = self.get()) b->OnClickThis();
        });
    }
}

}  // namespace

void BossItemCtrl::RegisterTemplates() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) { BuildCard(root, false); });
    engine::Templates::Register(kFightTemplate, [](engine::GameObject& root) { BuildCard(root, true); });
}
