# The player's progress store and its operations.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocalStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreCampaign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreProgressView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreTroops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStoreUserData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredValues.cpp
)
