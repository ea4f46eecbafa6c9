# The interface's base behaviour, the window host and its front, the loading bar, the tree helpers and
# the helpers that touch scene objects and the platform.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClosableWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Extensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressPanelCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilsUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowController.cpp
)
