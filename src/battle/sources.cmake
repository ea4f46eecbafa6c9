# The battle orchestrator and its pools.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameObjectPooler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolMember.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemPooler.cpp
)
