# The sound mixer and the performance-tuner hooks.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SoundController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePerformanceTunerController.cpp
)
