#pragma once
// The window host's front: the scene component on the interface root of the main scene, `instance` from
// its creation until it is destroyed.
//
// It passes the progress store's streak-token writes on as its own OnChangeQuestStreakCountEvent: it
// listens to the store that exists when it is created, and stops listening when it is destroyed.
//
// Main thread only.

#include <string_view>

#include "common/DataTypes.hpp"
#include "data/IntMap.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}
class ClosableWindowCtrl;

class UIController : public engine::Component {
public:
    // The singleton name (and template name) of the main-menu window.
    static constexpr const char* kMainMenuWindow = "main_menu_window";

    static engine::Ref<UIController> instance;

    // Raised after every write of the quest-streak token count (when it has listeners).
    engine::Event<> OnChangeQuestStreakCountEvent;

    // The window host's front, or null.
    static UIController* Current() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    // Opens the main-menu window through the window host (a singleton, not queued). Nothing without a
    // host.
    void ShowMainMenuWindow();

    // The openers and hooks the battle calls. Their windows are not built yet: until they are, each does
    // nothing (and the collect-rewards opener answers null, so the battle keeps the rewards pending).
    virtual void ShowMissionLoadingWindow(int /*mission*/, Data::LocationType /*location*/) {}
    virtual void ShowResultWindow(bool /*victory*/) {}
    virtual void ShowMessageWindow(std::string_view /*message*/, float /*time*/) {}
    // The window opened, or null when none could be.
    virtual ClosableWindowCtrl* ShowCollectRewardsWindow(const Data::IntMap& /*earnedRewards*/,
                                                         const Data::IntMap& /*earnedGifts*/,
                                                         bool /*showNewRankWindow*/) {
        return nullptr;
    }
    virtual void ShowNewRankWindow(int /*level*/) {}
    virtual void ShowLoginWindow() {}
    virtual void ShowTutorialWindow(std::string_view /*caption*/, std::string_view /*description*/,
                                    std::string_view /*imageName*/, engine::GameObject* /*arrowTarget*/,
                                    float /*arrowAngle*/) {}
    // Battle start (opens the battle overlay) and unload (closes it).
    virtual void OnMissionLoaded() {}
    virtual void OnMissionUnloaded() {}
};
