/*
 * Checks the geometry of a battle lane at three levels: the trench count and gap rules alone,
 * index lookups on a small lane built by hand, and the lane and trench objects a loaded mission
 * ends up with. The tests on Lanes call Init once, then Load, inspect the stage, and unload before
 * loading the next mission. The gap rule carries state between calls in the lane's consecutive
 * flag, so those tests set the flag themselves and depend on the order of their calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LaneFixture.hpp"
#include "battle/TrenchItemCtrl.hpp"

namespace battle_test {
namespace {

using Lanes = LaneFixture;

struct Example {
    int mission;
    Data::DIFFICULTY difficulty;
    std::vector<float> points;
    // Can hold fewer entries than points has triples: mission 4 keeps its triple at 9.1, 9.3, 9.5,
    // but 9.3 is not a trench.
    std::vector<float> trenches;
    float rightLimit;
};

// The layout's worked examples, x relative to the left camera limit.
TEST_F(Lanes, ProceduralLayoutMatchesTheWorkedExamples) {
    // A trench sits between two points 0.2 to either side, and gaps run between the outer points
    // of neighbours. Mission 45 on HARD: 8.1 - 4.6 = 3.5, 13.0 - 8.5 = 4.5, 21.4 - 13.4 = 8.0,
    // 25.3 - 21.8 = 3.5. The last point follows 4.0 after the last triple, and the right limit 0.2
    // after that.
    const std::vector<Example> examples = {
        {12,
         Data::DIFFICULTY::MEDIUM,
         {0.2f, 4.2f, 4.4f, 4.6f, 11.35f, 11.55f, 11.75f, 18.5f, 18.7f, 18.9f, 22.9f},
         {4.4f, 11.55f, 18.7f},
         23.1f},
        {45,
         Data::DIFFICULTY::HARD,
         {0.2f, 4.2f, 4.4f, 4.6f, 8.1f, 8.3f, 8.5f, 13.0f, 13.2f, 13.4f, 21.4f, 21.6f, 21.8f, 25.3f, 25.5f,
          25.7f, 29.7f},
         {4.4f, 8.3f, 13.2f, 21.6f, 25.5f},
         29.9f},
        {4,
         Data::DIFFICULTY::EASY,
         {0.2f, 4.2f, 4.4f, 4.6f, 9.1f, 9.3f, 9.5f, 14.0f, 14.2f, 14.4f, 18.4f},
         {4.4f, 14.2f},
         18.6f},
    };
    Init();
    for (const Example& example : examples) {
        SCOPED_TRACE(example.mission);
        // Set before Load, since the gaps depend on the difficulty at the time the lane is laid
        // out.
        items->GetMissionItem(example.mission)->difficulty = example.difficulty;
        Load(example.mission);
        ASSERT_NE(Lane(), nullptr);
        const std::vector<float> points = PointXs();
        // Fatal on a mismatch, because the loop below indexes both vectors by the same i.
        ASSERT_EQ(points.size(), example.points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_NEAR(points[i], example.points[i], 1e-4f) << i;
        const std::vector<float> trenches = TrenchXs();
        ASSERT_EQ(trenches.size(), example.trenches.size());
        for (std::size_t t = 0; t < trenches.size(); ++t)
            EXPECT_NEAR(trenches[t], example.trenches[t], 1e-4f) << t;
        const float x0 = RealStage()->CameraClampLeft->transform().position().x;
        EXPECT_NEAR(RealStage()->CameraClampRight->transform().position().x - x0, example.rightLimit, 1e-4f);
        // Compares addresses: the ends must be the very objects in Points, not others at the same
        // place.
        EXPECT_EQ(Lane()->StartPoint.get(), Lane()->Points.front().get());
        EXPECT_EQ(Lane()->EndPoint.get(), Lane()->Points.back().get());
        // Trench points lie 0.3 below the others; mission 4's plain point does not.
        const float y0 = RealStage()->CameraClampLeft->transform().position().y;
        for (const auto& point : Lane()->Points) {
            // Matches only the middle point of a trench's triple; the points 0.2 to either side
            // keep the height y0.
            const bool trench = Lane()->PositionToTrenchIndex(point->transform().position()) != -1;
            EXPECT_NEAR(point->transform().position().y, trench ? y0 - 0.3f : y0, 1e-5f);
        }
        // The stage counts the lane's trenches, not the formula's.
        EXPECT_EQ(RealStage()->occuppiedTrenchEnemy, static_cast<int>(example.trenches.size()));
        scene->UnloadMission();
    }
}

// Samples both sides of each band edge. Mission 296 lies inside the top band, yet has 3 trenches
// instead of 7.
TEST(TrenchCount, FollowsTheMissionBands) {
    const std::vector<std::pair<int, int>> cases = {{1, 2},  {2, 2},   {3, 3},  {20, 3}, {21, 4},
                                                    {40, 4}, {41, 5},  {60, 5}, {61, 6}, {80, 6},
                                                    {81, 7}, {300, 7}, {296, 3}};
    for (const auto& [mission, count] : cases)
        EXPECT_EQ(WaypointsHelperCtrl::TrenchCountFor(mission), count) << mission;
}

TEST(TrenchGaps, ScaleByMissionBandAndAlternateFromFourTrenches) {
    engine::GameObject& object = engine::GameObject::Create("Lane");
    auto& lane = object.AddComponent<WaypointsHelperCtrl>();
    // The base gap of 4.5 scaled at the band edges.
    const std::vector<std::pair<int, float>> scaled = {{10, 4.5f},  {11, 6.75f}, {15, 6.75f}, {16, 5.85f},
                                                       {20, 5.85f}, {21, 5.4f},  {25, 5.4f},  {26, 4.5f}};
    for (const auto& [mission, gap] : scaled) {
        // The call flips the flag, so it is reset to give each case the same start.
        lane.consecutive = false;
        EXPECT_NEAR(lane.InBetweenTrenchDistance(mission, 3, Data::DIFFICULTY::EASY, 2), gap, 1e-5f)
            << mission;
    }
    // With four or more trenches: wide and narrow alternate, the call flips the flag.
    lane.consecutive = true;
    std::vector<float> gaps;
    // k numbers the gaps from 1, so five trenches have four.
    for (int k = 1; k <= 4; ++k)
        gaps.push_back(lane.InBetweenTrenchDistance(41, 5, Data::DIFFICULTY::EASY, k));
    EXPECT_EQ(gaps, (std::vector<float>{8.0f, 4.5f, 8.0f, 4.5f}));
    // Below four trenches the flag flips but the gap stays 4.5.
    lane.consecutive = true;
    EXPECT_EQ(lane.InBetweenTrenchDistance(5, 3, Data::DIFFICULTY::EASY, 1), 4.5f);
    EXPECT_FALSE(lane.consecutive);
    // MEDIUM narrows the first gap; HARD the first and the last; mission 296 is fixed and does not flip.
    lane.consecutive = true;
    EXPECT_EQ(lane.InBetweenTrenchDistance(41, 5, Data::DIFFICULTY::MEDIUM, 1), 3.5f);
    // The call before left the flag false, so this is the ordinary narrow gap: MEDIUM does not
    // touch the last one.
    EXPECT_EQ(lane.InBetweenTrenchDistance(41, 5, Data::DIFFICULTY::MEDIUM, 4), 4.5f);
    lane.consecutive = false;
    // With the flag false the gap would be 4.5; HARD replaces it with 3.5.
    EXPECT_EQ(lane.InBetweenTrenchDistance(41, 5, Data::DIFFICULTY::HARD, 4), 3.5f);
    lane.consecutive = true;
    EXPECT_EQ(lane.InBetweenTrenchDistance(296, 3, Data::DIFFICULTY::HARD, 1), 4.5f);
    EXPECT_TRUE(lane.consecutive);
    engine::DestroyImmediate(&object);
}

// A lane of points at x 0, 1, 2 (trench), 3 (trench), 4.
class IndexQueries : public ::testing::Test {
protected:
    void SetUp() override {
        auto& lane = root.AddComponent<WaypointsHelperCtrl>();
        helper = &lane;
        for (float x : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
            engine::GameObject& point = lane.CreateWP({x, 0, 0});
            // Points and Trenches refer to the same objects, added in ascending x: trench 0 is
            // point 2 and trench 1 is point 3.
            lane.Points.emplace_back(&point);
            if (x == 2.0f || x == 3.0f) lane.Trenches.emplace_back(&point);
        }
    }
    void TearDown() override { engine::DestroyImmediate(&root); }

    engine::GameObject& root = engine::GameObject::Create("Lane");
    // Belongs to root, so it must not be used after TearDown.
    WaypointsHelperCtrl* helper = nullptr;
};

TEST_F(IndexQueries, ComparePositionsExactly) {
    // For a player the answer is the last point at or left of x, for an enemy the first at or
    // right of it, and -1 if there is none. At x 1.5 that gives 1 and 2. A trench needs an exact
    // match, so even the next float after 2 gives -1.
    struct Case {
        float x;
        int player;
        int enemy;
        int trench;
    };
    const std::vector<Case> cases = {
        {2.0f, 2, 2, 0},    {1.5f, 1, 2, -1},  {3.0f, 3, 3, 1},
        {-0.5f, -1, 0, -1}, {4.5f, 4, -1, -1}, {std::nextafter(2.0f, 3.0f), 2, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The points lie at y 0, so a y of 5 shows that height plays no part in the lookup.
        EXPECT_EQ(helper->PositionToPointIndex({c.x, 5, 0}, false), c.player);
        EXPECT_EQ(helper->PositionToPointIndex({c.x, 5, 0}, true), c.enemy);
        EXPECT_EQ(helper->PositionToTrenchIndex({c.x, 5, 0}), c.trench);
    }
    EXPECT_TRUE(helper->IsPointIsTrench(2));
    EXPECT_FALSE(helper->IsPointIsTrench(1));
    EXPECT_FALSE(helper->IsPointIsTrench(9));
    EXPECT_EQ(helper->PointToTrenchIndex(3), 1);
    EXPECT_EQ(helper->PointToTrenchIndex(0), -1);
    EXPECT_EQ(helper->TrenchToPointIndex(1), 3);
    // An unknown trench index gives 0, not the -1 of the opposite lookup.
    EXPECT_EQ(helper->TrenchToPointIndex(7), 0);
}

TEST_F(IndexQueries, AWalkArrivesExactlyOnThePoint) {
    // Steps that do not divide the distance still end exactly on the trench's x.
    float x = 0.0f;
    const float target = helper->TrenchPosition(0).x;
    int steps = 0;
    // The limit turns a walk that never arrives into a failure instead of a hang. Here 28 steps of
    // 0.07 reach about 1.96, and the 29th stops at 2 instead of passing it.
    while (x != target && steps < 1000) {
        x = WaypointsHelperCtrl::WalkStep(x, target, 0.07f);
        ++steps;
    }
    EXPECT_EQ(x, target);
    EXPECT_EQ(helper->PositionToTrenchIndex({x, 0, 0}), 0);
    EXPECT_EQ(WaypointsHelperCtrl::WalkStep(4.0f, 3.0f, 0.3f), 3.7f);
    // No distance left, or none that makes sense, ends the walk where it is.
    EXPECT_EQ(WaypointsHelperCtrl::WalkStep(1.0f, 3.0f, 0.0f), 1.0f);
    EXPECT_EQ(WaypointsHelperCtrl::WalkStep(1.0f, 3.0f, std::nanf("")), 1.0f);
}

TEST_F(Lanes, TrenchObjectsShowTheirMissionTypesPiece) {
    Init();
    Load(4);
    // The true argument includes inactive objects in the search.
    auto trenches = RealStage()->Art->GetComponentsInChildren<TrenchItemCtrl>(true);
    ASSERT_EQ(trenches.size(), 2u);
    for (TrenchItemCtrl* trench : trenches) {
        EXPECT_TRUE(trench->TrenchContainer->activeSelf());
        EXPECT_FALSE(trench->RoadblockContainer->activeSelf());
    }
    EXPECT_NEAR(trenches[0]->transform().position().x, 4.4f, 1e-5f);
    EXPECT_NEAR(trenches[1]->transform().position().x, 14.2f, 1e-5f);
    scene->UnloadMission();

    // A boss stage: roadblocks only, at trench indices 1 and 4; a challenge shows neither piece.
    Load(554);
    ASSERT_NE(RealStage(), nullptr);
    // Fetched again, since the earlier pointers belong to the mission just unloaded.
    trenches = RealStage()->Art->GetComponentsInChildren<TrenchItemCtrl>(true);
    ASSERT_EQ(trenches.size(), 2u);
    // Compared exactly, as PositionToTrenchIndex finds a trench only at its exact x.
    EXPECT_EQ(trenches[0]->transform().position().x, Lane()->TrenchPosition(1).x);
    EXPECT_EQ(trenches[1]->transform().position().x, Lane()->TrenchPosition(4).x);
    for (TrenchItemCtrl* trench : trenches) {
        EXPECT_FALSE(trench->TrenchContainer->activeSelf());
        EXPECT_TRUE(trench->RoadblockContainer->activeSelf());
    }
    // Must come before Instantiate, as the new object's pieces are checked straight after it is
    // created.
    scene->currentMissionType = Data::MissionType::CHALLENGES;
    engine::GameObject* challenge = engine::Instantiate("TrenchItem", nullptr, true);
    ASSERT_NE(challenge, nullptr);
    auto* piece = challenge->GetComponent<TrenchItemCtrl>();
    EXPECT_FALSE(piece->TrenchContainer->activeSelf());
    EXPECT_FALSE(piece->RoadblockContainer->activeSelf());
}

}  // namespace
}  // namespace battle_test
