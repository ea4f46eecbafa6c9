# The shared helpers that read the player's progress, and the named wall-clock marks.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MarkedTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilsProgress.cpp
)
