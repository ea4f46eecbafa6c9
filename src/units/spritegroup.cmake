# The sprite-group renderer of battlefield items.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemSpriteCtrl.cpp
)
