/*
 * Hands registration to the three window classes; a further window needs its own call here.
 */
#include "windows/TroopsWindows.hpp"

#include "windows/DeckWindowCtrl.hpp"
#include "windows/TroopsWindowCtrl.hpp"
#include "windows/TruckWindowCtrl.hpp"

void TroopsWindows::RegisterTemplates() {
    TroopsWindowCtrl::RegisterTemplates();
    TruckWindowCtrl::RegisterTemplates();
    DeckWindowCtrl::RegisterTemplates();
}
