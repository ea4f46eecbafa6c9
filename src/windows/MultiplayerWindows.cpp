/*
 * Registers the versus templates in one call, the two player plates before the three windows, by
 * handing over to each controller's own RegisterTemplate.
 */
#include "windows/MultiplayerWindows.hpp"

#include "windows/JoinedUserComponentCtrl.hpp"
#include "windows/LocalGameWindowCtrl.hpp"
#include "windows/MultiplayerWindowCtrl.hpp"
#include "windows/PVPWindowCtrl.hpp"
#include "windows/UserComponentCtrl.hpp"

void MultiplayerWindows::RegisterTemplates() {
    UserComponentCtrl::RegisterTemplate();
    JoinedUserComponentCtrl::RegisterTemplate();
    MultiplayerWindowCtrl::RegisterTemplate();
    PVPWindowCtrl::RegisterTemplate();
    LocalGameWindowCtrl::RegisterTemplate();
}
