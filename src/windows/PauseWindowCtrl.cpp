/*
 * Holds the running battle still while the player chooses to resume, mute, leave or pay for
 * another try. Opening pauses the current scene, then fills in the mission caption and the fuel
 * price. The handlers that close the window lift the pause before they do so, and a retry that
 * cannot be paid for leaves both the pause and the window in place.
 */
#include "windows/PauseWindowCtrl.hpp"

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "services/AdController.hpp"
#include "services/SoundController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/StateChangerCtrl.hpp"
#include "windows/MissionCaption.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<PauseWindowCtrl> PauseWindowCtrl::instance;

namespace {

// The same id is used to show the retry's price and to charge it, so the two cannot drift apart.
constexpr int kFuel = 257;

// Read again at each use. Without the item catalogue the price is 0, both on the button and in the
// charge.
int MissionCost() {
    return Items::instance ? Items::instance->missionCost : 0;
}

}  // namespace

void PauseWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void PauseWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PauseWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(std::move(record));
    // Runs on each opening, so the reused window takes the mission and price of the battle now
    // running.
    _SetOptions();
}

void PauseWindowCtrl::_SetOptions() {
    if (SceneController* scene = SceneController::Current()) scene->Pause(true);
    if (const std::optional<MissionCaption> caption = CurrentMissionCaption("CAMPAIGN")) {
        UtilsUi::ChangeText(MissionLabel.get(), caption->label);
        UtilsUi::ChangeText(MissionText.get(), caption->text);
    }
    if (ResourceItemCtrl* cost = PlayButtonResourceItem.get()) cost->SetData({kFuel, MissionCost()});
}

void PauseWindowCtrl::OnClickResumeButton() {
    // Game time has to run again before the window goes, since nothing else on this path lifts the
    // pause.
    if (SceneController* scene = SceneController::Current()) scene->Pause(false);
    Close();
}

void PauseWindowCtrl::OnClickMuteButton() {
    SoundController* sound = SoundController::instance.get();
    if (sound == nullptr) return;
    // Either channel counts as playing. With effects off and music on this is true, so the tap
    // mutes and the button takes its disabled look; with both off the next tap turns sound on
    // again.
    const bool playing = sound->isSoundEffectsOn || sound->isMusicOn;
    sound->Mute(playing);
    if (StateChangerCtrl* look = SoundButtonStateChanger.get()) look->ChangeState(!playing);
}

void PauseWindowCtrl::OnClickMenuButton() {
    if (AdController* ads = AdController::instance.get()) ads->ShowNonRewardAd();
    SceneController* scene = SceneController::Current();
    // The pause is lifted before the mission is unloaded, so game time is not left stopped behind
    // the main menu. The menu opens before the unloading, and this window closes last.
    if (scene) scene->Pause(false);
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
    if (scene) scene->UnloadMission();
    Close();
}

void PauseWindowCtrl::OnClickRetryButton() {
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    // This one call both tests and takes the payment. When it fails, the handler returns before
    // the advertisement, the unpausing and the restart.
    if (!scene->UseCost(kFuel, MissionCost(), "main_menu")) {
        if (UIController* ui = UIController::Current()) ui->ShowFuelRewardAdWindow(scene->currentMission);
        return;
    }
    if (AdController* ads = AdController::instance.get()) ads->ShowNonRewardAd();
    scene->Pause(false);
    scene->RestartMission();
    Close();
}

void PauseWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::PauseWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "PAUSED", {900, 760});
        engine::GameObject& content = frame.content->gameObject();
        engine::Text& label =
            WindowParts::BandLabel(content, "MissionLabel", "", sizes.body, c.textMuted, 6, 48, true);
        engine::Text& number = WindowParts::BandLabel(content, "MissionText", "", 72, c.text, 50, 120, true);

        engine::ButtonParts resume = WindowParts::BottomButton(content, "ResumeButton", "RESUME", {0, 390},
                                                               {520, 100}, engine::ButtonStyle::Success);
        engine::ButtonParts retry =
            WindowParts::BottomButton(content, "RetryButton", "RETRY", {0, 270}, {520, 100});
        // The inset of 150 keeps the caption clear of the price, whose centre lies 70 in from the
        // button's right edge.
        retry.label->rectTransform().StretchToParent({12, 4}, {150, 4});
        // Menu and sound stand at -130 and 130, exactly one button width of 260 apart, so they
        // touch without overlapping and together span 520 like the resume button.
        engine::ButtonParts menu = WindowParts::BottomButton(content, "MenuButton", "MENU", {-130, 110},
                                                             {260, 100}, engine::ButtonStyle::Secondary);
        engine::ButtonParts mute = WindowParts::BottomButton(content, "MuteButton", "SOUND", {130, 110},
                                                             {260, 100}, engine::ButtonStyle::Secondary);
        // The retry's fuel price inside its button, at the right.
        engine::GameObject* cost = engine::Instantiate(ResourceItemCtrl::kTemplate, retry.root, true);
        if (cost) {
            engine::RectTransform& rect = engine::RectTransform::Ensure(*cost);
            // The price keeps its template's own size and is shrunk by the scale below: an item
            // 100 wide would take up 60.
            rect.Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-70, 0}, rect.sizeDelta());
            rect.SetLocalScale({0.6f, 0.6f, 1});
        }
        auto& look = mute.root->AddComponent<StateChangerCtrl>();
        look.EnabledSpriteColor = c.secondary;
        look.DisabledSpriteColor = c.barBackground * engine::Color(0.8f, 0.8f, 0.8f, 1);
        look.EnabledTextColor = c.text;
        look.DisabledTextColor = c.textMuted;

        auto& window = root.AddComponent<PauseWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.MissionLabel = &label;
        window.MissionText = &number;
        window.SoundButtonStateChanger = &look;
        // Null when the price item could not be built; _SetOptions then skips the price.
        window.PlayButtonResourceItem = cost ? cost->GetComponent<ResourceItemCtrl>() : nullptr;
        WindowParts::Bind(resume.button, window, &PauseWindowCtrl::OnClickResumeButton);
        // The frame's close button resumes instead of merely closing, or the battle would stay
        // paused with no window to end it.
        WindowParts::Bind(frame.closeButton, window, &PauseWindowCtrl::OnClickResumeButton);
        WindowParts::Bind(retry.button, window, &PauseWindowCtrl::OnClickRetryButton);
        WindowParts::Bind(menu.button, window, &PauseWindowCtrl::OnClickMenuButton);
        WindowParts::Bind(mute.button, window, &PauseWindowCtrl::OnClickMuteButton);
    });
}
