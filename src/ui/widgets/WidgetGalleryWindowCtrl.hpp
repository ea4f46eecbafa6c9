#pragma once
// A development window that shows the shared widgets side by side, each in a typical state: a
// countdown, a progress bar, a keyed list, tabs, the two-state look, a button with its badge, resource,
// booster and reward tiles, a tooltip, a popup bubble and the tutorial arrow. The window gallery opens
// it with the game's windows; players never see it.

#include <string>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class NotifyButtonCtrl;
class PopupComponentCtrl;

class WidgetGalleryWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr const char* kTemplate = "WidgetGalleryWindow";
    // The popup bubble's list row: a resource tile.
    static constexpr const char* kTileRowTemplate = "WidgetGalleryTileRow";

    engine::Ref<NotifyButtonCtrl> notifyButton;
    engine::Ref<PopupComponentCtrl> popup;

    void Start() override;

    // Registers the window's template and its list rows' ("WidgetGalleryRow", kTileRowTemplate).
    static void RegisterTemplate();
};
