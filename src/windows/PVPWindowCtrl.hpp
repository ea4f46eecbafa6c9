#pragma once
// A small window over another one, reached from the main menu's player-versus-player control: opening it
// records for good that it was seen ("pvp_button_clicked" = 1); its close button closes it and refreshes
// the main menu.

#include <memory>

#include "ui/ClosableWindowCtrl.hpp"

class PVPWindowCtrl : public ClosableWindowCtrl {
public:
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickCloseButton();

    static void RegisterTemplate();
};
