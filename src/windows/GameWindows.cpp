/*
 * Gathers the template registration of many windows into one call. The fuel and item-unlocked
 * windows, for example, only hand over a builder function here; their objects are made when the
 * template is used.
 */
#include "windows/GameWindows.hpp"

#include "windows/AdWindowCtrl.hpp"
#include "windows/AlertWindowCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/CompanyLogoWindowCtrl.hpp"
#include "windows/CrateOpenWindowCtrl.hpp"
#include "windows/DailyRewardsWindowCtrl.hpp"
#include "windows/DealPopupWindowCtrl.hpp"
#include "windows/FuelRewardAdWindowCtrl.hpp"
#include "windows/ItemUnlockedWindowCtrl.hpp"
#include "windows/LoginWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/NewRankWindowCtrl.hpp"
#include "windows/OverlayMessageWindowCtrl.hpp"
#include "windows/PauseWindowCtrl.hpp"
#include "windows/PlayAdsConsentWindowCtrl.hpp"
#include "windows/QuestWindowCtrl.hpp"
#include "windows/ResultWindowCtrl.hpp"

// A new window of this group needs its own line here, or its name will not lead to its builder.
// Templates that a builder instantiates inside itself, such as the resource item in the fuel
// window, must be registered by the time that window is built, not before this call.
void GameWindows::RegisterTemplates() {
    MessageWindowCtrl::RegisterTemplate();
    OverlayMessageWindowCtrl::RegisterTemplate();
    AlertWindowCtrl::RegisterTemplate();
    PlayAdsConsentWindowCtrl::RegisterTemplate();
    AdWindowCtrl::RegisterTemplate();
    ItemUnlockedWindowCtrl::RegisterTemplate();
    LoginWindowCtrl::RegisterTemplate();
    CompanyLogoWindowCtrl::RegisterTemplate();
    CollectRewardsWindowCtrl::RegisterTemplate();
    CrateOpenWindowCtrl::RegisterTemplate();
    DailyRewardsWindowCtrl::RegisterTemplate();
    DealPopupWindowCtrl::RegisterTemplate();
    FuelRewardAdWindowCtrl::RegisterTemplate();
    NewRankWindowCtrl::RegisterTemplate();
    QuestWindowCtrl::RegisterTemplate();
    PauseWindowCtrl::RegisterTemplate();
    ResultWindowCtrl::RegisterTemplate();
}
