#include <gtest/gtest.h>

#include <vector>

#include "LaneFixture.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"

namespace battle_test {
namespace {

class Backdrop : public LaneFixture {
protected:
    DynamicsHelperCtrl* Dynamics() const {
        engine::GameObject* bg = scene->StageItemBGContainer->FindChild("BG_1");
        return bg ? bg->GetComponent<StageItemBgPrefabCtrl>()->DynamicsHelper.get() : nullptr;
    }
    std::vector<engine::Color> Colours() const {
        std::vector<engine::Color> out;
        for (auto* sprite : Dynamics()->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false))
            out.push_back(sprite->color);
        return out;
    }
};

TEST(DayTime, FromTheFirstValue) {
    using D = DynamicsHelperCtrl::DayTime;
    const std::vector<std::pair<float, D>> cases = {{0.0f, D::Morning},  {0.5f, D::Morning},
                                                    {0.51f, D::Evening}, {0.79f, D::Evening},
                                                    {0.8f, D::Night},    {1.0f, D::Night}};
    for (const auto& [v, time] : cases)
        EXPECT_EQ(DynamicsHelperCtrl::DayTimeFor(v), time) << v;
}

TEST_F(Backdrop, EvenMissionsFromSixGetTheirSeededTimeOfDayOnce) {
    Init();
    ASSERT_NE(Dynamics(), nullptr);
    DynamicsHelperCtrl& dynamics = *Dynamics();
    dynamics.eveningShade = {1, 0.5f, 0.25f, 1};
    dynamics.nightShade = {0.2f, 0.3f, 0.4f, 1};
    dynamics.nightShadeFactor = 0.5f;

    // The tint follows the first value of the generator seeded with the mission number.
    auto expected = [&dynamics](int mission) {
        engine::Random::InitState(mission);
        const float v = engine::Random::Value();
        engine::Color tint = engine::Color::white();
        if (DynamicsHelperCtrl::DayTimeFor(v) == DynamicsHelperCtrl::DayTime::Evening)
            tint = dynamics.eveningShade;
        if (DynamicsHelperCtrl::DayTimeFor(v) == DynamicsHelperCtrl::DayTime::Night)
            tint = dynamics.nightShade;
        return tint * dynamics.nightShadeFactor;
    };
    const engine::Color twelve = expected(12);
    Load(12);
    std::vector<engine::Color> colours = Colours();
    ASSERT_FALSE(colours.empty());
    for (const engine::Color& c : colours)
        EXPECT_EQ(c, twelve);
    // The battle's later draws continue from the seeded sequence.
    engine::Random::InitState(12);
    engine::Random::Value();
    const float next = engine::Random::Value();
    scene->UnloadMission();

    // Mission 13 (odd) keeps the colours; mission 12 again (a restart) changes nothing.
    for (auto* sprite : Dynamics()->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->color = {0.9f, 0.9f, 0.9f, 1};
    dynamics._currentMission = 12;
    Load(12);
    for (const engine::Color& c : Colours())
        EXPECT_EQ(c, (engine::Color{0.9f, 0.9f, 0.9f, 1}));
    scene->UnloadMission();
    Load(13);
    for (const engine::Color& c : Colours())
        EXPECT_EQ(c, (engine::Color{0.9f, 0.9f, 0.9f, 1}));
    scene->UnloadMission();

    // A fresh dressing of 12 after another mission tints again, and the next draw is the seeded one.
    dynamics._currentMission = -1;
    scene->LoadCampaign(12, Data::LocationType::LOCATION_1);
    dynamics.OnMissionLoaded();
    EXPECT_EQ(engine::Random::Value(), next);
    for (const engine::Color& c : Colours())
        EXPECT_EQ(c, twelve);
}

}  // namespace
}  // namespace battle_test
