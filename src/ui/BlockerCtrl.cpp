/*
 * Builds an invisible tap target over its whole parent, whose button reports one tap and then has
 * the object destroyed.
 */
#include "ui/BlockerCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Button.hpp"

void BlockerCtrl::OnClickThis() {
    // A further press while the object waits for destruction must not raise OnClick again.
    if (gameObject().isPendingDestroy()) return;
    OnClick.Invoke();
    engine::Destroy(&gameObject());
}

void BlockerCtrl::RegisterTemplate() {
    engine::Templates::Register("Blocker", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).StretchToParent();
        // Invisible, but it catches the taps that would reach what lies beneath.
        root.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0});
        auto& blocker = root.AddComponent<BlockerCtrl>();
        // The listener holds a Ref, so a press after the component is gone finds null.
        const engine::Ref<BlockerCtrl> self(&blocker);
        root.AddComponent<engine::Button>().onClick().AddPersistentListener([self] {
            if (BlockerCtrl* b = self.get()) b->OnClickThis();
        });
    });
}
