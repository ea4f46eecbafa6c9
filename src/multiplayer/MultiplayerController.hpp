#pragma once
// The versus-match controller: `instance` while it exists, and the kind of match running (`mode`).
//
// So far only what the battle reads of it: the match's mode, which decides how hits count in a versus
// match. The match's own work (rooms, messages, synchronisation) fills it in without changing its callers.

#include "common/DataTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class MultiplayerController : public engine::Component {
public:
    static inline engine::Ref<MultiplayerController> instance;

    Data::MultiplayerMode mode = Data::MultiplayerMode::NONE;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // The mode of the running match; NONE while no controller exists.
    static Data::MultiplayerMode CurrentMode() {
        const MultiplayerController* controller = instance.get();
        return controller ? controller->mode : Data::MultiplayerMode::NONE;
    }
};
