# Start-up: the entry component, the scenes and the host's entry points.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenes.cpp
)
