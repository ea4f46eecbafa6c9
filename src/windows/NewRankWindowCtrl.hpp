#pragma once
// The rank-up window (UIController::ShowNewRankWindow, after a collection that raised the rank): the
// new rank and the units of market list 159 that unlock at exactly that rank, each marked new for the
// troop buttons, the battle overlay and the campaign lobby. OK at rank 2 with the upgrades tutorial
// (695) unplayed opens the main menu and, 0.5 s of game time later, its upgrades tutorial; OK refreshes the
// main menu and closes. `instance` is the open window, cleared on close (the missions window refuses to start
// a mission while it is set).

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

struct UnlockedUnitItemOptions {
    int itemId = 0;
};

class UnlockedUnitItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "UnlockedUnitItem";
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::Text> NameText;

    void SetData(const UnlockedUnitItemOptions& options);
    static void RegisterTemplate();
};

class NewRankWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<NewRankWindowCtrl> instance;
    static constexpr int kUpgradesTutorial = 695;

    const char* UnlockedUnitItem = UnlockedUnitItemCtrl::kTemplate;
    engine::Ref<engine::Text> RankText;
    engine::Ref<engine::GameObject> UnlockedUnitsPanel;
    int _level = 0;

    // The units of market list 159 (in the list's order) whose unlockRank is `rank`.
    static std::vector<int> UnitsUnlockedAt(int rank);

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<ClosableWindowOptions>& options);
    void OnClickOKButton();
    void Close() override;

    static void RegisterTemplate();
};
