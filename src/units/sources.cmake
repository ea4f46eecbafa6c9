# Battlefield items and their renderers.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ParticleItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemBaseCtrl.cpp
)
