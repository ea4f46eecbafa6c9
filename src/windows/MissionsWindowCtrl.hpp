#pragma once
// The missions window (singleton "missions_window"; UIController::ShowMissionsWindow for the campaign,
// ShowLocationsWindow for the list of locations). Its campaign page lists the missions as rows of ten
// (one row per set: set s holds missions 10s + 1 to 10s + 10), selects the next mission of the saved
// location, shows the selected mission's rewards and fuel cost and starts it, at once or through the
// campaign lobby. Locations mode lists the four campaign locations; a locked one's page offers to unlock
// it for its cost. The type tabs add a page of the bosses and a challenges page that only says "COMING
// SOON". Development builds add a finish button that wins missions without playing them.
//
// Wins and reachability are CampaignStartRule's: the wins of a mission item are those of its location,
// and a mission is reachable when mission <= wins + 1 or it is its location's first mission.
//
// Rows of LOCATION_1's page (445): sets 0-6, then COLDWAR's sets 7-9 behind their separator when location
// 448 is open (else one teaser row offering the shop pack 351), then INTENSE_WAR's sets 10-14 behind
// theirs when 449 is open (else the teaser offering pack 404). 446, 450 and 627 show sets 15-19, 20-24
// and 25-31. The list keeps rows by id (DataListComponentCtrl), so the page puts them in order itself.
//
// Playing (OnClickPlayButtonNew): with more than 4 wins in the selected mission's location, the campaign
// lobby opens for it; otherwise OnClickPlayButton starts it here: CampaignStartRule::Pay (reach, the
// collect-rewards and rank-up windows, the location's lock, the fuel), then the window closes and the
// mission loads.
//
// selectedMissionType and selectedItem survive between openings; every draw of the campaign page
// selects the next mission of the saved location again (its last mission once it is complete).

#include <memory>
#include <string>
#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIBehaviour.hpp"
#include "ui/WindowOptions.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class ScrollRect;
class Sprite;
class Text;
class UIImage;
class Button;
}  // namespace engine
class DataListComponentCtrl;
class ResourceItemCtrl;

struct CampaignSetItemOptions : UIBehaviourOptions {
    // id: the set number, or 345 / 402 for the teaser rows of the two locked packs.
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};

struct CampaignItemOptions : UIBehaviourOptions {
    // id: the mission number (across the campaign).
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};

// One mission of a row: its number on a badge, lines to its neighbours, an arrow over it when selected.
class CampaignItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "CampaignItem";
    // The badge's colour when selected (and reachable).
    static constexpr engine::Color kSelectedColor{1, 0.61f, 0, 1};

    engine::Ref<engine::GameObject> IndicatorArrow;
    engine::Ref<engine::UIImage> TopPanelImage;
    engine::Ref<engine::UIImage> VerticalLineImage;
    engine::Ref<engine::GameObject> HorizontalLineRight;
    engine::Ref<engine::GameObject> HorizontalLineLeft;
    engine::Ref<engine::Text> MissionText;
    int mission = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void _SetData(const CampaignItemOptions& options);
    // Badge, line and number in full (true) or half brightness.
    void SetActive(bool isTrue);
    // Scale 1.5 while selected, the selection colour on a reachable mission; the arrow.
    void SetSelected(bool isTrue);
    // Brightness by reachability, selection, and the selection of the saved location's next mission.
    void Refresh();
    void OnClickThis();
    // The location's wins.
    int Wins() const;

    static void RegisterTemplate();
};

// One row: a set of ten missions over its picture, or a teaser with the shop pack of a locked location.
class CampaignSetItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "CampaignSetItem";
    static constexpr int kColdWarTeaser = 345;
    static constexpr int kIntenseWarTeaser = 402;

    std::string CampaignItem = CampaignItemCtrl::kTemplate;
    std::string ColdwarPackItem = "ShopItemWide";
    std::string IntenseWWPackItem = "ShopItemWide";
    engine::Ref<engine::HorizontalLayoutGroup> HorizontalLayout;
    engine::Ref<DataListComponentCtrl> DataList;
    engine::Ref<engine::UIImage> BG;
    // The pictures of the sets, by set number; a set past the end shows no picture.
    std::vector<std::shared_ptr<engine::Sprite>> bgThumbnails;
    int id = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void _SetData(const CampaignSetItemOptions& options);
    // Refresh of every shown mission item of the row.
    void Refresh();

    static void RegisterTemplate();
};

// One location of locations mode: its name (the record's name without its first 9 characters, "Location
// "), its picture, a marker while it is open.
class LocationItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "LocationItem";

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::GameObject> NamePanelButtonBG;
    int itemId = 0;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void OnClickThis();

    static void RegisterTemplate();
};

// The type tabs: tab i is mission type i (CAMPAIGN, BOSSES, CHALLENGES).
class MissionTypeTabComponentCtrl : public TabComponentCtrl {
public:
    // The tab bar's own selection; then, on the missions window above it while that window is the open
    // one, SelectMissionType(i) and RenderPage(true). (The bar's first selection, when it is created,
    // reaches no window.)
    void SelectTab(int tabIndex) override;
};

class MissionsWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<MissionsWindowCtrl> instance;

    // The campaign locations of locations mode, in list order.
    static const std::vector<int>& LocationIds();
    // The rows of a location's campaign page, in order: (set or teaser id, location type of its items).
    struct SetRecord {
        int id = 0;
        Data::LocationType locationType = Data::LocationType::LOCATION_1;
    };
    static std::vector<SetRecord> CampaignSets(int locationId);

    std::string CampaignSetItem = CampaignSetItemCtrl::kTemplate;
    std::string BossItem = "BossItem";
    std::string LocationItem = LocationItemCtrl::kTemplate;
    engine::Ref<DataListComponentCtrl> DataList;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::GameObject> TopContainer;
    engine::Ref<MissionTypeTabComponentCtrl> TabComponent;
    engine::Ref<engine::GameObject> ComingSoonLabel;
    engine::Ref<engine::HorizontalLayoutGroup> DataListLayoutComponent;
    engine::Ref<engine::GameObject> ColdWarBeginsPanel;
    engine::Ref<engine::GameObject> IntenseWorldWarPanel;
    engine::Ref<engine::Text> MissionText;
    engine::Ref<engine::GameObject> BottomContainer;
    engine::Ref<engine::GameObject> RewardsPanel;
    engine::Ref<ResourceItemCtrl> PlayButtonResourceItem;
    engine::Ref<engine::GameObject> FinishButton;
    engine::Ref<engine::Button> PlayButton;     // optional
    engine::Ref<engine::Button> PlayButtonNew;  // optional
    engine::Ref<engine::GameObject> NoAdsButton;
    engine::Ref<engine::GameObject> UnlockOptionPanel;
    engine::Ref<engine::Text> UnlockText;
    engine::Ref<ResourceItemCtrl> UnlockCostResourceItem;

    Data::MissionType selectedMissionType = Data::MissionType::CAMPAIGN;
    engine::Ref<CampaignItemCtrl> selectedItem;
    bool onLocationsMode = false;
    // The pending focus routine (held by UIController's object, so it runs while this window closes).
    engine::RoutineHandle focusRoutine;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<MissionsWindowOptions>& options);
    void Close() override { ClosableWindowCtrl::Close(); }

    void RenderPage(bool allowLockedLocation);
    void RenderPage() { RenderPage(true); }
    // The remove-ads button: shown from 4 LOCATION_1 wins while pop-up ads are not removed.
    void Refresh();
    // The play buttons work only while neither the collect-rewards nor the rank-up window is open.
    void RefreshPlayButton();

    void OnClickMissionItem(CampaignItemCtrl* item);
    void OnClickLocationItem(int locationId);
    void LoadMissionDetails();
    // After 0.1 s: the list scrolled so that the item sits 384 units from the view's left edge (the
    // list's start for none).
    void FocusToItem(CampaignItemCtrl* item);
    void SelectMissionType(Data::MissionType missionType);

    void OnClickPlayButton();
    void OnClickPlayButtonNew();
    void OnClickFinishButton();
    void OnClickLocationsButton();
    void OnClickUnlockNowButton();
    void OnClickRemoveAdsButton();

    void RenderLocations();
    void RenderCampaign(int locationId);
    void RenderBosses();
    void RenderChallenges();

    // The list x that puts an item at `itemX` (both in the view's space, the list now at `listX`) 384
    // units from the view's origin.
    static float FocusX(float listX, float itemX) { return listX - itemX + 384; }

    static void RegisterTemplates();

private:
    void _FocusNow(engine::Ref<CampaignItemCtrl> item);
    static engine::Routine _FocusToItem(engine::Ref<MissionsWindowCtrl> window,
                                        engine::Ref<CampaignItemCtrl> item);
};
