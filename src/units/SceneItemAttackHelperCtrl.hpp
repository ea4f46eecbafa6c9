#pragma once
// The attack helper of a battlefield item (its AttackHelper): targets, attack cycles and damage.
//
// So far only what the item and its walk rely on: the item it serves (SetParent), the start of each life
// (Init) and whether it is reloading (`onReload`: the walk does not start while it is). The fighting rules
// join it with the battlefield items' fighting work, which fills these in without changing their callers.
//
// Main thread only.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class SceneItemBaseCtrl;

class SceneItemAttackHelperCtrl : public engine::Component {
public:
    engine::Ref<SceneItemBaseCtrl> _parent;
    bool onReload = false;

    void SetParent(SceneItemBaseCtrl* parent) { _parent = parent; }
    // A new life: not reloading.
    virtual void Init() { onReload = false; }
};
