/*
 * Sets up a running battle without the game's normal start: Open points the engine's global state
 * at the source assets and an in-memory preference store, builds the item data, registers a stage
 * template for the given lane, then instantiates the camera and scene controller and loads the
 * campaign. Close undoes the global settings and frees the data, and the defaulted destructor does
 * not call it.
 */
#include "BenchBattle.hpp"

#include <fstream>
#include <sstream>
#include <string>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/Random.hpp"
#include "store/LocalStore.hpp"

namespace {

constexpr int kCampaign = 5;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

// The stage: the lane's points and the ground level.
void BuildLane(engine::GameObject& root, BenchBattle::Lane lane) {
    auto& stage = root.AddComponent<StageItemBaseCtrl>();
    engine::GameObject& laneObject = engine::GameObject::Create("WaypointsHelper", &root);
    auto& helper = laneObject.AddComponent<WaypointsHelperCtrl>();
    // Inclusive bound: points counts the gaps, so 4 points from start -8 with spacing 4 give five
    // waypoints, -8 to 8. With points at least 0 the list is never empty, which front() and back()
    // below require.
    for (int i = 0; i <= lane.points; ++i) {
        engine::GameObject& point = engine::GameObject::Create("WP", &laneObject);
        point.transform().SetLocalPosition({lane.start + lane.spacing * static_cast<float>(i), 0, 0});
        helper.Points.push_back(&point);
    }
    helper.StartPoint = helper.Points.front();
    helper.EndPoint = helper.Points.back();
    stage.WaypointsHelper = &helper;
    stage.GroundLevel = &engine::GameObject::Create("GroundLevel", &root);
}

}  // namespace

BenchBattle::BenchBattle() = default;
BenchBattle::~BenchBattle() = default;

bool BenchBattle::Open(Lane lane) {
    Config::ResetToDefaults();
    engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    // A fixed seed makes the random sequence start the same in each run, so timings compare like
    // with like.
    engine::Random::InitState(1);
    items = std::make_unique<Items>(false);
    if (!items->BuildFromText(ReadFile(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json")))
        return false;
    store = std::make_unique<LocalStore>();
    store->LoadUserData("", nullptr);
    SceneController::RegisterTemplate();
    // Registered before the campaign loads, so stage names resolve to the bare lane. The lambda
    // copies lane because it outlives this call.
    for (const std::string& name : SceneController::StageTemplates())
        engine::Templates::Register(name, [lane](engine::GameObject& root) { BuildLane(root, lane); });
    engine::GameObject* camera = engine::Instantiate(SceneController::kMainCamera, nullptr, true);
    engine::GameObject* object = engine::Instantiate("SceneController", nullptr, true);
    scene = object ? object->GetComponent<SceneController>() : nullptr;
    if (scene == nullptr || camera == nullptr) return false;
    scene->Init();
    scene->LoadCampaign(kCampaign, items->GetLocationType(kCampaign));
    scene->OnMissionLoaded();
    // A battle that did not start counts as failure, so no idle scene is measured.
    if (!scene->warStarted) return false;
    scene->DeactivateStageItemBG();
    return true;
}

bool BenchBattle::Open() {
    return Open(Lane{});
}

void BenchBattle::Close() {
    engine::Templates::Clear();
    store.reset();
    items.reset();
    engine::PlayerPrefs::SetStore(nullptr);
    Config::ResetToDefaults();
}
