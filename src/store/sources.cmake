# The player's progress store, its operations, the named wall-clock marks and the helpers that read
# the catalogue and the progress.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocalStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreCampaign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreProgressView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreTroops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreUserData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarkedTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilsProgress.cpp
)
