# The game's shared widgets (src/ui/widgets): countdowns and their formats, the standard button, the keyed list, the resource panels.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/widgets/CountDownTimerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/DataListComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/DefaultButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ResourcePanelCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/WidgetFormats.cpp
)
