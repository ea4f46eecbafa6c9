#pragma once
// The crate window: a crate (the record's sprite) with its glow; a tap opens it, its rewards (the
// crate record's own draw) are laid on the upper half circle of radius 100 above it, from the right
// (0 degrees) to the left (180 degrees), and open one after the other, 0.25 s apart. With crates left
// the crate shows again ready to be tapped; after the last crate the window closes 3 s after its last
// reward opened. A new window on the popup layer each time (UIController::ShowCrateOpenWindow).
//
// Each reward credits the progress store once, when it is collected: a tap on it, or, for a reward the
// player left, when the next crate shows or the window closes, so no reward of an opened crate is lost.
// Everything runs on real time: a crate bought while a battle is paused still opens.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class CrateCollectItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "CrateCollectItem";

    const char* CollectItem = "CollectItem";
    engine::Ref<engine::GameObject> Glow;
    engine::Ref<engine::UIImage> ItemImage;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Text> CountText;
    int itemId = 0;
    int count = 0;
    bool collected = false;
    bool opened = false;

    void SetData(int id, int amount);
    // The icon, "+count", the trigger "open".
    void Open();
    // Credits the reward (once) and sends count / 3 flying icons to their panels.
    void Collect();
    // The tap on an opened reward.
    void OnClickItem();

    // Credits a reward of the crate window to the progress store: boosters 106, 107, 108, 658; coins
    // 148, experience 155, fuel 257, cash 272; any other id is not credited.
    static void Credit(int itemId, int count);

    static void RegisterTemplate();

private:
    engine::Routine _Collect();
};

class CrateOpenWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<CrateOpenWindowCtrl> instance;

    const char* CrateCollectItem = CrateCollectItemCtrl::kTemplate;
    engine::Ref<engine::Animator> CrateAnimator;
    engine::Ref<engine::Button> CrateButton;
    engine::Ref<engine::UIImage> CrateImage;
    engine::Ref<engine::GameObject> Glow;
    std::shared_ptr<CrateOpenWindowOptions> _options;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(std::shared_ptr<ClosableWindowOptions> options);
    // Shows the crate ready to be tapped and takes one off the count.
    void Init();
    void OnClickCrate();
    void ChangeCrateImageToOpen();
    engine::Vector2 GetCrateCollectItemPosition(float angle, float radius) const;
    // Collects every reward left, then closes.
    void Close() override;

    // The angles (degrees) of n rewards on the half circle.
    static std::vector<float> RewardAngles(int n);

    const std::vector<engine::Ref<CrateCollectItemCtrl>>& rewards() const { return rewards_; }

    static void RegisterTemplate();

private:
    engine::Routine _StartCollect();
    void CollectLeftRewards();
    std::vector<engine::Ref<CrateCollectItemCtrl>> rewards_;
    engine::RoutineHandle routine_;
};
