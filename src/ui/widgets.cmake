# The game's shared widgets (src/ui/widgets): countdowns and their formats, the standard button, the keyed list, the resource panels, tabs,
# the page snapper, the notification badge the two-state look and the
# flip-book on a raw image, the canvas screenshot, the resource, reward, gift and booster tiles, the
# tooltip and popup bubbles, the info toggle, the tutorial arrow, and
# the development window that shows them all.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/widgets/BoosterPackItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/CountDownTimerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/DataListComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/DefaultButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/InfoComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/NotifyButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ResourceItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ResourcePanelCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/RewardItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ScrollSnapperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/StateChangerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/TabComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ToolTipComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/TutorialArrowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/UICanvasScreenshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/UISpriteAnimationCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/WidgetFormats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/WidgetGalleryWindowCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/WidgetTemplates.cpp
)
