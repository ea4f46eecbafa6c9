# The floor of the game: the JSON tree, the path getters and text helpers, the shared types and
# configuration errors, the build settings and the platform services.
find_package(simdjson REQUIRED)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilsBase.cpp
)
list(APPEND GAME_LINK_LIBRARIES simdjson::simdjson)
