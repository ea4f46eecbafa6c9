// The battle's sounds over the lane harness, with the shipped sound bank on a recording audio device:
// the start of a battle fades the menu out and plays the war horn, the approaching vehicles and the
// battle music; the intense phase swaps the tracks; unloading stops them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "LaneHarness.hpp"
#include "common/AppServices.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/time/Time.hpp"
#include "services/SoundController.hpp"

namespace battle_test {
namespace {

using Action = engine::AudioRecorder::Action;

class BattleSoundsTest : public LaneHarness {
protected:
    void SetUp() override {
        LaneHarness::SetUp();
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
    }
    void TearDown() override {
        LaneHarness::TearDown();
        AppServices::Reset();
    }

    // (clip, volume, loop) of every clip started since the recorder was cleared.
    std::vector<std::string> Started() const {
        std::vector<std::string> lines;
        for (const auto& entry : recorder->Of(Action::Play)) {
            char volume[16];
            std::snprintf(volume, sizeof volume, "%.4g", static_cast<double>(entry.volume));
            lines.push_back(entry.clip + " " + volume + (entry.loop ? " loop" : ""));
        }
        return lines;
    }

    std::shared_ptr<engine::AudioRecorder> recorder = std::make_shared<engine::AudioRecorder>();
    SoundController* mixer = nullptr;
};

TEST_F(BattleSoundsTest, ABattleStartsWithItsCuesAndMusicAndUnloadingStopsTheMusic) {
    Init();
    mixer->PlayBGMIfNotExists();  // the menu
    auto menuMusic = mixer->GetAudioSource("bgm");
    ASSERT_TRUE(menuMusic);
    recorder->Clear();

    Load(4);
    EXPECT_EQ(Started(),
              (std::vector<std::string>{"war_horn 0.325", "vehicle_approaching 0.65", "gameplay_bgm 0.7 loop",
                                        "gameplay_bgm_intense 0.7 loop"}));
    EXPECT_TRUE(mixer->IsFading(menuMusic.get()));
    EXPECT_FALSE(mixer->isBGMPlaying);
    auto normal = mixer->_gamePlayBGMSource;
    auto intense = mixer->_gamePlayIntenseBGMSource;
    ASSERT_TRUE(normal && intense);
    EXPECT_TRUE(normal->isPlaying());
    EXPECT_TRUE(intense->isPaused());

    host->RunFor(2.5f);
    EXPECT_FALSE(menuMusic->isPlaying());  // faded out
    EXPECT_TRUE(normal->isPlaying());

    scene->isGameplayIntense = true;
    mixer->RefreshGamePlayBGMIntensity();
    EXPECT_TRUE(normal->isPaused());
    EXPECT_TRUE(intense->isPlaying());

    scene->UnloadMission();
    EXPECT_FALSE(normal->isPlaying() || normal->isPaused());
    EXPECT_FALSE(intense->isPlaying() || intense->isPaused());
    mixer->PlayBGMIfNotExists();  // back in the menus the menu music starts again
    EXPECT_EQ(Started().back(), "bgm 0.3 loop");
}

TEST_F(BattleSoundsTest, WithBothSwitchesOffABattlePlaysNoCueAndItsMusicSilently) {
    mixer->Mute(true);
    Init();
    recorder->Clear();
    Load(4);
    EXPECT_EQ(Started(), (std::vector<std::string>{"gameplay_bgm 0 loop", "gameplay_bgm_intense 0 loop"}));
    mixer->MusicOn(true);
    EXPECT_FLOAT_EQ(mixer->_gamePlayBGMSource->volume(), 0.5f);
}

}  // namespace
}  // namespace battle_test
