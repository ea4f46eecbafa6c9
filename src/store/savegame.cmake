# The saved-game document.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SaveGame.cpp
)
