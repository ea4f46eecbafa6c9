// The sound mixer's rules, checked on the audio device's null back end with a recorder: which clip
// plays on which source of which pool, at what volume, what the fades and the two switches do, and
// what the battle music does between the calm and the intense phase. Frames run on the test host, and
// the device clock follows its real time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Time.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"
#include "support/WavFile.hpp"

namespace {

using Action = engine::AudioRecorder::Action;
using engine::AudioSource;
using Pool = std::vector<std::unique_ptr<AudioSource>>;
using Type = SoundController::Type;

class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Config::ResetToDefaults();
        // Music and loops are short (they loop); one-shot effects outlast every test's frames.
        const std::pair<const char*, double> clips[] = {
            {"bgm", 1.0},     {"gameplay_bgm", 1.0}, {"gameplay_bgm_intense", 1.0},
            {"whistle", 6.0}, {"shot", 6.0},         {"walk", 1.0},
            {"rain", 1.0},
        };
        for (const auto& [name, seconds] : clips)
            test_support::WriteWav(folder.path() / "sounds" / (std::string(name) + ".wav"), seconds, 8000);
        InstallDevice();
        store = std::make_unique<LocalStore>();
        store->SetIsSoundEffectsOn(true);
        store->SetIsMusicOn(true);
    }

    void TearDown() override {
        AppServices::Reset();
        Config::ResetToDefaults();
    }

    void InstallDevice() {
        engine::AudioDevice::Settings settings;
        settings.streamingAssetsPath = folder.path();
        settings.nullBackend = true;
        settings.recorder = recorder;
        settings.clock = [] { return engine::Time::realtimeAsDouble(); };
        AppServices::InstallAudio(std::make_unique<engine::AudioDevice>(std::move(settings)));
    }

    // A mixer as the main scene makes it: the sounds folder as its bank, then Init.
    SoundController& MakeMixer(bool init = true) {
        auto& made = engine::GameObject::Create("SoundController").AddComponent<SoundController>();
        made.sounds = SoundController::LoadClips(AppServices::Audio());
        if (init) made.Init();
        return made;
    }

    // The slot of `pool` that a source is, or -1.
    static int SlotOf(const Pool& pool, const AudioSource* source) {
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i].get() == source) return static_cast<int>(i);
        return -1;
    }
    static int SlotOf(const Pool& pool, int sourceNumber) {
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i]->number() == sourceNumber) return static_cast<int>(i);
        return -1;
    }

    // Pool slots of the clips started since the recorder was last cleared, in order.
    std::vector<int> StartedSlots(const Pool& pool) const {
        std::vector<int> slots;
        for (const auto& entry : recorder->Of(Action::Play))
            slots.push_back(SlotOf(pool, entry.source));
        return slots;
    }

    engine::TestHost host;
    test_support::TempFolder folder;
    std::shared_ptr<engine::AudioRecorder> recorder = std::make_shared<engine::AudioRecorder>();
    std::unique_ptr<LocalStore> store;
};

TEST_F(SoundControllerTest, InitTakesTheStoredSwitchesAndBuildsTheBankAndThreePools) {
    store->SetIsSoundEffectsOn(false);
    store->SetIsMusicOn(true);
    SoundController& mixer = MakeMixer(false);
    EXPECT_EQ(SoundController::instance.get(), &mixer);  // from its creation on
    mixer.Init();
    EXPECT_FALSE(mixer.isSoundEffectsOn);
    EXPECT_TRUE(mixer.isMusicOn);
    EXPECT_EQ(mixer.soundEffectsSourceSlots.size(), 10u);
    EXPECT_EQ(mixer.musicSourceSlots.size(), 4u);
    EXPECT_EQ(mixer.envSoundsSourceSlots.size(), 4u);
    EXPECT_EQ(mixer.soundEffectSlotIndex, -1);
    EXPECT_EQ(mixer.musicSlotIndex, -1);
    EXPECT_EQ(mixer.envSoundSlotIndex, -1);
    EXPECT_EQ(mixer._soundsMap.size(), 7u);
    ASSERT_TRUE(mixer.GetSoundByName("whistle"));
    EXPECT_EQ(mixer.GetSoundByName("whistle")->name(), "whistle");

    mixer.Init();  // again: built anew, not doubled
    EXPECT_EQ(mixer.soundEffectsSourceSlots.size(), 10u);
    EXPECT_EQ(mixer._soundsMap.size(), 7u);
}

TEST_F(SoundControllerTest, EffectsTakeTheSlotsInTurnAndTheEleventhCutsOffTheFirst) {
    SoundController& mixer = MakeMixer();
    auto first = mixer.PlaySoundEffect("shot", false, 1.0f);
    ASSERT_TRUE(first);
    for (int i = 1; i < 10; ++i)
        mixer.PlaySoundEffect("shot", false, 1.0f);
    EXPECT_TRUE(first->isPlaying());
    auto eleventh = mixer.PlaySoundEffect("whistle", false, 1.0f);

    EXPECT_EQ(StartedSlots(mixer.soundEffectsSourceSlots),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(eleventh, first);  // the same source, now playing the whistle
    EXPECT_EQ(first->clip()->name(), "whistle");
    const auto stops = recorder->Of(Action::Stop);
    ASSERT_EQ(stops.size(), 1u);  // the shot on slot 0 was cut off, nothing else
    EXPECT_EQ(stops[0].clip, "shot");
    EXPECT_EQ(SlotOf(mixer.soundEffectsSourceSlots, stops[0].source), 0);
    // The other pools were not touched.
    EXPECT_EQ(mixer.musicSlotIndex, -1);
    EXPECT_EQ(mixer.envSoundSlotIndex, -1);
}

// A fading source is passed over once; the pools keep their own indexes.
TEST_F(SoundControllerTest, ASlotThatIsFadingIsPassedOverOnceInItsOwnPool) {
    struct Case {
        const char* what;
        Type type;
        std::vector<int> fading;  // slots playing when everything fades out
        int indexBefore;
        int expectedSlot;
    };
    const Case cases[] = {
        {"effect after a fading slot 3", Type::SOUND_FX, {3}, 2, 4},
        {"effects with slots 3 and 4 fading", Type::SOUND_FX, {3, 4}, 2, 4},
        {"effect wrapping past a fading slot 0", Type::SOUND_FX, {0}, 9, 1},
        {"ambient after a fading slot 1", Type::ENV, {1}, 0, 2},
        {"ambient with slots 1 and 2 fading", Type::ENV, {1, 2}, 0, 2},
        {"music after a fading slot 0", Type::MUSIC, {0}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundController& mixer = MakeMixer();
        Pool& pool = c.type == Type::SOUND_FX ? mixer.soundEffectsSourceSlots
                     : c.type == Type::ENV    ? mixer.envSoundsSourceSlots
                                              : mixer.musicSourceSlots;
        int& index = c.type == Type::SOUND_FX ? mixer.soundEffectSlotIndex
                     : c.type == Type::ENV    ? mixer.envSoundSlotIndex
                                              : mixer.musicSlotIndex;
        const auto clip = mixer.GetSoundByName("walk");
        for (int slot : c.fading) {
            index = slot - 1;
            mixer.PlaySound(clip, true, 0.8f, c.type);
        }
        mixer.StopAllSounds();
        for (int slot : c.fading)
            EXPECT_TRUE(mixer.IsFading(pool[static_cast<std::size_t>(slot)].get())) << "slot " << slot;

        const int musicIndex = mixer.musicSlotIndex;
        const int effectIndex = mixer.soundEffectSlotIndex;
        index = c.indexBefore;
        auto played = mixer.PlaySound(mixer.GetSoundByName("shot"), false, 0.6f, c.type);
        EXPECT_EQ(SlotOf(pool, played.get()), c.expectedSlot);
        EXPECT_EQ(index, c.expectedSlot);
        if (c.type == Type::ENV) {
            EXPECT_EQ(mixer.musicSlotIndex, musicIndex);
            EXPECT_EQ(mixer.soundEffectSlotIndex, effectIndex);
        }

        // Whether or not its slot was fading, the new sound plays on at its own volume once every
        // fade is over; the faded sources end stopped with their volume back.
        host.RunFor(2.5f);
        EXPECT_TRUE(played->isPlaying());
        EXPECT_FLOAT_EQ(played->volume(), 0.6f);
        EXPECT_EQ(played->clip()->name(), "shot");
        for (int slot : c.fading) {
            if (slot == c.expectedSlot) continue;
            const AudioSource& faded = *pool[static_cast<std::size_t>(slot)];
            EXPECT_FALSE(faded.isPlaying()) << "slot " << slot;
            EXPECT_FLOAT_EQ(faded.volume(), 0.8f) << "slot " << slot;
            EXPECT_FALSE(mixer.IsFading(&faded));
        }
        engine::DestroyImmediate(&mixer.gameObject());
    }
}

TEST_F(SoundControllerTest, EachOperationPlaysItsClipOnItsPoolAtItsVolume) {
    struct Case {
        const char* what;
        bool musicOn;
        void (*play)(SoundController&);
        const char* clip;
        Type pool;
        float volume;
        bool loop;
    };
    const Case cases[] = {
        {"an effect is scaled by 0.65", true,
         [](SoundController& m) { m.PlaySoundEffect("whistle", false, 0.35f); }, "whistle", Type::SOUND_FX,
         0.2275f, false},
        {"a looped effect", true, [](SoundController& m) { m.PlaySoundEffect("walk", true, 1.0f); }, "walk",
         Type::SOUND_FX, 0.65f, true},
        {"an ambient sound always loops, unscaled", true,
         [](SoundController& m) { m.PlayEnvSoundEffect("rain", 0.8f); }, "rain", Type::ENV, 0.8f, true},
        {"menu music", true, [](SoundController& m) { m.PlayBGMIfNotExists(); }, "bgm", Type::MUSIC, 0.3f,
         true},
        {"menu music with music off", false, [](SoundController& m) { m.PlayBGMIfNotExists(); }, "bgm",
         Type::MUSIC, 0.0f, true},
        {"battle music", true, [](SoundController& m) { m.PlayGamePlayBGM(); }, "gameplay_bgm", Type::MUSIC,
         0.7f, true},
        {"battle music with music off", false, [](SoundController& m) { m.PlayGamePlayBGM(); },
         "gameplay_bgm", Type::MUSIC, 0.0f, true},
        {"music ignores the switch", false,
         [](SoundController& m) { m.PlayMusic(m.GetSoundByName("bgm"), false, 0.9f); }, "bgm", Type::MUSIC,
         0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->SetIsMusicOn(c.musicOn);
        SoundController& mixer = MakeMixer();
        recorder->Clear();
        c.play(mixer);
        ASSERT_FALSE(recorder->Of(Action::Play).empty());
        const auto started = recorder->Of(Action::Play).front();
        EXPECT_EQ(started.clip, c.clip);
        EXPECT_FLOAT_EQ(started.volume, c.volume);
        EXPECT_EQ(started.loop, c.loop);
        const Pool& pool = c.pool == Type::SOUND_FX ? mixer.soundEffectsSourceSlots
                           : c.pool == Type::ENV    ? mixer.envSoundsSourceSlots
                                                    : mixer.musicSourceSlots;
        EXPECT_EQ(SlotOf(pool, started.source), 0);
        engine::DestroyImmediate(&mixer.gameObject());
    }
}

TEST_F(SoundControllerTest, WhatCannotBePlayedReturnsNullAndPlaysNothing) {
    // Before Init: no sources yet, and a caller asking every frame gets one warning in all.
    SoundController& unready = MakeMixer(false);
    ASSERT_FALSE(unready.sounds.empty());
    {
        test_support::LogCapture log;
        for (int frame = 0; frame < 100; ++frame) {
            EXPECT_FALSE(unready.PlaySoundEffect("shot", false, 1.0f));
            EXPECT_FALSE(unready.PlayMusic(unready.sounds.front(), true, 1.0f));
            unready.PlayBGMIfNotExists();
            unready.StopAllSounds();
        }
        EXPECT_EQ(log.Warnings(), 1);
        EXPECT_EQ(log.Errors(), 0);
    }
    engine::DestroyImmediate(&unready.gameObject());

    SoundController& mixer = MakeMixer();
    test_support::LogCapture log;
    EXPECT_FALSE(mixer.PlaySoundEffect("", false, 1.0f));
    EXPECT_FALSE(mixer.PlaySoundEffect("no_such_sound", false, 1.0f));
    EXPECT_FALSE(mixer.PlayEnvSoundEffect("", 1.0f));
    EXPECT_FALSE(mixer.PlayEnvSoundEffect("no_such_sound", 1.0f));
    EXPECT_FALSE(mixer.PlaySound(nullptr, false, 1.0f, Type::MUSIC));
    EXPECT_FALSE(mixer.PlaySound(mixer.GetSoundByName("shot"), false, 1.0f, static_cast<Type>(7)));
    EXPECT_FALSE(mixer.GetSoundByName(""));
    mixer.StopSound(nullptr);
    mixer.StopGamePlayBGM();  // nothing set yet
    mixer.RefreshGamePlayBGMIntensity();

    mixer.SoundEffectsOn(false);
    EXPECT_FALSE(mixer.PlaySoundEffect("shot", false, 1.0f));
    EXPECT_FALSE(mixer.PlayEnvSoundEffect("rain", 1.0f));

    EXPECT_TRUE(recorder->Of(Action::Play).empty());
    EXPECT_EQ(mixer.soundEffectSlotIndex, -1);  // no slot was used up
    EXPECT_EQ(mixer.envSoundSlotIndex, -1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SoundControllerTest, MenuMusicStartsOnceUntilEverythingIsFadedOut) {
    SoundController& mixer = MakeMixer();
    mixer.PlayBGMIfNotExists();
    mixer.PlayBGMIfNotExists();
    EXPECT_TRUE(mixer.isBGMPlaying);
    EXPECT_EQ(recorder->PlayedClips(), (std::vector<std::string>{"bgm"}));

    mixer.StopAllSounds();
    EXPECT_FALSE(mixer.isBGMPlaying);
    EXPECT_TRUE(mixer.IsFading(mixer.musicSourceSlots[0].get()));
    mixer.musicSlotIndex = -1;  // slot 0 comes next, but it is fading
    mixer.PlayBGMIfNotExists();
    EXPECT_EQ(recorder->PlayedClips(), (std::vector<std::string>{"bgm", "bgm"}));
    EXPECT_EQ(StartedSlots(mixer.musicSourceSlots), (std::vector<int>{0, 1}));

    // Without the clip nothing changes.
    mixer.StopAllSounds();
    mixer._soundsMap.erase("bgm");
    mixer.PlayBGMIfNotExists();
    EXPECT_FALSE(mixer.isBGMPlaying);
    EXPECT_EQ(recorder->PlayedClips().size(), 2u);
}

TEST_F(SoundControllerTest, AFadeTakesAboutTwoSecondsOfRealTimeThenStopsAndRestoresTheVolume) {
    SoundController& mixer = MakeMixer();
    auto music = mixer.PlayMusic(mixer.GetSoundByName("bgm"), true, 0.6f);
    auto shot = mixer.PlaySoundEffect("shot", false, 1.0f);
    auto stopped = mixer.PlaySoundEffect("whistle", false, 1.0f);
    mixer.StopSound(stopped);
    host.SetTimeScale(0.0f);  // a paused battle: the fade goes on in real time
    mixer.StopAllSounds();
    EXPECT_TRUE(mixer.IsFading(music.get()));
    EXPECT_TRUE(mixer.IsFading(shot.get()));
    EXPECT_FALSE(mixer.IsFading(stopped.get()));  // it was not playing

    host.RunFor(1.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->volume(), 0.3f, 0.02f);
    EXPECT_NEAR(shot->volume(), 0.325f, 0.02f);
    mixer.StopAllSounds();  // again while fading: the running fades go on as they were
    host.RunFor(1.1f);
    for (const auto& [source, volume] : {std::pair{music, 0.6f}, std::pair{shot, 0.65f}}) {
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->volume(), volume);
        EXPECT_FALSE(mixer.IsFading(source.get()));
    }
}

TEST_F(SoundControllerTest, FadesEndAtOnceWhenTheMixersObjectIsInactive) {
    SoundController& mixer = MakeMixer();
    auto music = mixer.PlayMusic(mixer.GetSoundByName("bgm"), true, 0.6f);
    mixer.StopAllSounds();
    host.RunFor(0.5f);
    ASSERT_TRUE(music->isPlaying());
    mixer.gameObject().SetActive(false);  // the fade's routine ends with it
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    EXPECT_FALSE(mixer.IsFading(music.get()));

    auto rain = mixer.PlayEnvSoundEffect("rain", 1.0f);
    mixer.StopAllSounds();  // no routine can run: stopped at once
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_FALSE(mixer.IsFading(rain.get()));
}

TEST_F(SoundControllerTest, TheBattleTracksSwapByPauseAndResumeAndIgnoreTheEndOfTheWar) {
    SoundController& mixer = MakeMixer();
    auto& battle = engine::GameObject::Create("SceneController").AddComponent<SceneController>();
    battle.warStarted = true;
    mixer.PlayGamePlayBGM();
    auto normal = mixer._gamePlayBGMSource;
    auto intense = mixer._gamePlayIntenseBGMSource;
    ASSERT_TRUE(normal && intense);
    EXPECT_EQ(normal->clip()->name(), "gameplay_bgm");
    EXPECT_EQ(intense->clip()->name(), "gameplay_bgm_intense");
    EXPECT_TRUE(normal->isPlaying());
    EXPECT_TRUE(intense->isPaused());

    struct Step {
        const char* what;
        bool warEnded;
        bool intense;
        bool normalPlaying;
        bool intensePlaying;
    };
    const Step steps[] = {
        {"calm: as it started", false, false, true, false},
        {"intense", false, true, false, true},
        {"intense again", false, true, false, true},
        {"calm again", false, false, true, false},
        {"intense after the war ended: nothing", true, true, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        battle.warEnded = step.warEnded;
        battle.isGameplayIntense = step.intense;
        mixer.RefreshGamePlayBGMIntensity();
        host.RunFor(0.2f);
        EXPECT_EQ(normal->isPlaying(), step.normalPlaying);
        EXPECT_EQ(intense->isPlaying(), step.intensePlaying);
    }
    // Each track went on from where it paused: started once, resumed after that.
    EXPECT_EQ(recorder->Of(Action::Play, "gameplay_bgm").size(), 1u);
    EXPECT_EQ(recorder->Of(Action::Play, "gameplay_bgm_intense").size(), 1u);
    EXPECT_EQ(recorder->Of(Action::Resume, "gameplay_bgm").size(), 1u);
    EXPECT_EQ(recorder->Of(Action::Resume, "gameplay_bgm_intense").size(), 1u);

    // Without an orchestrator nothing changes either.
    engine::DestroyImmediate(&battle.gameObject());
    ASSERT_EQ(SceneController::Current(), nullptr);
    mixer.RefreshGamePlayBGMIntensity();
    EXPECT_TRUE(normal->isPlaying());

    mixer._footstepSource = mixer.PlayEnvSoundEffect("walk", 1.0f);
    mixer._distantWarSource = mixer.PlayEnvSoundEffect("rain", 1.0f);
    auto weather = mixer.PlayEnvSoundEffect("rain", 1.0f);
    mixer.StopGamePlayBGM();
    for (const auto& source : {normal, intense, mixer._footstepSource, mixer._distantWarSource})
        EXPECT_FALSE(source->isPlaying() || source->isPaused());
    EXPECT_TRUE(weather->isPlaying());  // the stage's own weather loop is its owner's to stop
}

TEST_F(SoundControllerTest, MusicOffStartsMusicSilentAndMusicOnBringsEveryMusicSourceToHalf) {
    store->SetIsMusicOn(false);
    SoundController& mixer = MakeMixer();
    mixer.PlayBGMIfNotExists();
    mixer.PlayGamePlayBGM();
    EXPECT_FLOAT_EQ(mixer._gamePlayBGMSource->volume(), 0.0f);
    EXPECT_TRUE(mixer._gamePlayBGMSource->isPlaying());

    mixer.MusicOn(true);
    for (const auto& source : mixer.musicSourceSlots)
        EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(mixer._gamePlayIntenseBGMSource->isPaused());  // louder, still waiting
    EXPECT_TRUE(mixer.isMusicOn);

    mixer.MusicOn(false);
    for (const auto& source : mixer.musicSourceSlots)
        EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_TRUE(mixer._gamePlayBGMSource->isPlaying());  // silent, not stopped
}

TEST_F(SoundControllerTest, EffectsOffLeavesRunningLoopsToTheirOwnersAndStartsNoMore) {
    SoundController& mixer = MakeMixer();
    auto walk = mixer.PlaySoundEffect("walk", true, 1.0f);
    auto rain = mixer.PlayEnvSoundEffect("rain", 1.0f);
    mixer.SoundEffectsOn(false);
    EXPECT_FALSE(mixer.PlaySoundEffect("shot", false, 1.0f));
    host.RunFor(3.0f);
    EXPECT_TRUE(walk->isPlaying());
    EXPECT_TRUE(rain->isPlaying());
    mixer.StopSound(walk);
    mixer.StopSound(rain);
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_FALSE(rain->isPlaying());
}

TEST_F(SoundControllerTest, TheSwitchesAreSavedAndReadBackAfterARestart) {
    test_support::LogCapture quiet;  // the progress store complains of the missing catalogue
    test_support::TempFolder data;
    const auto file = data.path() / "prefs.sqlite";
    ASSERT_TRUE(engine::PlayerPrefs::OpenFile(file));
    store->LoadUserData("", [] {});

    // Mute, then a restart: the store's file closed, a new progress store and mixer read it again.
    auto restart = [&]() -> SoundController& {
        engine::PlayerPrefs::SetStore(nullptr);
        store.reset();
        EXPECT_TRUE(engine::PlayerPrefs::OpenFile(file));
        store = std::make_unique<LocalStore>();
        store->LoadUserData("", [] {});
        return MakeMixer();
    };

    SoundController& first = MakeMixer();
    EXPECT_TRUE(first.isSoundEffectsOn);  // a new player: both on
    EXPECT_TRUE(first.isMusicOn);
    first.Mute(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_sound_effects_on", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_music_on", -1), 0);
    engine::DestroyImmediate(&first.gameObject());

    SoundController& second = restart();
    EXPECT_FALSE(second.isSoundEffectsOn);
    EXPECT_FALSE(second.isMusicOn);
    EXPECT_FALSE(second.PlaySoundEffect("shot", false, 1.0f));
    second.SoundEffectsOn(true);  // one switch back on, the other stays off
    engine::DestroyImmediate(&second.gameObject());

    SoundController& third = restart();
    EXPECT_TRUE(third.isSoundEffectsOn);
    EXPECT_FALSE(third.isMusicOn);
    EXPECT_TRUE(store->isSoundEffectsOn());
    EXPECT_FALSE(store->isMusicOn());
}

TEST_F(SoundControllerTest, GetAudioSourceFindsTheFirstSourceOfAClipThatIsNotFading) {
    SoundController& mixer = MakeMixer();
    auto fading = mixer.PlaySoundEffect("walk", true, 1.0f);
    mixer.StopAllSounds();
    auto fresh = mixer.PlaySoundEffect("walk", true, 1.0f);
    EXPECT_NE(fresh, fading);
    EXPECT_EQ(mixer.GetAudioSource("walk"), fresh);
    auto rain = mixer.PlayEnvSoundEffect("rain", 1.0f);
    EXPECT_EQ(mixer.GetAudioSource("rain"), rain);
    EXPECT_FALSE(mixer.GetAudioSource("shot"));
}

TEST_F(SoundControllerTest, TheDevelopmentBuildLogsEveryClipItStarts) {
    struct Case {
        Data::ENVIRONMENT env;
        bool logged;
    };
    for (const Case c :
         {Case{Data::ENVIRONMENT::PRODUCTION, false}, Case{Data::ENVIRONMENT::DEVELOPMENT, true}}) {
        SCOPED_TRACE(c.logged ? "development" : "production");
        InstallDevice();
        Config::env = c.env;
        SoundController& mixer = MakeMixer();
        test_support::LogCapture log;
        mixer.PlaySoundEffect("whistle", false, 0.35f);
        mixer.PlayEnvSoundEffect("rain", 1.0f);
        const std::vector<std::string> expected = {"audio: play \"whistle\" on source 1 at volume 0.2275",
                                                   "audio: play \"rain\" on source 15 at volume 1, looping"};
        EXPECT_EQ(log.Texts(engine::LogType::Log), c.logged ? expected : std::vector<std::string>{});
        engine::DestroyImmediate(&mixer.gameObject());
    }
}

}  // namespace
