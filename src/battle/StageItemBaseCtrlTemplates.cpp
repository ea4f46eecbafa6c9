// The stage templates the battle names, and the trench template they place.
//
// Geometry (world units; the lane's ground line is y = 0, units stand between -0.6 and 0.6): the left
// camera limit stands at x = 0 and the start point 0.2 to its right; trench points lie 0.3 below the
// ground line, 0.2 beyond the waypoint before them. The default stage carries only its limits: the
// layout of each mission makes its points. The fixed stages carry their points; the boss stages have six
// trench points in threes (player trench, roadblock, enemy trench) and a boss position near the end.
#include <string>
#include <vector>

#include "battle/CameraController.hpp"
#include "battle/LaneArt.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/TrenchItemCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/BoxCollider.hpp"
#include "engine/input/LayerMask.hpp"
#include "engine/render/SpriteRenderer.hpp"

using engine::GameObject;

namespace {

constexpr const char* kTrenchTemplate = "TrenchItem";
constexpr float kTrenchDepth = 0.3f;
// Trench pictures stand in front of the backdrop and behind the units.
constexpr int kTrenchOrder = -100;
constexpr int kBossPositionOrder = -110;

// One authored point: its x and whether it is a trench point.
struct Point {
    float x;
    bool trench;
};

GameObject& Marker(const char* name, GameObject& parent, engine::Vector3 at) {
    GameObject& marker = GameObject::Create(name, &parent);
    marker.transform().SetLocalPosition(at);
    return marker;
}

void AddPicture(GameObject& object, const char* path, engine::Vector2 pivot, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = LaneArt::Picture(path, pivot);
    renderer.sortingOrder = order;
}

// The stage root with its art, lane, limits, ground level and ground collider; `right` is the right
// camera limit's x.
StageItemBaseCtrl& BuildBase(GameObject& root, float right) {
    auto& stage = root.AddComponent<StageItemBaseCtrl>();
    stage.TrenchItemPrefab = kTrenchTemplate;
    GameObject& content = GameObject::Create("Content", &root);
    stage.Art = &GameObject::Create("Art", &content);
    GameObject& lane = GameObject::Create("WaypointsHelper", &root);
    auto& waypoints = lane.AddComponent<WaypointsHelperCtrl>();
    waypoints.Stage = &stage;
    stage.WaypointsHelper = &waypoints;
    stage.CameraClampLeft = &Marker("CameraClampLeft", root, {0, 0, 0});
    stage.CameraClampRight = &Marker("CameraClampRight", root, {right, 0, 0});
    stage.GroundLevel = &Marker("GroundLevel", root, {0, 0, 0});

    // What the camera's ground ray hits: one flat box over the whole lane and far beyond it.
    GameObject& ground = Marker("Ground", root, {0, 0, 0});
    ground.layer = engine::LayerMask::AddLayer(CameraController::kGroundLayer);
    auto& collider = ground.AddComponent<engine::BoxCollider>();
    collider.center = {50, 0, 0};
    collider.size = {300, 40, 0};
    return stage;
}

void AuthorPoints(StageItemBaseCtrl& stage, const std::vector<Point>& points) {
    WaypointsHelperCtrl& lane = *stage.WaypointsHelper;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == points.size();
        const char* name = first ? "StartPoint" : last ? "EndPoint" : points[i].trench ? "Trench" : "WP";
        GameObject& point =
            Marker(name, lane.gameObject(), {points[i].x, points[i].trench ? -kTrenchDepth : 0.0f, 0});
        lane.Points.emplace_back(&point);
        if (points[i].trench) lane.Trenches.emplace_back(&point);
        if (first) lane.StartPoint = &point;
        if (last) lane.EndPoint = &point;
    }
}

// A lane of `trenches` trench points with `gap` between the waypoints around them.
std::vector<Point> Lane(int trenches, float gap) {
    std::vector<Point> points{{0.2f, false}, {4.2f, false}};
    float x = 4.2f;
    for (int t = 0; t < trenches; ++t) {
        if (t > 0) points.push_back({x += gap, false});
        points.push_back({x += 0.2f, true});
        points.push_back({x += 0.2f, false});
    }
    points.push_back({x + 4.0f, false});
    return points;
}

// Six trench points in threes, one unit apart within a group.
std::vector<Point> BossLane(float gap) {
    std::vector<Point> points{{0.2f, false}, {4.2f, false}};
    float x = 4.2f;
    for (int group = 0; group < 2; ++group) {
        if (group > 0) points.push_back({x += gap, false});
        points.push_back({x += 0.2f, true});
        points.push_back({x += 1.0f, true});
        points.push_back({x += 1.0f, true});
        points.push_back({x += 0.2f, false});
    }
    points.push_back({x + 4.0f, false});
    return points;
}

void BuildFixedStage(GameObject& root, const std::vector<Point>& points) {
    StageItemBaseCtrl& stage = BuildBase(root, points.back().x + 0.2f);
    AuthorPoints(stage, points);
}

void BuildBossStage(GameObject& root, float gap) {
    const std::vector<Point> points = BossLane(gap);
    StageItemBaseCtrl& stage = BuildBase(root, points.back().x + 0.2f);
    AuthorPoints(stage, points);
    GameObject& boss = Marker("BossPosition", root, {points.back().x - 1.2f, 0, 0});
    stage.BossPosition = &boss;
    GameObject& pad = Marker("Pad", boss, {0, 0, 0});
    AddPicture(pad, "sprites/stage/BossPosition.png", {0.5f, 0.5f}, kBossPositionOrder);
}

void BuildTrench(GameObject& root) {
    auto& trench = root.AddComponent<TrenchItemCtrl>();
    // The pictures cross the lane centred on its ground line, above the lowered trench point.
    GameObject& trenchPicture = Marker("TrenchContainer", root, {0, kTrenchDepth, 0});
    AddPicture(trenchPicture, "sprites/stage/Trench.png", {0.5f, 0.5f}, kTrenchOrder);
    GameObject& roadblock = Marker("RoadblockContainer", root, {0, kTrenchDepth, 0});
    AddPicture(roadblock, "sprites/stage/Roadblock.png", {0.5f, 0.5f}, kTrenchOrder);
    trench.TrenchContainer = &trenchPicture;
    trench.RoadblockContainer = &roadblock;
}

}  // namespace

void StageItemBaseCtrl::RegisterTemplates() {
    engine::Templates::Register(kTrenchTemplate, BuildTrench);
    engine::Templates::Register(SceneController::kStageDefault,
                                [](GameObject& root) { BuildBase(root, 20.0f); });
    engine::Templates::Register(SceneController::kStageCampaign1,
                                [](GameObject& root) { BuildFixedStage(root, Lane(2, 4.5f)); });
    engine::Templates::Register(SceneController::kStageCampaign3,
                                [](GameObject& root) { BuildFixedStage(root, Lane(3, 4.5f)); });
    engine::Templates::Register(SceneController::kStageSingleMissionTutorial,
                                [](GameObject& root) { BuildFixedStage(root, Lane(3, 4.0f)); });
    const float bossGaps[] = {4.5f, 5.5f, 6.5f};
    for (int n = 1; n <= 3; ++n) {
        const float gap = bossGaps[n - 1];
        engine::Templates::Register("BossStage" + std::to_string(n),
                                    [gap](GameObject& root) { BuildBossStage(root, gap); });
    }
}
