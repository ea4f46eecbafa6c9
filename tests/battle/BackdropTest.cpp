// The backdrop's dressing over the lane fixture, on the Western Front backdrop (BG_1, campaign missions 1
// to 70), with the shipped sound bank on a recording audio device: the time of day and the weather from
// the seeded first value, the cloudy sky, mist, rain, wind, smoke and birds, their sounds, and what carries
// over from one mission to the next.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LaneFixture.hpp"
#include "battle/BackdropCost.hpp"
#include "battle/BirdItemCtrl.hpp"
#include "battle/DynamicsItems.hpp"
#include "battle/MistItemCtrl.hpp"
#include "battle/RainItemCtrl.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"
#include "common/AppServices.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/time/Timer.hpp"
#include "services/SoundController.hpp"

namespace battle_test {
namespace {

using D = DynamicsHelperCtrl::DayTime;
using W = DynamicsHelperCtrl::Weather;

// The first and second values of the generator seeded with `seed`.
float FirstValue(int seed) {
    engine::Random::InitState(seed);
    return engine::Random::Value();
}
float SecondValue(int seed) {
    engine::Random::InitState(seed);
    engine::Random::Value();
    return engine::Random::Value();
}

// The first Western Front mission from `from` on that gets a weather and passes `wanted`.
int MissionWhere(const std::function<bool(int)>& wanted, int from = 3) {
    for (int m = from; m <= 70; ++m)
        if (m % 8 != 1 && wanted(m)) return m;
    ADD_FAILURE() << "no mission found";
    return -1;
}

TEST(BackdropDecisions, TimeOfDayAndWeatherFromTheFirstValue) {
    struct Case {
        float v;
        D time;
        W weather;
    };
    const std::vector<Case> cases = {
        {0.0f, D::Morning, W::Normal}, {0.5f, D::Morning, W::Normal}, {0.51f, D::Evening, W::Rainy},
        {0.69f, D::Evening, W::Rainy}, {0.7f, D::Evening, W::Cloudy}, {0.79f, D::Evening, W::Cloudy},
        {0.8f, D::Night, W::Cloudy},   {0.89f, D::Night, W::Cloudy},  {0.9f, D::Night, W::Sunny},
        {1.0f, D::Night, W::Sunny},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DynamicsHelperCtrl::DayTimeFor(c.v), c.time) << c.v;
        EXPECT_EQ(DynamicsHelperCtrl::WeatherFor(c.v), c.weather) << c.v;
    }
}

class Backdrop : public LaneFixture {
protected:
    void SetUp() override {
        LaneFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::AudioDevice::Settings settings;
        settings.streamingAssetsPath = LANEWAR_SOURCE_ASSETS;
        settings.nullBackend = true;
        settings.recorder = recorder;
        settings.clock = [] { return engine::Time::realtimeAsDouble(); };
        AppServices::InstallAudio(std::make_unique<engine::AudioDevice>(std::move(settings)));
        auto& made = engine::GameObject::Create("SoundController").AddComponent<SoundController>();
        made.sounds = SoundController::LoadClips(AppServices::Audio());
        made.Init();
        mixer = &made;
        Init();
        ASSERT_NE(Dynamics(), nullptr);
        DynamicsHelperCtrl& dynamics = *Dynamics();
        // Plain settings each test changes as it needs; distinct tints so every product is visible.
        dynamics.enableDayTimeChange = true;
        dynamics.enableWeathers = true;
        dynamics.enableWind = false;
        dynamics.enableBirds = false;
        dynamics.enableMist = false;
        dynamics.enableSeaSound = false;
        dynamics.eveningShade = {1, 0.5f, 0.25f, 1};
        dynamics.nightShade = {0.25f, 0.5f, 0.75f, 1};
        dynamics.cloudyShade = {0.5f, 0.5f, 0.5f, 1};
        dynamics.nightShadeFactor = 1;
        // The backdrop is inactive until a mission shows it: its template colours and back picture.
        engine::SpriteRenderer* back = nullptr;
        for (auto* sprite : dynamics.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            base.push_back(sprite->color);
            if (back == nullptr || sprite->sortingOrder <= back->sortingOrder) back = sprite;
        }
        ASSERT_FALSE(base.empty());
        normalBack = back->sprite;
        ASSERT_NE(dynamics.CloudyBG, nullptr);
    }
    void TearDown() override {
        LaneFixture::TearDown();
        AppServices::Reset();
    }

    DynamicsHelperCtrl* Dynamics() const {
        engine::GameObject* bg = scene->StageItemBGContainer->FindChild("BG_1");
        return bg ? bg->GetComponent<StageItemBgPrefabCtrl>()->DynamicsHelper.get() : nullptr;
    }
    std::vector<engine::SpriteRenderer*> Sprites() const {
        return Dynamics()->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false);
    }
    // Every sprite has its template colour times `tint`.
    void ExpectColours(engine::Color tint, const std::string& what) const {
        const auto sprites = Sprites();
        ASSERT_EQ(sprites.size(), base.size()) << what;
        for (std::size_t i = 0; i < sprites.size(); ++i)
            EXPECT_EQ(sprites[i]->color, base[i] * tint) << what << ", sprite " << i;
    }
    engine::Color DayTint(int mission) const {
        if (mission % 2 != 0 || mission < 6) return engine::Color::white();
        switch (DynamicsHelperCtrl::DayTimeFor(FirstValue(mission))) {
            case D::Evening:
                return Dynamics()->eveningShade;
            case D::Night:
                return Dynamics()->nightShade;
            case D::Morning:
                break;
        }
        return engine::Color::white();
    }
    // The items of that template made for the mission (living).
    int Made(const std::string& name) const {
        int count = 0;
        for (const auto& made : Dynamics()->instances)
            if (made && made->name() == name && !made->isPendingDestroy()) ++count;
        return count;
    }
    // The clips started since the recorder was last cleared.
    std::multiset<std::string> Started() const {
        std::multiset<std::string> out;
        for (const auto& entry : recorder->Of(engine::AudioRecorder::Action::Play))
            out.insert(entry.clip);
        return out;
    }
    // Unloads the battle and lets the destroys take effect.
    void Unload() {
        scene->UnloadMission();
        host->Frame();
    }

    std::shared_ptr<engine::AudioRecorder> recorder = std::make_shared<engine::AudioRecorder>();
    SoundController* mixer = nullptr;
    std::vector<engine::Color> base;
    std::shared_ptr<engine::Sprite> normalBack;
};

TEST_F(Backdrop, EvenMissionsFromSixTakeTimeOfDayAndWeatherFromOneSeededValue) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    // Mission 12: both decisions from the first value seeded with 12; later draws continue from there.
    const float v = FirstValue(12);
    const float next = SecondValue(12);
    const W weather = DynamicsHelperCtrl::WeatherFor(v);
    const bool grey = weather == W::Rainy || weather == W::Cloudy;
    Load(12);
    EXPECT_EQ(dynamics.currentWeather, weather);
    ExpectColours(DayTint(12) * (grey ? dynamics.cloudyShade : engine::Color::white()), "mission 12");
    dynamics.UnloadMission();
    dynamics._currentMission = -1;
    dynamics.OnMissionLoaded();
    EXPECT_EQ(engine::Random::Value(), next);
    Unload();

    // Mission 13 (odd) keeps mission 12's time of day and takes its own weather over it.
    const W thirteen = DynamicsHelperCtrl::WeatherFor(FirstValue(13));
    const bool grey13 = thirteen == W::Rainy || thirteen == W::Cloudy;
    Load(13);
    EXPECT_EQ(dynamics.currentWeather, thirteen);
    ExpectColours(DayTint(12) * (grey13 ? dynamics.cloudyShade : engine::Color::white()), "mission 13");
    Unload();

    // Mission 17 (17 mod 8 = 1): no weather, the last one's colours and weather stay; only the sea sound.
    dynamics.enableSeaSound = true;
    recorder->Clear();
    Load(17);
    EXPECT_EQ(dynamics.currentWeather, thirteen);
    ExpectColours(DayTint(12) * (grey13 ? dynamics.cloudyShade : engine::Color::white()), "mission 17");
    EXPECT_EQ(Started().count("sea_sound"), 1u);
    EXPECT_EQ(Started().count("rain") + Started().count("snow_wind"), 0u);
    EXPECT_EQ(Made("RainItem") + Made("MistItem"), 0);
    Unload();

    // Mission 2: neither a time of day nor a weather.
    dynamics.enableSeaSound = false;
    Load(2);
    ExpectColours(DayTint(12) * (grey13 ? dynamics.cloudyShade : engine::Color::white()), "mission 2");
}

TEST_F(Backdrop, RainShowsTheCloudySkyAndTheNextMissionGetsItsOwnSkyBack) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    const int rainy =
        MissionWhere([](int m) { return DynamicsHelperCtrl::WeatherFor(FirstValue(m)) == W::Rainy; });
    const int clear =
        MissionWhere([](int m) { return DynamicsHelperCtrl::WeatherFor(FirstValue(m)) == W::Normal; });
    recorder->Clear();
    Load(rainy);
    EXPECT_EQ(dynamics.currentWeather, W::Rainy);
    EXPECT_EQ(dynamics.BackLayer()->sprite, dynamics.CloudyBG);
    EXPECT_EQ(dynamics._normalBackLayer, normalBack);
    EXPECT_EQ(Made("RainItem"), 1);
    EXPECT_EQ(Started().count("rain"), 1u);
    ASSERT_TRUE(dynamics._weatherSource);
    EXPECT_TRUE(dynamics._weatherSource->isPlaying());
    Unload();
    EXPECT_FALSE(dynamics._weatherSource);
    EXPECT_TRUE(dynamics.instances.empty());

    recorder->Clear();
    Load(clear);
    EXPECT_EQ(dynamics.currentWeather, W::Normal);
    EXPECT_EQ(dynamics.BackLayer()->sprite, normalBack);
    EXPECT_EQ(Made("RainItem"), 0);
    EXPECT_EQ(Started().count("rain"), 0u);
    ExpectColours(DayTint(clear), "a clear mission after rain");
}

TEST_F(Backdrop, WithMistEveryWeatherIsMistyUntinted) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    dynamics.enableMist = true;
    const int rainy =
        MissionWhere([](int m) { return DynamicsHelperCtrl::WeatherFor(FirstValue(m)) == W::Rainy; });
    recorder->Clear();
    Load(rainy);
    EXPECT_EQ(dynamics.currentWeather, W::Misty);
    EXPECT_EQ(Made("MistItem"), 1);
    EXPECT_EQ(Made("RainItem"), 0);
    ASSERT_TRUE(dynamics._mistItem);
    EXPECT_EQ(Started().count("snow_wind"), 1u);
    EXPECT_EQ(dynamics.BackLayer()->sprite, normalBack);
    ExpectColours(DayTint(rainy), "misty");
}

TEST_F(Backdrop, TintsDoNotAccumulateAndARestartKeepsItsWeather) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    // Two odd grey missions in a row (cloudy, then rainy): each is its own cloudy tint over the
    // template colours, not the second over the first.
    auto weatherOf = [](int m) { return DynamicsHelperCtrl::WeatherFor(FirstValue(m)); };
    const int first = MissionWhere([&](int m) { return m % 2 == 1 && weatherOf(m) == W::Cloudy; });
    const int second = MissionWhere([&](int m) { return m % 2 == 1 && weatherOf(m) == W::Rainy; }, first + 1);
    Load(first);
    ExpectColours(dynamics.cloudyShade, "a cloudy mission");
    Unload();
    Load(second);
    ExpectColours(dynamics.cloudyShade, "a rainy mission after it");
    EXPECT_EQ(Made("RainItem"), 1);

    // A restart: the same colours, and the rain and its sound come back.
    recorder->Clear();
    scene->RestartMission();
    scene->OnMissionLoaded();
    ExpectColours(dynamics.cloudyShade, "restarted");
    EXPECT_EQ(dynamics.currentWeather, W::Rainy);
    EXPECT_EQ(dynamics.BackLayer()->sprite, dynamics.CloudyBG);
    EXPECT_EQ(Made("RainItem"), 1);
    EXPECT_EQ(Started().count("rain"), 1u);
}

TEST_F(Backdrop, AFailedWindRollDoesNotEndTheWindForLaterMissions) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    dynamics.enableWind = true;
    // The roll is the second value of the mission's seed; rain never has wind.
    const int calm = MissionWhere([](int m) { return SecondValue(m) <= 0.7f; });
    const int windy = MissionWhere(
        [](int m) {
            return SecondValue(m) > 0.7f && DynamicsHelperCtrl::WeatherFor(FirstValue(m)) != W::Rainy;
        },
        calm + 1);
    const int wet = MissionWhere([](int m) {
        return SecondValue(m) > 0.7f && DynamicsHelperCtrl::WeatherFor(FirstValue(m)) == W::Rainy;
    });
    Load(calm);
    EXPECT_EQ(Made("LeafItem"), 0);
    Unload();
    EXPECT_TRUE(dynamics.enableWind);
    Load(windy);
    EXPECT_EQ(Made("LeafItem"), 1);
    Unload();
    Load(wet);
    EXPECT_EQ(Made("LeafItem"), 0);
    EXPECT_EQ(Made("RainItem"), 1);
}

TEST_F(Backdrop, RainFollowsPansFullyMistAtEightTenthsAndBothLeaveWithTheMission) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    engine::GameObject& eye = engine::GameObject::Create("MainCamera");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), eye.GetComponent<engine::Camera>());
    const int rainy =
        MissionWhere([](int m) { return DynamicsHelperCtrl::WeatherFor(FirstValue(m)) == W::Rainy; });
    Load(rainy);
    dynamics.StartMist();
    auto* rain = dynamics.instances.front()->GetComponent<RainItemCtrl>();
    MistItemCtrl* mist = dynamics._mistItem.get();
    ASSERT_NE(rain, nullptr);
    ASSERT_NE(mist, nullptr);
    const float rainX = rain->transform().position().x, mistX = mist->transform().position().x;
    const std::size_t listeners = camera->OnUpdateScenePan.ListenerCount();

    eye.transform().SetPosition(eye.transform().position() + engine::Vector3{10, 0, 0});
    camera->OnUpdateScenePan.Invoke();
    EXPECT_FLOAT_EQ(rain->transform().position().x - rainX, 10);
    EXPECT_FLOAT_EQ(mist->transform().position().x - mistX, 8);

    Unload();
    EXPECT_EQ(camera->OnUpdateScenePan.ListenerCount(), listeners - 2);
}

TEST_F(Backdrop, DistantSmokeCanRiseAtEveryPointTheLastOneIncluded) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    for (float x : {5.0f, 15.0f, 25.0f}) {
        engine::GameObject& point = engine::GameObject::Create("SmokePoint", &dynamics.gameObject());
        point.transform().SetLocalPosition({x, 2.5f, 0});
        dynamics.smokePoints.emplace_back(&point);
    }
    Load(4);
    std::set<float> seen;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        dynamics.StartDistantSmoke();
        seen.insert(dynamics.instances.back()->transform().position().x);
    }
    EXPECT_EQ(seen, (std::set<float>{5.0f, 15.0f, 25.0f}));
    EXPECT_EQ(dynamics.instances.back()->transform().position().y, 2.5f);
}

TEST_F(Backdrop, BirdsFlyInFlightsOfOneToThreeOneWayAndHoldStillWhilePaused) {
    DynamicsHelperCtrl& dynamics = *Dynamics();
    dynamics.enableBirds = true;
    Load(4);
    // The first flight within 3 to 14 whole seconds.
    float wait = engine::Timer::TimeRemaining(dynamics.birdsFlyingTimer);
    EXPECT_GE(wait, 3.0f);
    EXPECT_LE(wait, 14.0f);
    EXPECT_EQ(wait, std::floor(wait));
    std::set<int> counts;
    for (int flight = 0; flight < 8; ++flight) {
        const std::size_t before = dynamics.instances.size();
        host->Frames(static_cast<int>(wait * 60) + 2);
        std::vector<BirdItemCtrl*> birds;
        for (std::size_t i = before; i < dynamics.instances.size(); ++i)
            if (auto* bird =
                    dynamics.instances[i] ? dynamics.instances[i]->GetComponent<BirdItemCtrl>() : nullptr)
                birds.push_back(bird);
        ASSERT_GE(birds.size(), 1u) << "flight " << flight;
        ASSERT_LE(birds.size(), 3u) << "flight " << flight;
        counts.insert(static_cast<int>(birds.size()));
        for (BirdItemCtrl* bird : birds) {
            EXPECT_EQ(bird->isFromRight, birds.front()->isFromRight);
            EXPECT_EQ(bird->translationVector.x < 0, bird->isFromRight);
            EXPECT_EQ(bird->Container->transform().localScale().x < 0, bird->isFromRight);
        }
        // The next flight 30 to 39 s later.
        wait = engine::Timer::TimeRemaining(dynamics.birdsFlyingTimer);
        EXPECT_GE(wait, 29.9f);
        EXPECT_LE(wait, 39.0f);

        // A frame moves a bird by its per-frame speed; paused, it stays.
        BirdItemCtrl* bird = birds.front();
        const float x = bird->transform().position().x;
        host->Frame();
        EXPECT_NEAR(bird->transform().position().x - x, bird->translationVector.x, 1e-4f);
        scene->Pause(true);
        const float held = bird->transform().position().x;
        host->Frames(5);
        EXPECT_EQ(bird->transform().position().x, held);
        scene->Pause(false);
        wait = engine::Timer::TimeRemaining(dynamics.birdsFlyingTimer);
    }
    EXPECT_GT(counts.size(), 1u) << "every flight had the same number of birds";

    Unload();
    EXPECT_FALSE(engine::Timer::IsPending(dynamics.birdsFlyingTimer));
    EXPECT_TRUE(dynamics.instances.empty());
}

// Every location with all its weather at once (more than any mission gets: rain or snow, leaves and
// mist together) blends at most two screens' worth of pixels in the battle camera's view.
TEST_F(LaneFixture, EveryBackdropWithAllItsWeatherBlendsAtMostTwoScreens) {
    host->EnableNullRendering(1280, 720);
    engine::GameObject& eye = engine::GameObject::Create("MainCamera");
    eye.tag = "MainCamera";
    auto& view = eye.AddComponent<engine::Camera>();
    // The battle camera's view at the start of a battle on a 1280x720 screen.
    view.orthographicSize = 1.8f;
    eye.transform().SetLocalPosition({0, 0.9f, -10});
    Init();
    // Western Front, Frozen Front, Iron Storm, Desert Line, Jungle Pass, Mountain Gate, the boss stage.
    for (int mission : {50, 94, 120, 174, 224, 266, 556}) {
        Load(mission);
        DynamicsHelperCtrl* dynamics = scene->_activatedStageItemBG->DynamicsHelper.get();
        ASSERT_NE(dynamics, nullptr) << mission;
        dynamics->StartRain();
        dynamics->StartWind();
        dynamics->StartMist();
        dynamics->StartDistantSmoke();
        host->Frames(30);
        const float blended = BackdropCost::BlendedScreens(view);
        EXPECT_GT(blended, 0.2f) << mission;
        EXPECT_LE(blended, 2.0f) << mission;
        scene->UnloadMission();
        host->Frame();
    }
}

}  // namespace
}  // namespace battle_test
