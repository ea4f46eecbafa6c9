# The developer tools: the log console, the wave-graph editor with its dragging and panning, the
# test-suite window.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DebugListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeItemUICtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinchZoomAndPan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestSuiteWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDraggable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveGraphEditorWindowCtrl.cpp
)
