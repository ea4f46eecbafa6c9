#pragma once
// The tutorials' windows, opened through UIController's openers like every window:
//
// - TutorialWindowCtrl, the tutorial card (one reused window, singleton "tutorial_window"): a caption,
//   a description, at most one of four illustrations and its own arrow pointing at something on
//   screen. It pauses the battle while open; closing resumes the battle, then raises OnClose (the
//   tutorials add to it right after opening and clear it in their callback), then leaves.
// - TutorialSingleMissionWindowCtrl, the first-mission tutorial's panel window (a new window at each
//   opening; `instance` is the latest one): one of seven panels over a dim background. It does not
//   pause by itself (the tutorial pauses around it); closing resumes the battle and raises OnClose.
//   HideBG takes the background away, so taps reach the overlay beneath.
// - TutorialMessageWindowCtrl, a message strip along the top of the screen (singleton
//   "tutorial_message_window"): Close plays its "hide" and the window leaves when that ends; without
//   an animator it leaves at once.

#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class TutorialArrowCtrl;

class TutorialWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<TutorialWindowCtrl> instance;

    // The illustrations by name; any other name shows none.
    static constexpr const char* kCourageThumb = "courage_resource_thumb";
    static constexpr const char* kDragNDropThumb = "drag_n_drop_thumb";
    static constexpr const char* kRagePointsThumb = "rage_points_resource_thumb";
    static constexpr const char* kSwipeThumb = "swipe_thumb";

    engine::Event<> OnClose;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::GameObject> MoneyResourceThumb;
    engine::Ref<engine::GameObject> DragNDropThumb;
    engine::Ref<engine::GameObject> RagePointsResourceThumb;
    engine::Ref<engine::GameObject> SwipeThumb;
    engine::Ref<TutorialArrowCtrl> TutorialArrow;
    std::shared_ptr<TutorialWindowOptions> _options;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // The card's arrow hidden; caption and description; the illustration named by imageName; the
    // battle paused; the arrow at arrowTarget (when there is one) with arrowAngle.
    void _SetOptions(const std::shared_ptr<TutorialWindowOptions>& options);
    // Resumes the battle, raises OnClose, then the base Close. Nothing while already closing.
    void Close() override;

    static void RegisterTemplate();
};

class TutorialSingleMissionWindowCtrl : public ClosableWindowCtrl {
public:
    using Tutorial = TutorialSingleMissionWindowTutorial;
    static engine::Ref<TutorialSingleMissionWindowCtrl> instance;

    engine::Event<> OnClose;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> WelcomeMessagePanel;
    engine::Ref<engine::GameObject> GreatJobMessagePanel;
    engine::Ref<engine::GameObject> SwipePanel;
    engine::Ref<engine::GameObject> GrenadeMessagePanel;
    engine::Ref<engine::GameObject> CourageMessagePanel;
    engine::Ref<engine::GameObject> RagePointsMessagePanel;
    engine::Ref<engine::GameObject> GrenadeDragPanel;
    std::shared_ptr<TutorialSingleMissionWindowOptions> _options;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // Every panel hidden, the panel of the record's value shown, the background shown.
    void _SetOptions(const std::shared_ptr<TutorialSingleMissionWindowOptions>& options);
    void HideAll();
    void HideBG();
    void ShowWelcomeMessage() { ShowOnly(WelcomeMessagePanel); }
    void ShowGreatJobMessage() { ShowOnly(GreatJobMessagePanel); }
    void ShowSwipePanel() { ShowOnly(SwipePanel); }
    void ShowGrenadeMessage() { ShowOnly(GrenadeMessagePanel); }
    void ShowGrenadeDrag() { ShowOnly(GrenadeDragPanel); }
    void ShowCouragePointsMessage() { ShowOnly(CourageMessagePanel); }
    void ShowRagePointsMessage() { ShowOnly(RagePointsMessagePanel); }
    // The panel shown for a value (null for a value without one).
    engine::GameObject* PanelFor(Tutorial tutorial) const;
    // Resumes the battle, raises OnClose, then the base Close. Nothing while already closing.
    void Close() override;

    static void RegisterTemplate();

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& panel);
};

class TutorialMessageWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<TutorialMessageWindowCtrl> instance;

    // The strip's own animator ("show" / "hide", end event of "hide": OnAnimationEndEvent).
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Text> MessageText;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // Becomes `instance`; the message.
    void _SetOptions(const std::shared_ptr<TutorialMessageWindowOptions>& options);
    // Plays "hide" (once); without an animator the window leaves at once.
    void Close() override;
    // The end of "hide": the window leaves.
    void OnAnimationEndEvent();

    static void RegisterTemplate();

private:
    bool hiding_ = false;
};

namespace TutorialWindows {
// The main scene's object that carries TutorialController and TutorialSingleMissionController.
inline constexpr const char* kTutorialsObject = "Tutorials";
// The three windows' templates, under UIController's names, and the tutorials object's.
void RegisterTemplates();
}  // namespace TutorialWindows
