#pragma once
// The notice of something newly unlocked ("Booster Unlocked!"), with its name, description and picture.
// A new window at each opening; `instance` is the latest one created, until it goes.
//
// It pauses the battle while it is open: opening pauses, closing resumes the battle first and then
// raises OnClose (set by the opener after opening), then leaves. A second Close does nothing.

#include <memory>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

class ItemUnlockedWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<ItemUnlockedWindowCtrl> instance;

    engine::Event<> OnClose;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::UIImage> ThumbYellow;
    std::shared_ptr<ItemUnlockedWindowOptions> _options;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<ItemUnlockedWindowOptions>& options);
    void Close() override;

    static void RegisterTemplate();
};
