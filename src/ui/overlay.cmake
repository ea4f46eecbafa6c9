# The battle overlay: its window, the unit and trench buttons, the lane markers' arithmetic and its calls into the
# orchestrator's deploying.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/overlay/BoosterPackItemButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/BoosterTilePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/DialogueBubbleCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/GameOverlayWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/ItemButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/MoneyBonusTapPoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/OverlayDeploy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/OverlayPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/TrenchActionButtonCtrl.cpp
)
