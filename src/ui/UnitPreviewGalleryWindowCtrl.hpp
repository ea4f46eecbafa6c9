#pragma once
// A development window that shows live unit previews side by side: units idling, running, attacking (with
// their effects) and, for the pixel previews, locked (grey). The window gallery opens it with the game's
// windows; players never see it.

#include "ui/ClosableWindowCtrl.hpp"

class UnitPreviewGalleryWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr const char* kTemplate = "UnitPreviewGalleryWindow";
    static void RegisterTemplate();
};
