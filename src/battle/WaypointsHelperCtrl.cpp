/*
 * Lays out a battle lane as a row of points along x and answers index and position questions about
 * it. CreateWaypointsAndTrenches takes the mission number and difficulty from the shared scene and
 * item records, moves an x cursor rightwards from the left camera limit, and fills Points and
 * Trenches with references to the same objects. The lookups then work on those two arrays alone.
 * Gap widths depend on consecutive, which the layout seeds, so gaps are asked for in lane order.
 */
#include "battle/WaypointsHelperCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "data/Items.hpp"
#include "data/MissionItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace {

constexpr int kMissionFixedGaps = 296;
// The step before the first point, before each trench point and after it.
constexpr float kShortStep = 0.2f;
// The step before the first waypoint after the start and before the end point.
constexpr float kLongStep = 4.0f;
constexpr float kTrenchDepth = 0.3f;
constexpr float kWideGap = 8.0f;
constexpr float kGap = 4.5f;
constexpr float kNarrowGap = 3.5f;

// 0 without a scene, which the formulas treat like mission 1 or 2: two trenches and unscaled gaps.
int CurrentMission() {
    const SceneController* scene = SceneController::Current();
    return scene ? scene->currentMission : 0;
}

Data::DIFFICULTY CurrentDifficulty(int mission) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetMissionItem(mission) : nullptr;
    return record ? record->difficulty : Data::DIFFICULTY::EASY;
}

// The bounds are inclusive and tested in ascending order: mission 15 turns a gap of 4.5 into 6.75,
// mission 16 into 5.85.
float GapScale(int mission) {
    if (mission <= 10) return 1.0f;
    if (mission <= 15) return 1.5f;
    if (mission <= 20) return 1.3f;
    if (mission <= 25) return 1.2f;
    return 1.0f;
}

}  // namespace

void WaypointsHelperCtrl::Awake() {
    if (!Stage) Stage = FindStage();
}

StageItemBaseCtrl* WaypointsHelperCtrl::FindStage() const {
    return gameObject().GetComponentInParent<StageItemBaseCtrl>(true);
}

int WaypointsHelperCtrl::TrenchCountFor(int mission) {
    if (mission <= 2) return 2;
    // Tested before the formula, which would give this mission the upper limit of 7.
    if (mission == kMissionFixedGaps) return 3;
    // Mission 20 gives exactly 3; mission 21 gives 3.05, rounded up to 4. From mission 101 on the
    // clamp holds the count at 7.
    const int count = static_cast<int>(std::ceil(static_cast<float>(mission) / 20.0f + 2.0f));
    return std::clamp(count, 2, 7);
}

int WaypointsHelperCtrl::GetTrenchCount() const {
    return TrenchCountFor(CurrentMission());
}

float WaypointsHelperCtrl::GetInBetweenTrenchDistance(int trenchIndex) {
    const int mission = CurrentMission();
    return InBetweenTrenchDistance(mission, TrenchCountFor(mission), CurrentDifficulty(mission), trenchIndex);
}

float WaypointsHelperCtrl::InBetweenTrenchDistance(int mission, int trenchCount, Data::DIFFICULTY difficulty,
                                                   int trenchIndex) {
    if (mission == kMissionFixedGaps) return kGap;
    // Mission 21 on EASY has four trenches and starts with consecutive true, so its gaps are 9.6,
    // 5.4 and 9.6; HARD narrows the first and the last to 4.2. Below four trenches the base is 4.5
    // whatever consecutive holds.
    float gap = consecutive && trenchCount >= 4 ? kWideGap : kGap;
    const bool first = trenchIndex == 1 && trenchCount >= 4;
    if (difficulty == Data::DIFFICULTY::MEDIUM && first) gap = kNarrowGap;
    if (difficulty == Data::DIFFICULTY::HARD && (first || trenchIndex == trenchCount - 1)) gap = kNarrowGap;
    // Flipped even when a narrow gap replaced the base width, so a narrowed gap still uses up its
    // turn.
    consecutive = !consecutive;
    return gap * GapScale(mission);
}

engine::GameObject& WaypointsHelperCtrl::CreateWP(engine::Vector3 pos) {
    engine::GameObject& point = engine::GameObject::Create("WP", &gameObject());
    point.transform().SetPosition(pos);
    return point;
}

void WaypointsHelperCtrl::CreateWaypointsAndTrenches() {
    StageItemBaseCtrl* stage = Stage ? Stage.get() : FindStage();
    if (stage == nullptr || !stage->CameraClampLeft) {
        engine::Debug::LogError("WaypointsHelperCtrl: no stage camera limit to lay the lane out from");
        return;
    }
    const int mission = CurrentMission();
    const int trenchCount = TrenchCountFor(mission);
    const Data::DIFFICULTY difficulty = CurrentDifficulty(mission);
    const engine::Vector3 origin = stage->CameraClampLeft->transform().position();
    // Seeding from the mission's parity makes a repeated layout give the same gaps, whatever
    // earlier calls left in the flag.
    consecutive = mission % 2 == 1;

    // Remove the points of an earlier layout, so the lane holds only the new ones.
    for (auto& point : Points)
        if (point && point.get() != StartPoint.get() && point.get() != EndPoint.get() &&
            point->name() == "WP")
            engine::Destroy(point.get());

    // Built aside and moved in at the end, so the old arrays stay whole until the new row is
    // complete.
    std::vector<engine::Ref<engine::GameObject>> points;
    std::vector<engine::Ref<engine::GameObject>> trenches;
    // A start and an end point frame three points per trench: approach, trench, exit. With 3
    // trenches the indices run from 0 to 10 and the trench points are 2, 5 and 8.
    const int last = 3 * trenchCount + 1;
    int trenchesMade = 0;
    float x = origin.x;
    for (int i = 0; i <= last; ++i) {
        float step = kShortStep;
        if (i == 1 || i == last) {
            step = kLongStep;
        } else if (i > 0 && i % 3 == 1) {
            // trenchesMade counts the trenches already passed, so it is also the index of the one
            // ahead, from 1 up.
            step = InBetweenTrenchDistance(mission, trenchCount, difficulty, trenchesMade);
        }
        x += step;
        const bool trenchPoint = i % 3 == 2 && i < last;
        // Mission 4's second trench point is a plain waypoint; the count goes on as if it were one.
        const bool plain = mission == 4 && trenchPoint && trenchesMade == 1;
        const float y = trenchPoint && !plain ? origin.y - kTrenchDepth : origin.y;
        engine::GameObject& point = CreateWP({x, y, origin.z});
        points.emplace_back(&point);
        if (trenchPoint) {
            if (!plain) trenches.emplace_back(&point);
            ++trenchesMade;
        }
        if (i == 0) StartPoint = &point;
        if (i == last) EndPoint = &point;
    }
    Points = std::move(points);
    Trenches = std::move(trenches);
    if (stage->CameraClampRight)
        stage->CameraClampRight->transform().SetPosition(
            {EndPoint->transform().position().x + kShortStep, origin.y, origin.z});
}

int WaypointsHelperCtrl::PositionToPointIndex(engine::Vector3 position, bool forEnemy) const {
    const int count = static_cast<int>(Points.size());
    // Both searches rely on Points rising in x. Between points at 4.2 and 4.4, x = 4.3 gives an
    // enemy the right one and a player unit the left one.
    if (forEnemy) {
        for (int i = 0; i < count; ++i)
            if (Points[i] && Points[i]->transform().position().x >= position.x) return i;
        return -1;
    }
    for (int i = count - 1; i >= 0; --i)
        if (Points[i] && Points[i]->transform().position().x <= position.x) return i;
    return -1;
}

int WaypointsHelperCtrl::PositionToTrenchIndex(engine::Vector3 position) const {
    for (int t = TrenchCount() - 1; t >= 0; --t)
        if (Trenches[t] && Trenches[t]->transform().position().x == position.x) return t;
    return -1;
}

bool WaypointsHelperCtrl::IsPointIsTrench(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(Points.size()) || !Points[pointIndex]) return false;
    // Goes by x, so another object at a trench's x also counts; PointToTrenchIndex compares the
    // objects themselves.
    return PositionToTrenchIndex(Points[pointIndex]->transform().position()) != -1;
}

int WaypointsHelperCtrl::PointToTrenchIndex(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(Points.size()) || !Points[pointIndex]) return -1;
    for (int t = 0; t < TrenchCount(); ++t)
        if (Trenches[t].get() == Points[pointIndex].get()) return t;
    return -1;
}

int WaypointsHelperCtrl::TrenchToPointIndex(int trenchindex) const {
    // 0 is also the index of the first point, so a caller that must tell the two apart checks the
    // trench index first.
    if (trenchindex < 0 || trenchindex >= TrenchCount() || !Trenches[trenchindex]) return 0;
    for (int i = 0; i < static_cast<int>(Points.size()); ++i)
        if (Points[i].get() == Trenches[trenchindex].get()) return i;
    return 0;
}

engine::Vector3 WaypointsHelperCtrl::PointPosition(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(Points.size()) || !Points[pointIndex]) return {};
    return Points[pointIndex]->transform().position();
}

engine::Vector3 WaypointsHelperCtrl::TrenchPosition(int trenchIndex) const {
    if (trenchIndex < 0 || trenchIndex >= TrenchCount() || !Trenches[trenchIndex]) return {};
    return Trenches[trenchIndex]->transform().position();
}

float WaypointsHelperCtrl::WalkStep(float x, float targetX, float distance) {
    // Written as a negation so that a NaN distance is caught too.
    if (!(distance > 0) || !std::isfinite(distance)) return x;
    const float left = targetX - x;
    // Adding the distance could miss the target by a rounding error. From 4.1 towards 4.2 with
    // 0.25 the result is 4.2 itself.
    if (std::fabs(left) <= distance) return targetX;
    return left > 0 ? x + distance : x - distance;
}
