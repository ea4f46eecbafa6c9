#pragma once
// The lane harness with the shipped pixel sheets and a battle running: the base of the battlefield-item
// tests. Add() places an item as the orchestrator does; Effects() counts the death effects shown.

#include <gtest/gtest.h>

#include "battle/LaneHarness.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/Files.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

namespace units_test {

// The stage of every test battle, a small authored lane:
//   points  -8   -6   -4   -2    0    2    4    6    8
//   trench            T0        T1        T2          (end)
inline constexpr float kPoints[] = {-8, -6, -4, -2, 0, 2, 4, 6, 8};
inline constexpr float kTrenches[] = {-4, 0, 4};

inline void BuildTestLane(engine::GameObject& root) {
    auto& stage = root.AddComponent<battle_test::RecordingStage>();
    engine::GameObject& laneObject = engine::GameObject::Create("WaypointsHelper", &root);
    auto& lane = laneObject.AddComponent<WaypointsHelperCtrl>();
    for (float x : kPoints) {
        engine::GameObject& point = engine::GameObject::Create("WP", &laneObject);
        point.transform().SetLocalPosition({x, 0, 0});
        lane.Points.push_back(&point);
        for (float t : kTrenches)
            if (t == x) lane.Trenches.push_back(&point);
    }
    lane.StartPoint = lane.Points.front();
    lane.EndPoint = lane.Points.back();
    stage.WaypointsHelper = &lane;
    stage.GroundLevel = &engine::GameObject::Create("GroundLevel", &root);
}

class UnitHarness : public battle_test::LaneHarness {
protected:
    void ConfigureBuild() override { engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS); }

    void SetUp() override {
        LaneHarness::SetUp();
        engine::Templates::Register(SceneItemBaseCtrl::kDeathEffect,
                                    [](engine::GameObject& root) { root.AddComponent<ParticleItemCtrl>(); });
        scene->particlesPooler.emplace_back(SceneItemBaseCtrl::kDeathEffect, 2);
        for (const std::string& name : SceneController::StageTemplates())
            engine::Templates::Register(name, BuildTestLane);
        Init();
        Load(5);
        ASSERT_TRUE(scene->warStarted);
    }

    void TearDown() override {
        LaneHarness::TearDown();
        engine::Files::SetStreamingAssetsPath("");
    }

    SceneItemBaseCtrl& Add(int itemId, bool isEnemy = false, float x = 0) {
        SceneItemBaseCtrl* item = scene->AddSceneItem(itemId, {}, isEnemy, {x, 0, 0});
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // The record of an item, to change for one test (the catalogue is rebuilt for each test).
    Data::SceneItemData& Record(int itemId) { return *items->GetSceneItemById(itemId); }

    int Effects() const {
        int active = 0;
        for (const auto& pool : scene->particlesPooler)
            active += pool.ActiveCount();
        return active;
    }

    static SceneItemPixelSpriteCtrl* Pixel(const SceneItemBaseCtrl& item) {
        return item.RenderHelper ? item.RenderHelper->pixelSpriteInstance.get() : nullptr;
    }

    static constexpr int kRifleman = 56;
    static constexpr int kOfficer = 57;
    static constexpr int kArmoredCar = 254;
    static constexpr int kPillbox = 297;
    static constexpr int kSupplyTruck = 259;
};

}  // namespace units_test
