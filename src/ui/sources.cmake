# The window framework (the interface's base behaviour, the window base and options, the window host
# and its front, the stand-in window and the battle overlay's, the message log line, the blocker, the window gallery), the
# loading bar, the tree helpers and the helpers that touch scene objects and the platform.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BlockerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BossHealthComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClosableWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Extensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageLogItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressPanelCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialSingleMissionController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialTooltipCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitPreviewGalleryWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilsUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowGallery.cpp
)
