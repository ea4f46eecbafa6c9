# The game's backend client (the least the catalogue needs; the services area completes it).
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/APIController.cpp
)
