#pragma once
// The options records of the windows, one per window that is opened with fields of its own. The
// openers of UIController fill them; each window takes the record as its own type in SetOptions.
// Every field starts at the value given here. Records with no own fields exist so that a window can
// tell its own opening from another's.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/DataTypes.hpp"
#include "data/IntMap.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
}

// The two faces of the troops window (its class calls this Type): the troops, or the truck.
enum class TroopsWindowType : int { TROOPS = 0, TRUCK = 1 };

// The panels of the first-mission tutorial's window (its class calls this Tutorial).
enum class TutorialSingleMissionWindowTutorial : int {
    WELCOME_MESSAGE = 0,
    GREAT_JOB_MESSAGE = 1,
    SWIPE = 2,
    GRENADE_MESSAGE = 3,
    GRENADE_DRAG = 4,
    COURAGE_POINTS_MESSAGE = 5,
    RAGE_POINTS_MESSAGE = 6,
};

struct ResultWindowOptions : ClosableWindowOptions {
    bool victory = false;
};
struct ResultWindowMultiplayerOptions : ClosableWindowOptions {
    bool victory = false;
};
struct BoosterPackPurchaseWindowOptions : ClosableWindowOptions {
    int itemId = 0;
    std::function<void()> OnSuccess;
};
struct MissionsWindowOptions : ClosableWindowOptions {
    bool isLocationsMode = false;
};
struct CampaignLobbyWindowOptions : ClosableWindowOptions {
    int mission = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};
struct ChallengesWindowOptions : ClosableWindowOptions {};
struct TroopsWindowOptions : ClosableWindowOptions {
    std::string fromWindow;
    TroopsWindowType type = TroopsWindowType::TROOPS;
    bool isMiniWindow = false;
    int selectedItemId = -1;  // -1: none
};
struct DeckWindowOptions : ClosableWindowOptions {
    int mission = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};
struct DailyRewardsWindowOptions : ClosableWindowOptions {};
struct ShopWindowOptions : ClosableWindowOptions {
    int focusItemId = -1;  // -1: none
    std::string fromWindow;
    // When present, only these shop sets are shown.
    std::optional<std::vector<int>> includedShopSets;
};
struct TutorialWindowOptions : ClosableWindowOptions {
    std::string caption;
    std::string description;
    std::string imageName;
    engine::Ref<engine::GameObject> arrowTarget;
    float arrowAngle = 0;
};
struct TutorialSingleMissionWindowOptions : ClosableWindowOptions {
    TutorialSingleMissionWindowTutorial tutorial = TutorialSingleMissionWindowTutorial::WELCOME_MESSAGE;
};
struct TutorialMessageWindowOptions : ClosableWindowOptions {
    std::string message;
};
struct MessageWindowOptions : ClosableWindowOptions {
    std::string message;
    float time = 0;  // seconds on screen
};
struct AlertWindowOptions : ClosableWindowOptions {
    std::string alerttitle;
    std::string message;
    std::string button1String;
    std::string button2String;
    std::function<void()> button1Callback;
    std::function<void()> button2Callback;
    bool enableCloseButton = false;
};
struct SettingsWindowOptions : ClosableWindowOptions {};
// Also the profile window's record.
struct FeedbackWindowOptions : ClosableWindowOptions {};
struct MissionLoadingWindowOptions : ClosableWindowOptions {
    // The absolute mission number, or the boss id of a boss mission.
    int mission = 0;
    // LOCATION_1 for a boss mission.
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};
struct CollectRewardsWindowOptions : ClosableWindowOptions {
    Data::IntMap earnedRewards;
    Data::IntMap earnedGifts;
    bool showNewRankWindow = false;
};
struct NewLevelWindowOptions : ClosableWindowOptions {
    int level = 0;
};
struct RateAppWindowOptions : ClosableWindowOptions {};
struct ShareAppWindowOptions : ClosableWindowOptions {};
struct FuelRewardAdWindowOptions : ClosableWindowOptions {
    int mission = 0;
};
struct AdWindowOptions : ClosableWindowOptions {
    std::function<void()> callback;
};
struct OverlayMessageWindowOptions : ClosableWindowOptions {
    std::string message;
};
struct PurchaseItemWindowOptions : ClosableWindowOptions {
    int shopItemId = 0;
};
struct CrateOpenWindowOptions : ClosableWindowOptions {
    int crateId = 0;
    int count = 0;
};
struct DealPopupWindowOptions : ClosableWindowOptions {
    int dealId = 0;
};
// The consent's title is the base record's title.
struct PlayAdsConsentWindowOptions : ClosableWindowOptions {
    std::string description;
    std::function<void()> callback;
};
struct OtherGamesWindowOptions : ClosableWindowOptions {
    int id = 0;
};
struct SpinWheelWindowOptions : ClosableWindowOptions {
    Data::SpinWheelIDs spinWheelId = Data::SpinWheelIDs::LUCKY_SPIN;
};
struct QuestWindowOptions : ClosableWindowOptions {
    Data::QuestType selectedQuestType = Data::QuestType::DAILY;
};
// The item's title is the base record's title.
struct ItemUnlockedWindowOptions : ClosableWindowOptions {
    std::string description;
    std::string name;
    std::string thumb;
};
