# The interface's base behaviour, the window host and its front, the loading bar and the main-menu
# stand-in.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClosableWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuStandInCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressPanelCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIControllerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowController.cpp
)
