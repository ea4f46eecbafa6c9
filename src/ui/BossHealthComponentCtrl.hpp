#pragma once
// The overlay's boss health bar (template "BossHealthComponent"), shown in boss missions: the boss's
// picture, its health as text and as a bar. `instance` while it exists. The stage hands it the boss it
// placed; the boss refreshes it after each hit it survives.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Text;
class UIImage;
struct Sprite;
}  // namespace engine
class ProgressPanelCtrl;
class SceneItemBaseCtrl;

class BossHealthComponentCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "BossHealthComponent";
    static inline engine::Ref<BossHealthComponentCtrl> instance;

    // Template parts.
    engine::Ref<engine::UIImage> ThumbImage;
    engine::Ref<ProgressPanelCtrl> ProgressBar;
    engine::Ref<engine::Text> HealthText;
    // Pictures of the bosses, each named by the boss unit's item id in decimal.
    std::vector<std::shared_ptr<engine::Sprite>> bossThumbnails;
    // The boss on the field and its full health at its level.
    engine::Ref<SceneItemBaseCtrl> bossItem;
    float fullHealth = 0;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // Keeps the boss, shows its picture (none when it has no thumbnail), takes its full health at its
    // level and refreshes.
    virtual void SetData(SceneItemBaseCtrl& boss);
    // "Health: " and the boss's health points; the bar at health / full health (empty below 0, and
    // when the full health is not positive).
    virtual void Refresh();
    // The first thumbnail named `id` in decimal; null when none is.
    std::shared_ptr<engine::Sprite> GetThumbnail(int id) const;

    // The template: a panel at the top centre with the picture, the bar and the text; its thumbnails
    // are the bosses' avatar pictures of the interface's sprites.
    static void RegisterTemplate();
};
