#pragma once
// A progress notice with no button of its own ("Synchronizing.."): the operation that opened it closes
// it through `instance`, which each opening sets (and which is cleared when that window goes).

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class Text;
}

class OverlayMessageWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<OverlayMessageWindowCtrl> instance;

    engine::Ref<engine::Text> MessageText;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<OverlayMessageWindowOptions>& options);
    // No window of its own to leave by: Escape does nothing.
    void OnEscape() override {}

    static void RegisterTemplate();
};
