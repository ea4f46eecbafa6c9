# The catalogue built from the game-data configuration, its progress seam and the configuration checker.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsLookups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsRemoteConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigChecker.cpp
)
