# The remote-configuration component and the service it holds.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigController.cpp
)
