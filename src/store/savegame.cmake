# The saved-game document and the synchronisation facades.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SaveGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveGameServices.cpp
)
