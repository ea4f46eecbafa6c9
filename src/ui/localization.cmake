# The translation table and the labels that show it.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationLabel.cpp
)
