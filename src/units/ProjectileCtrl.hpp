#pragma once
// A projectile, made by the orchestrator's projectile pools (factories: a projectile destroys its own
// object).
//
// So far only its kind: the pools rely on nothing but the object's name (its template's) and its active
// flag. What it draws or does joins it with the battlefield items' own work.

#include "engine/core/Component.hpp"

class ProjectileCtrl : public engine::Component {};
