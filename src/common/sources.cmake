# Shared helpers: the JSON tree, the path getters and text helpers, the build settings.
find_package(simdjson REQUIRED)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utils.cpp
)
list(APPEND GAME_LINK_LIBRARIES simdjson::simdjson)
