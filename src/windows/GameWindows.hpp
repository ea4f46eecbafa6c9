#pragma once
// Registers the templates of the dialog, pause, result, collect-rewards, crate and daily-rewards windows
// (each replaces the stand-in under its UIController template name). Call before
// PlaceholderWindowCtrl::RegisterStandIns.

struct GameWindows {
    static void RegisterTemplates();
};
