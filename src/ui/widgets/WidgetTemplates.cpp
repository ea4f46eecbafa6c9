#include "ui/widgets/WidgetTemplates.hpp"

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
