/*
 * Gathers the widgets' template registrations in one call and switches off translation on single
 * labels, keeping no state of its own.
 */
#include "ui/widgets/WidgetTemplates.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/LocalizationLabel.hpp"

#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/RewardItemCtrl.hpp"
#include "ui/widgets/ToolTipComponentCtrl.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"

void WidgetTemplates::Register() {
    ResourceItemCtrl::RegisterTemplate();
    FlyingResourceItemCtrl::RegisterTemplate();
    RewardItemCtrl::RegisterTemplate();
    GiftItemCtrl::RegisterTemplate();
    BoosterPackItemCtrl::RegisterTemplate();
    ToolTipComponentCtrl::RegisterTemplate();
    PopupComponentCtrl::RegisterTemplate();
    TutorialArrowCtrl::RegisterTemplate();
}

void WidgetTemplates::KeepUntranslated(engine::Text& label) {
    engine::GameObject& object = label.gameObject();
    LocalizationLabel* localization = object.GetComponent<LocalizationLabel>();
    // A label without the component gets one just so that it can be deactivated; one already there
    // is reused, so a repeated call adds no second.
    if (localization == nullptr) localization = &object.AddComponent<LocalizationLabel>();
    localization->Deactivate();
}
