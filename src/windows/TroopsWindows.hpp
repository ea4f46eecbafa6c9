#pragma once
// Registers the templates of the troops, truck and deck windows and of their list items (item buttons,
// preview pages, deck cards and slots, colour entries); each window replaces the stand-in under its
// UIController template name. Call before PlaceholderWindowCtrl::RegisterStandIns.

struct TroopsWindows {
    static void RegisterTemplates();
};
