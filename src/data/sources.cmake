# The game-data records and their readers.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BattleRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalendarRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CostData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionItemData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopRecords.cpp
)
