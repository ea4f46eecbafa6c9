#pragma once
// The settings window (template "SettingsWindow", opened by UIController::ShowSettingsWindow with the
// back and home buttons; a new window on every opening). Two pages:
// - the main page (MainContainer): the sound-effects and music switches, the game-services sign-in
//   button, the language button (to the language page), the privacy-policy link, the support mail and
//   the feedback window;
// - the language page (LanguageContainer): one LanguageItemButtonCtrl per language of the localization
//   controller; a tap switches the language and returns to the main page.
// In development and staging builds a developer panel (RightContainer) offers test actions.
//
// Switch buttons: the background keeps the colour the template gives the effects button (`_buttonColor`,
// taken when the window is created) while a switch is on and turns opaque red while it is off; the
// label reads "On" or "Off" (translated). The sign-in button is opaque green while connected, with the
// label "Connecting", "Connected" or "Connect". The sound mixer saves the switches at once (they are read
// back at the next start); the localization controller saves the language.
//
// Analytics: turning effects off sends "sound_fx_off", turning music off "music_button_off"; turning
// either on sends nothing.
//
// `instance` is set when the object is created and cleared when it is destroyed.

#include <memory>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class DataListComponentCtrl;

class SettingsWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<SettingsWindowCtrl> instance;

    // The two pages.
    engine::Ref<engine::GameObject> MainContainer;
    engine::Ref<engine::GameObject> LanguageContainer;
    engine::Ref<engine::UIImage> SoundEffectsButtonBG;
    engine::Ref<engine::Text> SoundEffectsButtonLabel;
    engine::Ref<engine::UIImage> MusicButtonBG;
    engine::Ref<engine::Text> MusicButtonLabel;
    engine::Ref<engine::GameObject> GPGSignInButton;
    engine::Ref<engine::UIImage> GPGSignInButtonBG;
    engine::Ref<engine::Text> GPGSignInButtonLabel;
    // Two groups kept hidden.
    engine::Ref<engine::GameObject> LoginOptions;
    engine::Ref<engine::GameObject> LocalizationOptions;
    // The developer panel: shown only in development and staging builds.
    engine::Ref<engine::GameObject> RightContainer;
    engine::Ref<DataListComponentCtrl> LanguageDataListComponent;
    // The template name of a language item.
    std::string LanguageItemButton;
    // The "on" colour of the switch buttons.
    engine::Color _buttonColor{1, 1, 1, 1};

    static constexpr engine::Color kOffColor{1, 0, 0, 1};
    static constexpr engine::Color kConnectedColor{0, 1, 0, 1};

    void Awake() override;
    void OnDestroy() override;

    // The base, then the three buttons refreshed, the developer panel shown by the build, the sign-in
    // button shown, and the main page.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // On the language page: back to the main page. On the main page: the base back action (the window
    // closes and the main menu shows).
    void OnClickBackButton() override;

    void RefreshSoundEffectsButton();
    void RefreshMusicButton();
    void RefreshGPGSignInButton();

    void OnClickSoundEffectsButton();
    void OnClickMusicButton();
    // CONNECTING: nothing. NOT_CONNECTED: sign in; CONNECTED: sign out. The button is refreshed at once,
    // and again by the callback while this window exists.
    void OnClickGPGSignInButton();
    void OnClickPrivacyPolicyButton();
    // Closes the window, then the mail client with "Customer Support - " and the game's title.
    void OnClickFeedbackButton();
    // The feedback window.
    void OnClickFeedbackWindowButton();
    // Shows the language page with one item per language.
    void OnClickLanguageButton();
    // Switches to that language (nothing for the current one), then back to the main page.
    void OnSelectLanguage(int languageIndex);
    void OnClickLanguageSelectionButton();

    // Developer actions.
    void OnClickResetButton();
    void OnClickRestartAppButton();
    void OnClickSimulateButton();
    // Links the build's test game-services identity with the backend ("/user/link_gpg").
    void OnClickSaveButton();
    // Logs the seconds of the time since the preference "test_time", modulo 10.
    void OnClickTest2Button();
    void OnClickCloudButton();
    void OnClickMediationButton();

    // Whether the language page is the one shown.
    bool IsLanguagePageShown() const;

    // The game's title in the support mail's subject.
    static constexpr const char* kGameTitle = "Lanewar";
    static void RegisterTemplate();

private:
    void ShowMainPage();
    static void RefreshSwitch(engine::UIImage* background, engine::Text* label, bool isOn,
                              engine::Color onColor);
};
