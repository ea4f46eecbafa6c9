#pragma once
// Registers the templates of the dialog, pause, result and collect-rewards windows and of the reward
// popups (crate, daily rewards, deal, fuel by advertisement, rank-up, quests); each replaces the
// stand-in under its UIController template name. Call before PlaceholderWindowCtrl::RegisterStandIns.

struct GameWindows {
    static void RegisterTemplates();
};
