// The standard button: its own listeners, analytics event and tap sound, in that order, and the filter
// that lets one button alone work (a filter whose button is gone or hidden counts as none).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/AnalyticsController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "support/TempFolder.hpp"
#include "support/WavFile.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"

namespace {

using Action = engine::AudioRecorder::Action;

// Notes the events it is asked to send, and the order among everything a tap does.
class RecordingAnalytics : public AnalyticsController {
public:
    std::vector<std::string>* log = nullptr;
    // The name is copied into a string of its own, so the entry outlives the caller's view.
    // Nothing is passed on to the base class. SetUp points log at the fixture's vector before a
    // test can press a button.
    void Track(std::string_view eventName) override { log->push_back("track " + std::string(eventName)); }
};

// Sets up an audio device with a null backend, a sound controller and an analytics controller that
// writes to log. The buttons' listeners write to the same log, so one vector shows the order of
// clicks and events. Sounds are counted apart, through the recorder.
class DefaultButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Config::ResetToDefaults();
        // The clip has to be on disk before LoadClips runs further down, and its file name is the
        // one Taps asks the recorder for.
        test_support::WriteWav(folder.path() / "sounds" / "button_tap.wav", 2.0, 8000);
        engine::AudioDevice::Settings settings;
        settings.streamingAssetsPath = folder.path();
        settings.nullBackend = true;
        // Ownership is shared: the fixture keeps its own pointer and can still read the recorder
        // after settings has been moved into the device.
        settings.recorder = recorder;
        settings.clock = [] { return engine::Time::realtimeAsDouble(); };
        // Installed before the sound controller is filled, because LoadClips is handed
        // AppServices::Audio().
        AppServices::InstallAudio(std::make_unique<engine::AudioDevice>(std::move(settings)));
        store = std::make_unique<LocalStore>();
        // Taps are expected to be heard, so the setting is fixed here and not left to the store's
        // default.
        store->SetIsSoundEffectsOn(true);
        auto& mixer = engine::GameObject::Create("SoundController").AddComponent<SoundController>();
        // The clips are assigned before Init, so that Init already finds them in place.
        mixer.sounds = SoundController::LoadClips(AppServices::Audio());
        mixer.Init();
        auto& analytics =
            engine::GameObject::Create("AnalyticsController").AddComponent<RecordingAnalytics>();
        analytics.log = &log;
    }
    void TearDown() override {
        // The filter is static and would outlive the test; left set, it could silence the buttons
        // of the next one.
        DefaultButtonCtrl::EnableAllButtons();
        AppServices::Reset();
        Config::ResetToDefaults();
    }

    // A button wired as a template wires it (a persistent listener), then given the standard
    // behaviour.
    DefaultButtonCtrl& MakeButton(const std::string& name, const std::string& eventName = "") {
        engine::GameObject& object = engine::CreateUIObject(name);
        auto& button = object.AddComponent<engine::Button>();
        // The name is captured by copy, since the listener runs long after the argument is gone.
        // The listener must be added before DefaultButtonCtrl, which takes over what the button
        // already holds.
        button.onClick().AddPersistentListener([this, name] { log.push_back("click " + name); });
        auto& ctrl = object.AddComponent<DefaultButtonCtrl>();
        ctrl.analyticsEventName = eventName;
        return ctrl;
    }
    // Presses the engine's button and not the control, so the whole takeover is exercised. No
    // pointer position or layout takes part.
    static void Tap(DefaultButtonCtrl& ctrl) { ctrl.gameObject().GetComponent<engine::Button>()->Press(); }
    // Counts since the fixture was made and is not reset by log.clear(), so a second audible tap
    // gives 2.
    int Taps() const { return static_cast<int>(recorder->Of(Action::Play, "button_tap").size()); }

    // Declared first, so it is up before the other members and goes down after them.
    engine::TestHost host;
    test_support::TempFolder folder;
    std::shared_ptr<engine::AudioRecorder> recorder = std::make_shared<engine::AudioRecorder>();
    std::unique_ptr<LocalStore> store;
    std::vector<std::string> log;
};

TEST_F(DefaultButtonTest, TakesTheButtonOverAndRunsListenersThenAnalyticsThenTheSound) {
    DefaultButtonCtrl& play = MakeButton("Play", "play_pressed");
    engine::GameObject& object = play.gameObject();
    auto* button = object.GetComponent<engine::Button>();
    // MakeButton adds just the button and the control; the canvas group and the animator have to
    // come along with them.
    EXPECT_NE(object.GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(button->transition, engine::Selectable::Transition::Animation);
    ASSERT_NE(object.GetComponent<engine::Animator>(), nullptr);
    // Unscaled time lets the press animation run while the game's time scale is 0.
    EXPECT_EQ(object.GetComponent<engine::Animator>()->updateMode,
              engine::Animator::UpdateMode::UnscaledTime);
    // The template's listener now sits in buttonClickedEvents, which leaves the control free to
    // decide on each press whether it runs.
    EXPECT_EQ(play.buttonClickedEvents->GetPersistentEventCount(), 1);
    EXPECT_EQ(button->onClick().ListenerCount(), 1);  // OnClickThis alone

    Tap(play);
    EXPECT_EQ(log, (std::vector<std::string>{"click Play", "track play_pressed"}));
    EXPECT_EQ(Taps(), 1);

    // Without an event name nothing is sent; the sound still plays.
    log.clear();
    DefaultButtonCtrl& quiet = MakeButton("Quiet");
    Tap(quiet);
    EXPECT_EQ(log, (std::vector<std::string>{"click Quiet"}));
    EXPECT_EQ(Taps(), 2);
}

TEST_F(DefaultButtonTest, TheFilterLetsOneButtonAloneWork) {
    DefaultButtonCtrl& upgrade = MakeButton("Upgrade", "upgrade");
    DefaultButtonCtrl& back = MakeButton("Back", "back");
    DefaultButtonCtrl::SetDisableAllButtonExcept(&upgrade);

    Tap(back);
    EXPECT_TRUE(log.empty());  // no listener, no event
    EXPECT_EQ(Taps(), 0);      // no sound
    Tap(upgrade);
    EXPECT_EQ(log, (std::vector<std::string>{"click Upgrade", "track upgrade"}));
    EXPECT_EQ(Taps(), 1);

    // Lifting the filter is enough: the same button works again with its listener and its event
    // intact.
    DefaultButtonCtrl::EnableAllButtons();
    log.clear();
    Tap(back);
    EXPECT_EQ(log, (std::vector<std::string>{"click Back", "track back"}));
}

// Each case ends the filter's target in its own way, then expects no active filter and a working
// second button. No frame runs in between, so a target that is merely marked for destruction must
// already count as gone.
TEST_F(DefaultButtonTest, AFilterWhoseButtonIsGoneOrHiddenCountsAsNone) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, which keeps the table
        // simple.
        void (*end)(engine::GameObject&);
    };
    const Case cases[] = {
        {"destroyed", [](engine::GameObject& o) { engine::DestroyImmediate(&o); }},
        {"destroyed at the end of the frame", [](engine::GameObject& o) { engine::Destroy(&o); }},
        {"hidden", [](engine::GameObject& o) { o.SetActive(false); }},
        {"parent hidden",
         [](engine::GameObject& o) {
             engine::GameObject& window = engine::CreateUIObject("Window");
             // The target's own active flag stays on here. The filter has to notice that a parent
             // is hidden.
             o.SetParent(&window);
             window.SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        DefaultButtonCtrl& target = MakeButton("Target");
        DefaultButtonCtrl& other = MakeButton("Other");
        DefaultButtonCtrl::SetDisableAllButtonExcept(&target);
        c.end(target.gameObject());
        EXPECT_EQ(DefaultButtonCtrl::ActiveFilter(), nullptr);
        Tap(other);
        EXPECT_EQ(log, (std::vector<std::string>{"click Other"}));
        // A filter that counts as none is still cleared, so no case leans on the one before.
        DefaultButtonCtrl::EnableAllButtons();
    }
}

}  // namespace
