#pragma once
// Registers the templates of the shared widgets that UIController's services and the windows make:
// "ResourceItem", "FlyingResourceItem", "RewardItem", "GiftItem", "BoosterPackItem",
// "ToolTipComponent", "PopupComponent" and "TutorialArrow".

struct WidgetTemplates {
    static void Register();
};
