# The game's backend client, the remote-configuration component, the saved-game synchronisation
# facades, the analytics front, the advertising fronts, the feedback reporter, the notifications, the
# review request and the world clock.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/APIController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudServicesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameServicesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InAppReviewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalNotificationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayServicesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Slackbot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldClock.cpp
)
