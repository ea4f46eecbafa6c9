#pragma once
// The shared helpers as the game's upper areas reach them: one name, Utils, over the three helper
// families of the layers below, so a caller writes Utils::GetInt, Utils::IsItemLocked or
// Utils::ChangeText alike.
//
// - UtilsBase (common): the JSON path getters and the text parsing helpers;
// - UtilsProgress (store): the helpers that read the catalogue and the player's progress;
// - UtilsUi (ui): the helpers that touch scene objects, labels, textures and the platform.
//
// The lower layers (common, data, store) cannot include this header; they use the family they need.

#include "common/UtilsBase.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/UtilsUi.hpp"

class Utils : public UtilsBase, public UtilsProgress, public UtilsUi {};
