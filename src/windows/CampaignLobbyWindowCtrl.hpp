#pragma once
// The campaign lobby: the last window before a campaign mission (UIController::ShowCampaignLobbyWindow,
// over another window, with the shared back and home buttons; a new lobby every opening, destroyed when
// it closes). It shows the mission's number within its location, what a win pays (coins and experience
// plain, other rewards glowing, and the gifts while the mission is not won yet), the deck as a strip of
// cards with its free and locked slots, and the fuel the mission costs. Its play button starts the
// mission; the edit-team button opens the deck window; a second tab lists the bosses.
//
// `mission` and `locationType` are class-wide: copied from every opening, they outlive the lobby, so the
// troops and shop windows' back buttons can open it again for the same mission.
//
// Play: CampaignStartRule::Pay (reach, the collect-rewards and rank-up windows, the location's lock, the
// fuel); short of fuel, the fuel-by-advertisement offer opens for the mission and the lobby stays.
// Otherwise the fuel flies off the battle button, the lobby and an open main menu or missions window
// close and the mission loads (its location becomes the saved one).
//
// The edit-team button's badge ("!") shows while "new_unit_unlocked_flag_for_lobby_window" is set (the
// rank-up window sets it when units unlock); opening the deck window from here clears it.

#include <memory>
#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class DataListComponentCtrl;
class NotifyButtonCtrl;
class ResourceItemCtrl;
class TabComponentCtrl;

class CampaignLobbyWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<CampaignLobbyWindowCtrl> instance;
    static int mission;
    static Data::LocationType locationType;

    // A card of the deck strip: a deck unit, or an empty slot (free, or not owned yet).
    struct DeckCard {
        int id = 0;
        bool empty = false;
        bool operator==(const DeckCard&) const = default;
    };
    // The strip for the deck now: the deck's units but the gas mask (68), in the order of the unit list
    // (159; units it lacks after, in deck order); one empty card per free slot (open slots minus the
    // deck's size, the mask's slot included: ids -1000, -2000, ...); then one per slot of list 704 not
    // owned yet (ids -10000, -20000, ...). An empty deck gets unit 56 first; when it cannot, the strip
    // is empty. No strip without list 704.
    static std::vector<DeckCard> DeckStrip();

    const char* DeckContentItem = "DeckContentItem";  // DeckContentItemCtrl::kTemplate
    const char* BossItem = "BossItem";
    engine::Ref<engine::Text> MissionText;
    engine::Ref<engine::GameObject> RewardsPanel;
    engine::Ref<DataListComponentCtrl> TroopsDataList;
    engine::Ref<DataListComponentCtrl> BossesDataList;
    engine::Ref<NotifyButtonCtrl> NotifyButton;         // optional
    engine::Ref<TabComponentCtrl> TabComponent;         // optional
    engine::Ref<engine::GameObject> CampaignComponent;  // optional
    engine::Ref<engine::GameObject> BossComponent;      // optional
    engine::Ref<engine::GameObject> BattleButton;
    engine::Ref<ResourceItemCtrl> MissionCostResourceItem;  // optional

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<CampaignLobbyWindowOptions>& options);
    void Close() override { ClosableWindowCtrl::Close(); }
    void OnClickHomeButton() override;
    void OnClickBackButton() override;

    void Refresh();
    void LoadMissionDetails();
    void RenderDeck();
    void RenderBosses();
    void OnSelectTab();
    void OnClickPlayButton();
    void OnClickEditTeamButton();

    static void RegisterTemplate();
};
