# Localization, the texture loader, the tree helpers and the helpers that touch scene objects and the
# platform. The texture loader names its disk copies by SHA-256 (OpenSSL's libcrypto).
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Extensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilsUi.cpp
)
list(APPEND GAME_LINK_LIBRARIES OpenSSL::Crypto)
