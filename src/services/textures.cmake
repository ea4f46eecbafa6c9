# The texture loader. It names its disk copies by SHA-256 (OpenSSL's libcrypto).
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/IO.cpp
)
list(APPEND GAME_LINK_LIBRARIES OpenSSL::Crypto)
