#pragma once
// The stage's lane: a row of waypoints along x from the player's start point (left) to the enemy's end
// point (right); some waypoints are trench points. A player unit walks towards higher point indices, an
// enemy unit towards lower ones. The helper lives inside the stage object and dies with it.
//
// Points and trenches:
// - `Points` lists every waypoint in lane order, `StartPoint` first and `EndPoint` last.
// - `Trenches` lists the trench points in lane order; each is also one of `Points`. Trench index t is
//   the position in this array: 0 is the trench nearest the player. "The trench count" of a running
//   battle is the size of this array, never the layout formula (mission 4 has 2 trenches where
//   GetTrenchCount says 3, and a boss id is no mission number).
// - Authored stages (missions 1 to 3, the boss stages) carry their points in the template. Campaign
//   missions above 3 get them from CreateWaypointsAndTrenches, from the mission number and difficulty.
//
// Positions are compared exactly: a unit is at a point only when its x equals the point's x. A walking
// unit reaches a point through WalkStep, which lands on the point's x exactly, so no rounding ever
// carries it past a trench.
//
// Main thread only; asked during loading and by the walking units every frame.

#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}
class StageItemBaseCtrl;

class WaypointsHelperCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> StartPoint;
    engine::Ref<engine::GameObject> EndPoint;
    std::vector<engine::Ref<engine::GameObject>> Points;
    std::vector<engine::Ref<engine::GameObject>> Trenches;
    // Alternation of the wide and the narrow gap in the procedural layout.
    bool consecutive = false;
    // The stage whose camera limits the layout starts from and moves (the nearest stage above this
    // object when unset).
    engine::Ref<StageItemBaseCtrl> Stage;

    void Awake() override;

    // The procedural layout of a campaign mission above 3 (see the source for the steps): 3 * tc + 2
    // points named "WP" under this object, from the stage's CameraClampLeft; the trench points lie 0.3
    // lower; the stage's CameraClampRight moves to 0.2 beyond the end point. Replaces Points and
    // Trenches. Without a stage or its left limit, one error line and nothing changes.
    void CreateWaypointsAndTrenches();

    // The layout's trench count for the orchestrator's current mission (see TrenchCountFor).
    int GetTrenchCount() const;
    // 2 for missions up to 2, 3 for mission 296, else ceil(m / 20 + 2) in single precision, within 2..7.
    static int TrenchCountFor(int mission);
    // The open ground before trench `trenchIndex` (1 and up) for the current mission; each call other
    // than for mission 296 flips `consecutive`.
    float GetInBetweenTrenchDistance(int trenchIndex);
    // The same for a given mission, trench count and difficulty.
    float InBetweenTrenchDistance(int mission, int trenchCount, Data::DIFFICULTY difficulty, int trenchIndex);

    // A new empty object named "WP", a child of this object, at the world position.
    engine::GameObject& CreateWP(engine::Vector3 pos);

    // For an enemy: the first point whose x is at or beyond position.x; for a player unit: the last point
    // whose x is at or before it; -1 when none is.
    int PositionToPointIndex(engine::Vector3 position, bool forEnemy) const;
    // The highest trench index whose point's x equals position.x exactly; -1 when none does.
    int PositionToTrenchIndex(engine::Vector3 position) const;
    // True when some trench point has exactly the x of that point (false for an index out of range).
    bool IsPointIsTrench(int pointIndex) const;
    // The trench index of the same object as that point; -1 when it is no trench.
    int PointToTrenchIndex(int pointIndex) const;
    // The point index of that trench's object; 0 when it is not found.
    int TrenchToPointIndex(int trenchindex) const;

    // The world position of a point or a trench; zero for an index out of range.
    engine::Vector3 PointPosition(int pointIndex) const;
    engine::Vector3 TrenchPosition(int trenchIndex) const;
    int TrenchCount() const { return static_cast<int>(Trenches.size()); }

    // One walk step from x towards targetX of at most `distance`: targetX itself (exactly) when it lies
    // within reach, x unchanged when `distance` is not positive or not finite.
    static float WalkStep(float x, float targetX, float distance);

private:
    StageItemBaseCtrl* FindStage() const;
};
