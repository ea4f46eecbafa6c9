# The meta-game windows.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuLocationItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuMissionItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuWindowTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionDetailsPanelCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionLoadingWindowCtrl.cpp
  # The missions window, its rows, missions, locations and bosses; the challenges window; the lobby.
  ${CMAKE_CURRENT_LIST_DIR}/MissionsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionsWindowTemplates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BossItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChallengesWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CampaignLobbyWindowCtrl.cpp
  # The settings group: settings, profile, feedback, language, rate, share, social, other games.
  ${CMAKE_CURRENT_LIST_DIR}/SettingsGroupUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageItemButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageSelectionWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvatarItemButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FeedbackWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RateAppWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareAppWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocialMediaWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OtherGamesWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OtherGamesWindowItemCtrl.cpp
)
# The shop, its offers and purchases, the reward-by-ads and remove-ads windows, the spin wheel.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RemoveAdsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardByAdsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopPurchase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterPackPurchaseWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopTemplates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinWheelWindowCtrl.cpp
)
# The dialog, pause, result and collect-rewards windows.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlertWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectRewardsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanyLogoWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemUnlockedWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionCaption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlayMessageWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAdsConsentWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultWindowAnimatorReceiverCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardAdRequest.cpp
)
# The crate, daily-rewards, rank-up, deal, fuel-by-advertisement and quest windows.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CrateOpenWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyRewardsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DealPopupWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FuelRewardAdWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewRankWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestWindowCtrl.cpp
)
# The troops, truck and deck windows, the stats panel and its list items.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoosterContentsCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigurationItemComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeckContentItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeckContentsCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeckUnitItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeckWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlotItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TroopsWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TroopsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TroopsWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TruckWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitItemButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitPreviewItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitsStatsComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitsStatsComponentTemplate.cpp
)
