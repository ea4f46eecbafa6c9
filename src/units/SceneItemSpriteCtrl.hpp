#pragma once
// The sprite-group renderer of a battlefield item, taken from the orchestrator's pools by its template's
// name.
//
// So far only its kind: the pools rely on nothing but the object's name (its template's) and its active
// flag. What it draws or does joins it with the battlefield items' own work.

#include "engine/core/Component.hpp"

class SceneItemSpriteCtrl : public engine::Component {};
