#pragma once
// The overlay's calls into the orchestrator's deploying, in one place: the maximum count of a unit,
// the button drop, arming drag and drop, the armed unit, the player's front unit, the lane's
// start and ground, the artillery officer and leaving an aiming mode.
//
// Each call goes to SceneController's own entry when the orchestrator has it; while an entry is still
// missing from the orchestrator, the call answers as for an empty lane (no maximum reached, no front
// unit) and a drop logs one error line and places nothing. Without an orchestrator every call is a
// no-op answering the same.

#include <optional>

#include "engine/core/Math.hpp"

class OverlayDeploy {
public:
    static bool IsMaxCountReached(int itemId);
    // The button drop (the gas mask puts masks on); true when something was done.
    static bool DropUnit(int itemId);
    static void ReadyDragAndDropUnit(int itemId);
    // The armed drag-and-drop unit, -1 for none.
    static int ReadyDropUnit();
    // The world position of the player's front unit, when there is one.
    static std::optional<engine::Vector3> FrontUnitUserPosition();
    // The lane's start point (by the truck), the officer who aims the artillery, and the stage's ground
    // line (world y), when there are.
    static std::optional<engine::Vector3> StartPointPosition();
    static std::optional<engine::Vector3> ArtilleryOfficerPosition();
    static std::optional<float> GroundY();
    // Leaves artillery aiming, else aircraft aiming, else nothing.
    static void ExitAimingMode();
};
