/*
 * Draws one card per id of a market list in a horizontal scroll view, and can lay a dimmed panel
 * with a single enlarged boss card over it. SetOptions drives each opening: the base class takes
 * the options first, Refresh then redraws the cards and the price, and the panel is hidden last.
 * ShowLobbyContainer and HideLobbyContainer switch that panel without touching the list.
 * RegisterTemplate builds the object tree and then hands its parts to the window component; a
 * list, boss card or price that is absent is skipped by the method that would fill it.
 */
#include "windows/ChallengesWindowCtrl.hpp"

#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/BossItemCtrl.hpp"
#include "windows/MissionsWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<ChallengesWindowCtrl> ChallengesWindowCtrl::instance;

namespace {

using UI = SettingsGroupUi;
constexpr int kBossList = 223;

}  // namespace

void ChallengesWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

// Clears the shared reference only while it still points here, so a window destroyed late does not
// wipe out a newer one that has registered itself in Awake.
void ChallengesWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void ChallengesWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    Refresh();
    HideLobbyContainer();
}

// Ignores its argument and, unlike SetOptions, neither calls the base class nor hides the boss
// panel.
void ChallengesWindowCtrl::_SetOptions(const std::shared_ptr<CampaignLobbyWindowOptions>&) {
    Refresh();
}

void ChallengesWindowCtrl::Refresh() {
    RenderBosses();
    if (ResourceItemCtrl* cost = MissionCostResourceItem.get()) {
        const Items* items = Items::instance;
        // The price is read again on each Refresh; without an Items instance the widget shows an
        // amount of 0 instead of keeping an old number.
        cost->SetData({static_cast<int>(Data::ResourceItemIDs::FUEL), items ? items->missionCost : 0});
    }
}

void ChallengesWindowCtrl::RenderBosses() {
    DataListComponentCtrl* list = BossesDataList.get();
    const Items* items = Items::instance;
    const auto bosses = items ? items->GetMarketItem(kBossList) : nullptr;
    // This check comes before Clear, so when the market list cannot be found the cards already
    // drawn stay as they are.
    if (list == nullptr || !bosses) return;
    list->Clear();
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = BossItem;
    // Cards follow the order of the market list, and each record carries nothing but the id, from
    // which the card has to find the rest. An empty list still reaches SetData, with no records.
    for (int id : bosses->GetItems()) {
        auto record = std::make_shared<UIBehaviourOptions>();
        record->id = id;
        options->list.push_back(record);
    }
    list->SetData(options);
}

// Fills the card before the panel becomes visible, so the boss of an earlier tap does not show
// first. The id is not checked against the list, and the panel opens even when there is no card to
// fill.
void ChallengesWindowCtrl::ShowLobbyContainer(int bossId) {
    if (BossItemCtrl* item = LobbyContainerBossItem.get()) {
        auto record = std::make_shared<UIBehaviourOptions>();
        record->id = bossId;
        item->SetData(record);
    }
    WindowParts::SetShown(LobbyContainer, true);
}

void ChallengesWindowCtrl::HideLobbyContainer() {
    WindowParts::SetShown(LobbyContainer, false);
}

void ChallengesWindowCtrl::OnClickBackButton() {
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}

void ChallengesWindowCtrl::OnClickHomeButton() {
    Close();
    // The missions window goes before the shared home handling runs. IsActive is the only check
    // made on the pointer, so it has to answer false for null.
    if (MissionsWindowCtrl* missions = MissionsWindowCtrl::instance.get();
        ClosableWindowCtrl::IsActive(missions))
        missions->Close();
    ClosableWindowCtrl::OnClickHomeButton();
}

// ---- Template ----

void ChallengesWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::ChallengesWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& fonts = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "CHALLENGES", {1760, 900});
        // Below the shared bar.
        frame.panel->SetAnchoredPosition({0, -40});
        engine::GameObject& content = frame.content->gameObject();

        UI::Label(content, "Hint", "Beat the bosses, level by level. Each fight costs", {0.5f, 1}, {-60, -30},
                  {1100, 50}, fonts.body, c.textMuted, engine::TextAnchor::MiddleRight);
        engine::GameObject* costObject = engine::Instantiate(ResourceItemCtrl::kTemplate, &content, true);
        ResourceItemCtrl* cost = nullptr;
        // Instantiate can return null; cost then stays null too, and Refresh leaves the price out
        // while the rest of the window works.
        if (costObject != nullptr) {
            UI::Place(*costObject, {0.5f, 1}, {560, -30},
                      engine::RectTransform::Ensure(*costObject).sizeDelta())
                .SetLocalScale({0.6f, 0.6f, 1});
            cost = costObject->GetComponent<ResourceItemCtrl>();
        }

        // The bosses side by side in a horizontal scroll view.
        engine::GameObject& view = engine::CreateUIObject("ScrollView", &content);
        engine::RectTransform::Ensure(view).StretchToParent({0, 0}, {0, 70});
        view.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.06f});
        view.AddComponent<engine::RectMask>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        // Movement is sideways only, and the clamped mode stops the list at its ends instead of
        // letting it spring past them.
        scroll.vertical = false;
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        engine::GameObject& listObject = engine::CreateUIObject("BossesDataList", &view);
        engine::RectTransform& listRect = engine::RectTransform::Ensure(listObject);
        // Anchor and pivot sit at the middle of the left edge, so the row grows to the right and
        // its first card stays in place. The width of 1600 is just a starting value that the size
        // fitter replaces; the height of 560 stays, since only the horizontal fit is set.
        listRect.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1600, 560});
        auto& row = listObject.AddComponent<engine::HorizontalLayoutGroup>();
        // Gaps and both ends are 28 units wide. Three cards of 400 units, for example, give a row
        // of 1200 + 2 * 28 + 2 * 28 = 1312 units.
        row.spacing = 28;
        row.padding.left = 28;
        row.padding.right = 28;
        row.childAlignment = engine::TextAnchor::MiddleLeft;
        listObject.AddComponent<engine::ContentSizeFitter>().horizontalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        scroll.SetContent(&listRect);
        // The view is its own viewport and also carries the RectMask, so cards scrolled beyond its
        // edges are cut off there.
        scroll.SetViewport(&engine::RectTransform::Ensure(view));
        auto& list = listObject.AddComponent<DataListComponentCtrl>();

        // The boss panel: one boss with its fight button, over the list.
        engine::GameObject& lobby = engine::CreateUIObject("LobbyContainer", &content);
        engine::RectTransform::Ensure(lobby).StretchToParent({-28, -28}, {-28, -28});
        auto& dim = lobby.AddComponent<engine::UIImage>();
        dim.SetColor({0, 0, 0, 0.6f});
        engine::GameObject* card = engine::Instantiate(BossItemCtrl::kFightTemplate, &lobby, true);
        BossItemCtrl* lobbyItem = nullptr;
        if (card != nullptr) {
            UI::Place(*card, {0.5f, 0.5f}, {0, 0}, engine::RectTransform::Ensure(*card).sizeDelta())
                .SetLocalScale({1.1f, 1.1f, 1});
            lobbyItem = card->GetComponent<BossItemCtrl>();
        }
        engine::ButtonParts close = UI::Button(lobby, "CloseLobbyButton", "BACK", {0.5f, 0}, {-560, 80},
                                               {220, 84}, engine::ButtonStyle::Secondary);

        auto& window = root.AddComponent<ChallengesWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.BossesDataList = &list;
        window.LobbyContainer = &lobby;
        window.LobbyContainerBossItem = lobbyItem;
        window.MissionCostResourceItem = cost;
        // BACK hides only the boss panel and returns to the list, while the frame's close button
        // ends the whole window.
        UI::OnTap(close, UI::Call(window, &ChallengesWindowCtrl::HideLobbyContainer));
        // The cast makes the object's type match the base class member pointer. Close is virtual,
        // so the call still lands in this class's override.
        WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                          &ClosableWindowCtrl::Close);
        lobby.SetActive(false);
    });
}
