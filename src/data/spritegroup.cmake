# The sprite-group texture data (TextureData.json) and the cutting of a sprite set's sheet.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SpriteGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteSetPack.cpp
)
