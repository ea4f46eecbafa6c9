/*
 * Shows a single shop item inside a popup frame. SetOptions passes the options to the base and
 * then to _SetOptions, which goes from deal id to record, from record to template and from
 * template to a live item under Container. If a step fails, the frame stays open without an item
 * and can still be closed. The close button and the OK button run the same handler.
 */
#include "windows/DealPopupWindowCtrl.hpp"

#include <string>

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "ui/UIController.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<DealPopupWindowCtrl> DealPopupWindowCtrl::instance;

void DealPopupWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void DealPopupWindowCtrl::OnDestroy() {
    // Clears the reference only if it still points here, so a popup created later keeps its own.
    if (instance.get() == this) instance.reset();
}

void DealPopupWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(record);
}

void DealPopupWindowCtrl::_SetOptions(const std::shared_ptr<ClosableWindowOptions>& record) {
    const auto options = std::dynamic_pointer_cast<DealPopupWindowOptions>(record);
    // Options of another type give id 0. The id is stored before the lookups, so it is set even
    // when no item can be made.
    _dealId = options ? options->dealId : 0;
    const Items* items = Items::instance;
    const auto deal = items ? items->GetShopItem(_dealId) : nullptr;
    UIController* ui = UIController::Current();
    engine::GameObject* container = Container.get();
    if (!deal || ui == nullptr || container == nullptr) return;
    const engine::Template* prefab = ui->GetShopItemPrefabByName(deal->prefabName);
    if (prefab == nullptr) {
        // The popup stays with its close controls; the deal shows once its template exists.
        engine::Debug::LogWarning("deal " + std::to_string(_dealId) + ": no shop item template \"" +
                                  deal->prefabName + "\"");
        return;
    }
    engine::GameObject& item = engine::Instantiate(*prefab, container, true);
    engine::RectTransform::Ensure(item).SetAnchoredPosition({0, 0});
    item.SetAsFirstSibling();
    // The item receives plain options carrying just the id, so the template's own behaviour has to
    // find the rest from it. A template without a UIBehaviour is still placed but gets no data.
    if (auto* shopItem = item.GetComponent<UIBehaviour>()) {
        auto data = std::make_shared<UIBehaviourOptions>();
        data->id = _dealId;
        shopItem->SetData(data);
    }
}

void DealPopupWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::DealPopupWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "SPECIAL DEAL", {900, 760});
        // Container fills the frame's content, so the centred position given to the item in
        // _SetOptions is the middle of that area.
        engine::GameObject& container = engine::CreateUIObject("Container", &frame.content->gameObject());
        engine::RectTransform::Ensure(container).StretchToParent();
        engine::ButtonParts ok =
            WindowParts::BottomButton(frame.content->gameObject(), "OkButton", "OK", {0, 60}, {300, 90},
                                      engine::ButtonStyle::Secondary);
        auto& window = root.AddComponent<DealPopupWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.Container = &container;
        WindowParts::Bind(frame.closeButton, window, &DealPopupWindowCtrl::OnClickCloseButton);
        WindowParts::Bind(ok.button, window, &DealPopupWindowCtrl::OnClickCloseButton);
    });
}
