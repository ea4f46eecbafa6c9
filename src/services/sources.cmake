# The game's backend client (the least the catalogue needs; the services area completes it), the
# remote-configuration component, the saved-game synchronisation facades and the analytics front.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/APIController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudServicesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameServicesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayServicesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigController.cpp
)
