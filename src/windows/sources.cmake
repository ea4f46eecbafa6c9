# The meta-game windows.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionLoadingWindowCtrl.cpp
)
