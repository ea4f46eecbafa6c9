# The interface's base behaviour, the window host and its front, and the loading bar.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClosableWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressPanelCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowController.cpp
)
