#include "ui/UIController.hpp"

#include "store/LocalStore.hpp"
#include "ui/WindowController.hpp"

engine::Ref<UIController> UIController::instance;

void UIController::Awake() {
    instance = this;
    if (LocalStore* store = LocalStore::instance)
        store->OnChangeQuestStreakTokenCountEvent.Add([this] { OnChangeQuestStreakCountEvent.Invoke(); },
                                                      this);
}

void UIController::OnDestroy() {
    if (LocalStore* store = LocalStore::instance) store->OnChangeQuestStreakTokenCountEvent.RemoveOwner(this);
    if (instance.get() == this) instance.reset();
}

void UIController::ShowMainMenuWindow() {
    if (WindowController* host = WindowController::instance.get())
        host->ShowWindow(kMainMenuWindow, kMainMenuWindow);
}
