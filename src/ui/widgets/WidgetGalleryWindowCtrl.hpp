#pragma once
// A development window that shows the shared widgets side by side, each in a typical state: a
// countdown, a progress bar, a keyed list, tabs, the two-state look, a button with its badge, resource,
// booster and reward tiles and a tooltip. The window gallery opens it with the game's windows; players
// never see it.

#include <string>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class NotifyButtonCtrl;

class WidgetGalleryWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr const char* kTemplate = "WidgetGalleryWindow";

    engine::Ref<NotifyButtonCtrl> notifyButton;

    void Start() override;

    // Registers the window's template and its list row's ("WidgetGalleryRow").
    static void RegisterTemplate();
};
