# The battle orchestrator, its pools, and the battle objects it drives.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AIController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackdropCost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BirdItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DynamicsHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DynamicsItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameObjectPooler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaneArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanFollowerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolMember.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RainItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleWidthCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneControllerDeploy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneControllerEconomy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneControllerKills.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneControllerLane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneControllerPools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemPooler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageItemBaseCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageItemBaseCtrlTemplates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageItemBgPrefabCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrenchItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveGraphPlayerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaypointsHelperCtrl.cpp
)
