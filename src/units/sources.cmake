# Battlefield items, their helpers and their renderers.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AttackBuildingInstantiatorCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AttackBuildingMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MachineGunCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleItemCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleItemCtrlTemplates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemArmatureTemplates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectileCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectileCtrlTemplates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemAttackHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemAttackHelperSpecials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemBaseCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemPixelSpriteCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemPrefabCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemRenderHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemSpecialHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemUICtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemWalkHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneItemWaveGraphHelperCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShotTracerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteChangerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteSheetAnimationComponentCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisiblityDetectorCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponPrefabCtrls.cpp
)
