/*
 * Opens a framed window whose whole content is a single item describing another game. The template
 * stores the item's template name and the container in the controller; SetOptions then
 * instantiates the item there and passes on the id. Looking up the record, showing it and handling
 * the play button are left to the item.
 */
#include "windows/OtherGamesWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowOptions.hpp"
#include "windows/OtherGamesWindowItemCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"

void OtherGamesWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // Options of another type turn into null in this cast, which _SetOptions accepts.
    _SetOptions(std::dynamic_pointer_cast<OtherGamesWindowOptions>(record));
}

// A missing container, template instance or item component ends the work early and leaves the
// frame without content.
void OtherGamesWindowCtrl::_SetOptions(const std::shared_ptr<OtherGamesWindowOptions>& record) {
    engine::GameObject* parent = MiddleContainer.get();
    if (parent == nullptr) return;
    engine::GameObject* object = UtilsUi::CreateInstance(OtherGamesWindowItem, *parent, true);
    if (object == nullptr) return;
    auto* item = object->GetComponent<OtherGamesWindowItemCtrl>();
    if (item == nullptr) return;
    auto data = std::make_shared<UIBehaviourOptions>();
    // The item takes the general UIBehaviourOptions, so the id is copied into a new record;
    // without window options it is 0.
    data->id = record ? record->id : 0;
    item->SetData(data);
}

void OtherGamesWindowCtrl::RegisterTemplate() {
    // Registered here because _SetOptions creates the item by name, which needs its template to be
    // known by then.
    OtherGamesWindowItemCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::OtherGamesWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "OTHER GAMES", {1400, 820});
        engine::GameObject& middle = engine::CreateUIObject("MiddleContainer", &frame.content->gameObject());
        engine::RectTransform::Ensure(middle).StretchToParent();
        auto& window = root.AddComponent<OtherGamesWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.OtherGamesWindowItem = OtherGamesWindowItemCtrl::kTemplate;
        window.MiddleContainer = &middle;
        frame.closeButton->onClick().AddPersistentListener(
            SettingsGroupUi::Call(window, &OtherGamesWindowCtrl::Close));
    });
}
