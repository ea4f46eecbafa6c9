#pragma once
// Registers the templates of the shared widgets that UIController's services and the windows make:
// "ResourceItem", "FlyingResourceItem", "RewardItem", "GiftItem", "BoosterPackItem",
// "ToolTipComponent", "PopupComponent" and "TutorialArrow".

namespace engine {
class Text;
}

struct WidgetTemplates {
    static void Register();
    // Marks a label whose text the widget sets itself (a count, a time, a message) as not to be
    // translated: the localization pass of a window or bubble around it then leaves it alone, and a
    // change of language does not put back the template's empty text.
    static void KeepUntranslated(engine::Text& label);
};
