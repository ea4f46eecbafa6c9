#include "ui/ClosableWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/WindowController.hpp"

void ClosableWindowCtrl::Close() {
    if (WindowController* host = WindowController::instance.get()) host->OnWindowClosed(*this);
    if (singletonName.empty())
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}

void ClosableWindowCtrl::OnEscape() {
    Close();
}

bool ClosableWindowCtrl::IsActive() const {
    return gameObject().activeInHierarchy() && !gameObject().isPendingDestroy();
}
