# The player's progress store, its operations, and the stand-ins for the windows and controllers it
# calls until those are built.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocalStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreCampaign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreProgressView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreTroops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreUserData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stubs/GameOverlayWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stubs/GameServicesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stubs/MainMenuWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stubs/MissionsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stubs/RemoveAdsWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stubs/SceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stubs/UIController.cpp
)
