// Audio under SDL's dummy driver (a real mixer that plays into nothing, in real time) and on the null
// back end with a hand-driven clock. Clips are tiny WAV files written by the tests.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/MusicStream.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"
#include "support/WavFile.hpp"

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::MusicStream;
using test_support::TempFolder;
using test_support::WriteWav;

namespace {

// Writes the low byte first, as the Ogg and Vorbis headers need. The rate 44100 is 0xAC44 and
// comes out as 44 AC 00 00.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Just enough of an Ogg Vorbis file for its length to be read: the identification header on the
// first page and a last page whose granule position is the sample count.
void WriteOggHeader(const fs::path& file, std::uint32_t rate, std::uint64_t samples) {
    // An ofstream does not create folders, so the parent has to exist before the file is opened.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // A granule of zero is what marks the first page here, so the closing page needs a sample
    // count above zero. The packet must stay below 255 bytes, because its size is written as the
    // one entry of the segment table.
    auto page = [&](std::uint64_t granule, const std::string& packet) {
        out.write("OggS", 4);
        out.put(0);                     // version
        out.put(granule == 0 ? 2 : 4);  // first / last page
        // The 64-bit granule goes out as two 32-bit halves, low half first.
        PutLe(out, static_cast<std::uint32_t>(granule), 4);
        PutLe(out, static_cast<std::uint32_t>(granule >> 32), 4);
        PutLe(out, 1, 4);  // serial
        PutLe(out, 0, 4);  // sequence
        PutLe(out, 0, 4);  // checksum (not checked)
        out.put(1);        // one segment
        out.put(static_cast<char>(packet.size()));
        out.write(packet.data(), static_cast<std::streamsize>(packet.size()));
    };
    // The length is passed explicitly: one packet type byte, then the six letters.
    std::string id("\x01vorbis", 7);
    id += std::string(4, '\0');  // version
    id += '\x02';                // channels
    for (int i = 0; i < 4; ++i)
        id += static_cast<char>((rate >> (8 * i)) & 0xFF);
    // The remaining header fields stay zero and bring the packet to the 30 bytes of an
    // identification header: 7 + 4 + 1 + 4 + 14.
    id += std::string(14, '\0');
    page(0, id);
    // The content of the last packet does not matter; the page is there for its granule.
    page(samples, std::string(8, 'x'));
}

// Polls every 10 ms until the predicate holds or the bound runs out. It suits the tests on the
// dummy driver, where playback runs in real time and the exact moment of an end cannot be
// predicted.
template <class Pred>
bool WaitFor(Pred pred, std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the bound, so a thread that slept too long does not fail a condition
    // that has meanwhile come true.
    return pred();
}

// For tests that need real mixer channels. Every test gets its own folder with a half-second and a
// 50 ms clip, and opens its own device over it.
class DummyDriver : public ::testing::Test {
protected:
    // This has to happen before a device opens, since SDL reads the variable when its audio
    // starts. The last argument, 0, keeps a driver already chosen in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        WriteWav(folder.path() / "sounds" / "beep.wav", 0.5);
        WriteWav(folder.path() / "sounds" / "tick.wav", 0.05);
    }
    // Returned by value, so a test can change a field, such as the channel count, before it opens
    // the device.
    AudioDevice::Settings Settings() const {
        AudioDevice::Settings settings;
        settings.streamingAssetsPath = folder.path();
        return settings;
    }
    TempFolder folder;
};

// Time for the null back end that moves only when a test sets it, so ends and positions can be
// checked without sleeping.
struct ManualClock {
    double now = 0.0;
    std::function<double()> Function() {
        // The function refers back to this object, so the clock must outlive the device that uses
        // it. The tests declare the clock first, which means it is destroyed last.
        return [this] { return now; };
    }
};

// A device on the null back end over the sounds in `folder`, on `clock` when one is given.
AudioDevice::Settings NullBackend(const TempFolder& folder, ManualClock* clock = nullptr) {
    AudioDevice::Settings settings;
    settings.streamingAssetsPath = folder.path();
    settings.nullBackend = true;
    // Without a clock the setting keeps its default.
    if (clock) settings.clock = clock->Function();
    return settings;
}

}  // namespace

TEST_F(DummyDriver, ClipPlaysPausesResumesAndStops) {
    AudioDevice device(Settings());
    ASSERT_TRUE(device.isOpen()) << "the dummy driver should open";
    auto clip = device.LoadClip("beep");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->hasSamples());
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);

    AudioSource source(device);
    source.SetClip(clip);
    // Looping keeps the half-second clip from ending by itself while the test sleeps and checks.
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device.busyChannelCount(), 1);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    const float pausedAt = source.time();
    // The sleep gives real time a chance to move on; neither the state nor the position may follow
    // it while paused.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(source.isPlaying()) << "a paused channel still reports playing to the mixer";
    EXPECT_FLOAT_EQ(source.time(), pausedAt);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());

    source.Pause();
    source.Play();  // Play on a paused source resumes it
    EXPECT_TRUE(source.isPlaying());
    // At least the paused position, not equal to it, because the mixer may already have moved on.
    // A restart would report a time near zero.
    EXPECT_GE(source.time(), pausedAt);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    // Stop gives the channel back, while a paused source still holds one.
    EXPECT_EQ(device.busyChannelCount(), 0);
}

TEST_F(DummyDriver, ClipWithoutLoopEndsByItselfAndFreesItsChannel) {
    AudioDevice device(Settings());
    ASSERT_TRUE(device.isOpen());
    AudioSource source(device);
    source.SetClip(device.LoadClip("tick"));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // The end is polled for, since a fixed sleep of about the clip's length could wake too early.
    EXPECT_TRUE(WaitFor([&] { return !source.isPlaying(); })) << "a 50 ms clip should end";
    EXPECT_EQ(device.busyChannelCount(), 0);

    // A looping source keeps playing past the clip's end.
    source.SetLoop(true);
    source.Play();
    // Four times the clip's 50 ms, so without the loop it would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(DummyDriver, ChannelPoolGrowsAndTakesBackEndedChannels) {
    auto settings = Settings();
    // With a single channel, reusing an ended one and adding a new one can be told apart by the
    // channel count.
    settings.mixerChannels = 1;
    AudioDevice device(settings);
    ASSERT_TRUE(device.isOpen());
    auto tick = device.LoadClip("tick");
    auto beep = device.LoadClip("beep");

    // A clip that ended frees its channel for the next source even if nobody asked the first one.
    AudioSource first(device), second(device), third(device);
    first.SetClip(tick);
    first.Play();
    // Long enough for the 50 ms clip to end. The first source is deliberately not queried before
    // the second plays, because the device itself has to notice the free channel.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    second.SetClip(beep);
    second.SetLoop(true);
    second.Play();
    EXPECT_EQ(device.channelCount(), 1);
    // The first source must not mistake the second one's sound for its own now that its old
    // channel has been handed on.
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());

    // With every channel held the pool grows; both keep playing.
    third.SetClip(beep);
    // Looping sources hold their channels for good, so the third can find none free and the pool
    // goes from 1 to 2.
    third.SetLoop(true);
    third.Play();
    EXPECT_EQ(device.channelCount(), 2);
    EXPECT_EQ(device.busyChannelCount(), 2);
    EXPECT_TRUE(second.isPlaying());
    EXPECT_TRUE(third.isPlaying());

    // Setting another clip stops the source and frees its channel.
    third.SetClip(tick);
    // The new clip is not started either; the source waits for another Play.
    EXPECT_FALSE(third.isPlaying());
    EXPECT_EQ(device.busyChannelCount(), 1);
}

TEST_F(DummyDriver, MusicStreamPlaysPausesResumesAndYieldsToAnotherStream) {
    AudioDevice device(Settings());
    ASSERT_TRUE(device.isOpen());
    MusicStream menu(device), battle(device);
    ASSERT_TRUE(menu.Load("beep"));
    ASSERT_TRUE(battle.Load("beep"));
    EXPECT_FALSE(menu.Load("missing"));
    // Loads a good clip again, so the rest of the test does not depend on what the failed load
    // left behind.
    ASSERT_TRUE(menu.Load("beep"));
    menu.SetLoop(true);
    menu.Play();
    EXPECT_TRUE(menu.isPlaying());
    menu.Pause();
    EXPECT_FALSE(menu.isPlaying());
    EXPECT_TRUE(menu.isPaused());
    menu.UnPause();
    EXPECT_TRUE(menu.isPlaying());

    battle.SetLoop(true);
    battle.Play();
    EXPECT_TRUE(battle.isPlaying());
    // Starting the second stream takes the slot over, and the first must report that it no longer
    // plays, although nobody stopped it.
    EXPECT_FALSE(menu.isPlaying()) << "the mixer has a single music slot";
    battle.Stop();
    EXPECT_FALSE(battle.isPlaying());
}

TEST_F(DummyDriver, SourcesOutliveTheDevice) {
    // Held by pointer so that the test can destroy the device while the source is still alive, the
    // reverse of the usual order.
    auto device = std::make_unique<AudioDevice>(Settings());
    AudioSource source(*device);
    source.SetClip(device->LoadClip("beep"));
    source.SetLoop(true);
    source.Play();
    // This shared pointer keeps the clip object alive past the device; only its samples go with
    // the mixer.
    std::shared_ptr<AudioClip> clip = source.clip();
    device.reset();
    EXPECT_FALSE(clip->hasSamples());
    // The source keeps its own idea of its state, and looping rules out an end in the meantime.
    EXPECT_TRUE(source.isPlaying());
    // Pause and Stop must change that state without reaching for the destroyed device.
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    source.Stop();
}

TEST(AudioNullBackend, SourcesKeepTheirStatesOnTheClock) {
    TempFolder folder;
    WriteWav(folder.path() / "sounds" / "shot.wav", 0.5);
    ManualClock clock;
    AudioDevice device(NullBackend(folder, &clock));
    // On the null back end the device counts as not open, yet clips still load. They carry a
    // length read from the file but no samples.
    EXPECT_FALSE(device.isOpen());
    auto clip = device.LoadClip("shot");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->hasSamples());
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);

    AudioSource source(device);
    source.SetClip(clip);

    // Each step first moves the clock, then runs the action if there is one, then checks the
    // state. The steps build on each other, so their order matters.
    struct Step {
        double advance;
        // A null action means that only time passes.
        void (AudioSource::*action)();
        bool playing;
        bool paused;
        float time;
    };
    // The position counts playing time alone: 0.2 s, then 5 s paused that add nothing, then 0.25 s
    // make 0.45. Another 0.1 s would be 0.55, past the 0.5 s length, so the source is found ended
    // and its time is back at 0.
    const Step steps[] = {
        {0.0, &AudioSource::Play, true, false, 0.0f},
        {0.2, nullptr, true, false, 0.2f},
        {0.0, &AudioSource::Pause, false, true, 0.2f},
        {5.0, nullptr, false, true, 0.2f},  // paused time does not count
        {0.0, &AudioSource::UnPause, true, false, 0.2f},
        {0.25, nullptr, true, false, 0.45f},
        {0.1, nullptr, false, false, 0.0f},                // ended at 0.5 s of playing
        {0.0, &AudioSource::UnPause, false, false, 0.0f},  // nothing to resume
        {0.0, &AudioSource::Play, true, false, 0.0f},
        {0.1, &AudioSource::Play, true, false, 0.0f},  // Play while playing restarts
        {0.0, &AudioSource::Stop, false, false, 0.0f},
        {0.0, &AudioSource::Pause, false, false, 0.0f},  // nothing to pause
    };
    int index = 0;
    for (const Step& step : steps) {
        clock.now += step.advance;
        if (step.action) (source.*step.action)();
        EXPECT_EQ(source.isPlaying(), step.playing) << "step " << index;
        EXPECT_EQ(source.isPaused(), step.paused) << "step " << index;
        EXPECT_NEAR(source.time(), step.time, 1e-4f) << "step " << index;
        ++index;
    }

    source.SetLoop(true);
    source.Play();
    // Six whole passes of 0.5 s take 3.0 s, which leaves a position of 0.2.
    clock.now += 3.2;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
}

TEST(AudioNullBackend, ReadsTheLengthOfOggClips) {
    TempFolder folder;
    // The length is samples divided by rate: 88200 / 44100 = 2 s.
    WriteOggHeader(folder.path() / "sounds" / "theme.ogg", 44100, 88200);
    ManualClock clock;
    AudioDevice device(NullBackend(folder, &clock));
    auto clip = device.LoadClip("theme");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);

    MusicStream music(device);
    ASSERT_TRUE(music.Load("theme"));
    EXPECT_FLOAT_EQ(music.length(), 2.0f);
    music.Play();
    // The music started at clock 0, so these two times lie just before and just after its end at 2
    // s.
    clock.now = 1.9;
    EXPECT_TRUE(music.isPlaying());
    clock.now = 2.1;
    EXPECT_FALSE(music.isPlaying());
}

TEST(AudioClips, NamesStayInsideTheSoundsFolder) {
    TempFolder folder;
    WriteWav(folder.path() / "sounds" / "beep.wav", 0.1);
    WriteWav(folder.path() / "sounds" / "ui" / "tap.wav", 0.1);
    WriteOggHeader(folder.path() / "sounds" / "theme.ogg", 22050, 22050);
    // This file really exists, so the refusal of "../outside" below comes from the name and not
    // from a missing file.
    WriteWav(folder.path() / "outside.wav", 0.1);
    // A file that is not a sound must neither be listed nor load under its bare name.
    std::ofstream(folder.path() / "sounds" / "notes.txt") << "not a sound";

    AudioDevice device(NullBackend(folder));
    // Names are relative to the sounds folder, use forward slashes and carry no extension.
    EXPECT_EQ(device.ClipNames(), (std::vector<std::string>{"beep", "theme", "ui/tap"}));

    EXPECT_TRUE(device.LoadClip("ui/tap"));
    EXPECT_EQ(device.LoadClip("beep"), device.LoadClip("beep")) << "clips are cached by name";

    test_support::LogCapture log;
    // Several of these, such as "./beep" and "beep.wav", would reach a real file if simply joined
    // to the folder. Refusing them leaves each clip one spelling, which a cache keyed by name
    // depends on.
    for (const char* name :
         {"", "../outside", "/tmp/beep", "ui//tap", "ui/", "./beep", "beep.wav", "a\\b", "missing", "notes"})
        EXPECT_FALSE(device.LoadClip(name)) << name;
    // Exactly one warning for each of the ten names.
    EXPECT_EQ(log.Warnings(), 10);
}

TEST(AudioRecorder, NotesEveryRealStateChangeOfEachSource) {
    using Action = engine::AudioRecorder::Action;
    TempFolder folder;
    WriteWav(folder.path() / "sounds" / "shot.wav", 0.5);
    WriteWav(folder.path() / "sounds" / "engine.wav", 0.5);
    ManualClock clock;
    // Shared between the test and the device, so the entries can be read here while the device
    // goes on writing to it.
    auto recorder = std::make_shared<engine::AudioRecorder>();
    AudioDevice::Settings settings = NullBackend(folder, &clock);
    settings.recorder = recorder;
    AudioDevice device(std::move(settings));
    AudioSource shot(device);
    AudioSource engineLoop(device);
    shot.SetClip(device.LoadClip("shot"));
    engineLoop.SetClip(device.LoadClip("engine"));
    engineLoop.SetLoop(true);
    // Sources are numbered from 1 in the order they are created, and the entries refer to them by
    // that number.
    ASSERT_EQ(shot.number(), 1);
    ASSERT_EQ(engineLoop.number(), 2);

    struct Step {
        // Absolute clock time, not an advance; several steps share one time to show that entries
        // keep the order of the calls.
        double at;
        AudioSource* source;
        void (*call)(AudioSource&);
    };
    // Of these thirteen calls four change nothing and must leave no entry: the second Pause, the
    // repeated volume, the second Stop, and the Stop after the clip had run out at 0.5 + 0.5 = 1.0
    // s.
    const Step steps[] = {
        {0.0, &shot, [](AudioSource& s) { s.Play(); }},
        {0.1, &shot, [](AudioSource& s) { s.Play(); }},  // restarts: a second play
        {0.2, &shot, [](AudioSource& s) { s.Pause(); }},
        {0.2, &shot, [](AudioSource& s) { s.Pause(); }},  // already paused: nothing
        {0.3, &shot, [](AudioSource& s) { s.Play(); }},   // goes on from where it paused
        {0.3, &shot, [](AudioSource& s) { s.SetVolume(0.5f); }},
        {0.3, &shot, [](AudioSource& s) { s.SetVolume(0.5f); }},  // the same value: nothing
        {0.4, &engineLoop, [](AudioSource& s) { s.Play(); }},
        {0.4, &shot, [](AudioSource& s) { s.Stop(); }},
        {0.4, &shot, [](AudioSource& s) { s.Stop(); }},  // already stopped: nothing
        {0.5, &shot, [](AudioSource& s) { s.Play(); }},
        {2.0, &shot, [](AudioSource& s) { s.Stop(); }},  // it ended by itself at 1.0: nothing
        {2.0, &engineLoop, [](AudioSource& s) { s.Stop(); }},
    };
    for (const Step& step : steps) {
        clock.now = step.at;
        step.call(*step.source);
    }

    struct Expected {
        double time;
        Action action;
        int source;
        const char* clip;
        float volume;
        bool loop;
    };
    // Every entry carries the source's volume and loop flag as they stand after the change. The
    // 0.5 set at 0.3 s therefore shows in the volume entry itself and in the later stop and play
    // of that source.
    const Expected expected[] = {
        {0.0, Action::Play, 1, "shot", 1.0f, false},   {0.1, Action::Play, 1, "shot", 1.0f, false},
        {0.2, Action::Pause, 1, "shot", 1.0f, false},  {0.3, Action::Resume, 1, "shot", 1.0f, false},
        {0.3, Action::Volume, 1, "shot", 0.5f, false}, {0.4, Action::Play, 2, "engine", 1.0f, true},
        {0.4, Action::Stop, 1, "shot", 0.5f, false},   {0.5, Action::Play, 1, "shot", 0.5f, false},
        {2.0, Action::Stop, 2, "engine", 1.0f, true},
    };
    const auto& entries = recorder->entries();
    // Fatal, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_DOUBLE_EQ(entries[i].time, expected[i].time);
        EXPECT_EQ(entries[i].action, expected[i].action) << engine::AudioActionName(entries[i].action);
        EXPECT_EQ(entries[i].source, expected[i].source);
        EXPECT_EQ(entries[i].clip, expected[i].clip);
        EXPECT_FLOAT_EQ(entries[i].volume, expected[i].volume);
        EXPECT_EQ(entries[i].loop, expected[i].loop);
    }
    // Only starts are listed, so the resume at 0.3 s is missing while the restart at 0.1 s counts
    // again.
    EXPECT_EQ(recorder->PlayedClips(), (std::vector<std::string>{"shot", "shot", "engine", "shot"}));
    // Filtering by action and clip together leaves out the stop of "shot".
    EXPECT_EQ(recorder->Of(Action::Stop, "engine").size(), 1u);
}

TEST(AudioRecorder, ThePlayLogWritesOneLinePerClipStarted) {
    TempFolder folder;
    WriteWav(folder.path() / "sounds" / "rain.wav", 0.5);
    ManualClock clock;
    AudioDevice device(NullBackend(folder, &clock));
    AudioSource source(device);
    source.SetClip(device.LoadClip("rain"));
    source.SetLoop(true);
    source.SetVolume(0.65f);

    test_support::LogCapture log;
    source.Play();  // not logged yet: the log is off
    device.SetLogPlays(true);
    // The source is already playing, so this Play restarts it, and a restart counts as a start. It
    // accounts for the single line expected below.
    source.Play();
    source.Pause();
    source.Play();  // a resume, not a start
    source.Stop();
    // Comparing the whole list proves that the pause, the resume and the stop wrote nothing.
    EXPECT_EQ(log.Texts(engine::LogType::Log),
              (std::vector<std::string>{"audio: play \"rain\" on source 1 at volume 0.65, looping"}));
}
