# The versus mode: the match controller and its envelope, the simulated opponent, the stage's room
# actions, the local host, client and discovery over the engine's transport.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocalClientObjectCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalRoleObjectCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalServerObjectCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MC_LocalHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MC_NPCHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiplayerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiplayerEventHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerDiscovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageMultiplayerHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersusTransport.cpp
)
