# The versus windows: the versus window, the player-versus-player window, the local-network lobby and
# the player plates.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JoinedUserComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalGameWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiplayerWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiplayerWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PVPWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserComponentCtrl.cpp
)
