/*
 * Runs the settings window: a main page of switches and links, a language page that takes its
 * place, and a developer panel beside them. RegisterTemplate stores a builder that creates the
 * objects, adds the component, fills its handles and binds the buttons to member functions.
 * SetOptions redraws the switches from the controllers and returns to the main page. The switch
 * handlers change the controller first and redraw from it afterwards, so labels follow the
 * controller's state. The static instance lets a late sign-in answer find the open window, or
 * learn that there is none.
 */
#include "windows/SettingsWindowCtrl.hpp"

#include <string>

#include "app/Main.hpp"
#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/WallClock.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/APIController.hpp"
#include "services/AdController.hpp"
#include "services/GameServicesController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/LocalizationController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "windows/LanguageItemButtonCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"

engine::Ref<SettingsWindowCtrl> SettingsWindowCtrl::instance;

using UI = SettingsGroupUi;

void SettingsWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
    // The colour the button was built with serves as the "on" colour. It has to be read before the
    // first RefreshSwitch, which may paint the background with kOffColor. With the handle still
    // unset the field is left alone; RegisterTemplate assigns it as well.
    if (engine::UIImage* background = SoundEffectsButtonBG.get()) _buttonColor = background->color();
}

void SettingsWindowCtrl::OnDestroy() {
    // Another settings window may have taken over the instance in its own Awake; destroying the
    // older one must not clear that newer entry.
    if (instance.get() == this) instance.reset();
}

void SettingsWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(std::move(record));
    RefreshMusicButton();
    RefreshSoundEffectsButton();
    RefreshGPGSignInButton();
    // The developer panel appears in the development and staging environments and is switched off
    // explicitly in others.
    UI::SetShown(RightContainer,
                 Config::env == Data::ENVIRONMENT::DEVELOPMENT || Config::env == Data::ENVIRONMENT::STAGING);
    UI::SetShown(GPGSignInButton, true);
    // Sets both pages, so the window starts on the main one even if the language page was showing
    // before.
    ShowMainPage();
}

void SettingsWindowCtrl::ShowMainPage() {
    UI::SetShown(LanguageContainer, false);
    UI::SetShown(MainContainer, true);
}

// The language container's active flag decides which page counts as current. An unset handle
// counts as the main page, so the back button still leaves the window.
bool SettingsWindowCtrl::IsLanguagePageShown() const {
    const engine::GameObject* page = LanguageContainer.get();
    return page != nullptr && page->activeSelf();
}

// Back works in two levels: from the language page to the main page, and from there to the base
// class's handling. OnSelectLanguage relies on the first level to return after a choice.
void SettingsWindowCtrl::OnClickBackButton() {
    if (IsLanguagePageShown()) {
        ShowMainPage();
        return;
    }
    ClosableWindowCtrl::OnClickBackButton();
}

// Shared by the sound and music switches. The "on" colour comes from the caller, while "off" uses
// the same kOffColor for both.
void SettingsWindowCtrl::RefreshSwitch(engine::UIImage* background, engine::Text* label, bool isOn,
                                       engine::Color onColor) {
    if (background != nullptr) background->SetColor(isOn ? onColor : kOffColor);
    UtilsUi::ChangeText(label, isOn ? "On" : "Off");
}

void SettingsWindowCtrl::RefreshSoundEffectsButton() {
    const SoundController* sound = SoundController::instance.get();
    // Without a sound controller the switch reads "Off".
    RefreshSwitch(SoundEffectsButtonBG.get(), SoundEffectsButtonLabel.get(), sound && sound->isSoundEffectsOn,
                  _buttonColor);
}

void SettingsWindowCtrl::RefreshMusicButton() {
    const SoundController* sound = SoundController::instance.get();
    RefreshSwitch(MusicButtonBG.get(), MusicButtonLabel.get(), sound && sound->isMusicOn, _buttonColor);
}

void SettingsWindowCtrl::RefreshGPGSignInButton() {
    UI::SetShown(LoginOptions, false);
    UI::SetShown(LocalizationOptions, false);
    using Status = GameServicesController::ConnectionStatus;
    const GameServicesController* services = GameServicesController::instance.get();
    // No services controller is treated like being signed out, so the button offers "Connect".
    const Status status = services ? services->connectionStatus : Status::NOT_CONNECTED;
    if (engine::UIImage* background = GPGSignInButtonBG.get())
        background->SetColor(status == Status::CONNECTED ? kConnectedColor : _buttonColor);
    // Three states but two colours: "Connecting" keeps the normal button colour, and the tint
    // changes once the status is CONNECTED.
    UtilsUi::ChangeText(GPGSignInButtonLabel.get(), status == Status::CONNECTING  ? "Connecting"
                                                    : status == Status::CONNECTED ? "Connected"
                                                                                  : "Connect");
}

void SettingsWindowCtrl::OnClickSoundEffectsButton() {
    SoundController* sound = SoundController::instance.get();
    if (sound == nullptr) return;
    sound->SoundEffectsOn(!sound->isSoundEffectsOn);
    // Redrawn from the controller after the change, so the label shows what the controller really
    // holds.
    RefreshSoundEffectsButton();
    // The event marks switching off: going from on to off sends it, going from off to on sends
    // nothing.
    if (!sound->isSoundEffectsOn) UI::Track("sound_fx_off");
}

void SettingsWindowCtrl::OnClickMusicButton() {
    SoundController* sound = SoundController::instance.get();
    if (sound == nullptr) return;
    sound->MusicOn(!sound->isMusicOn);
    RefreshMusicButton();
    if (!sound->isMusicOn) UI::Track("music_button_off");
}

void SettingsWindowCtrl::OnClickGPGSignInButton() {
    using Status = GameServicesController::ConnectionStatus;
    GameServicesController* services = GameServicesController::instance.get();
    if (services == nullptr) return;
    // Captures nothing and looks the window up when it runs. An answer that arrives after closing
    // is dropped, and one that arrives after reopening redraws the new window.
    const auto refreshIfOpen = [] {
        if (SettingsWindowCtrl* window = instance.get()) window->RefreshGPGSignInButton();
    };
    switch (services->connectionStatus) {
        // A tap while a sign-in is under way is ignored, so no second login starts beside it.
        case Status::CONNECTING:
            return;
        case Status::NOT_CONNECTED:
            // The result passed to the callback is not needed, because the redraw reads
            // connectionStatus itself.
            services->Login([refreshIfOpen](bool) { refreshIfOpen(); }, false);
            break;
        case Status::CONNECTED:
            services->Logout(refreshIfOpen);
            break;
    }
    // Redraws at once, so a status already changed by Login or Logout shows without waiting; the
    // callback redraws again when the answer comes.
    RefreshGPGSignInButton();
}

void SettingsWindowCtrl::OnClickPrivacyPolicyButton() {
    UI::OpenURL(Config::privacyLink);
}

void SettingsWindowCtrl::OnClickFeedbackButton() {
    Close();
    UtilsUi::OpenMailApp(std::string("Customer Support - ") + kGameTitle);
}

void SettingsWindowCtrl::OnClickFeedbackWindowButton() {
    if (UIController* ui = UIController::Current()) ui->ShowFeedbackWindow();
}

void SettingsWindowCtrl::OnClickLanguageButton() {
    UI::SetShown(MainContainer, false);
    UI::SetShown(LanguageContainer, true);
    DataListComponentCtrl* list = LanguageDataListComponent.get();
    const LocalizationController* localization = LocalizationController::instance.get();
    // The pages have already been swapped at this point, so a missing list or localization
    // controller leaves a language page that is not filled, from which back still works.
    if (list == nullptr || localization == nullptr) return;
    // The rows are set anew on each visit, one for each entry in localizedLanguages at that
    // moment.
    list->SetData(
        LanguageItemButtonCtrl::ListOf(localization->localizedLanguages.size(), LanguageItemButton));
}

void SettingsWindowCtrl::OnSelectLanguage(int languageIndex) {
    if (LocalizationController* localization = LocalizationController::instance.get())
        localization->ChangeLanguage(languageIndex);
    // Normally the language page is showing, so this returns to the main page. If it is not, the
    // same call falls through to the base class's back action.
    OnClickBackButton();
}

void SettingsWindowCtrl::OnClickLanguageSelectionButton() {
    if (UIController* ui = UIController::Current()) ui->ShowLanguageSelectionWindow();
}

void SettingsWindowCtrl::OnClickResetButton() {
    if (LocalStore* store = LocalStore::instance) store->ResetLocalStore();
}

void SettingsWindowCtrl::OnClickRestartAppButton() {
    if (Main* main = Main::instance.get()) main->Restart(false);
}

void SettingsWindowCtrl::OnClickSimulateButton() {
    // The settings window is closed before the login window is requested, and nothing after this
    // call uses the object's own state.
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowLoginWindow();
}

void SettingsWindowCtrl::OnClickSaveButton() {
    APIController* api = APIController::instance.get();
    if (api == nullptr) return;
    JsonValue body = JsonValue::NewObject();
    body.Set("gpg_uid", JsonValue::NewString(Config::TEST_GPG_UID));
    // The callback captures nothing from the window, so the response may arrive after it has
    // closed; the outcome goes to the log alone.
    api->Post("/user/link_gpg", body, [](const Data::IOResponse& response) {
        engine::Debug::Log(std::string("link_gpg: ") + (response.success ? "success" : "failed"));
    });
}

void SettingsWindowCtrl::OnClickTest2Button() {
    const std::string stamp = engine::PlayerPrefs::GetString("test_time", "");
    const std::optional<engine::DateTime> since = engine::DateTime::Parse(stamp);
    // Text that does not parse as a date ends the test here, before since is dereferenced below.
    if (!since) {
        engine::Debug::Log("test_time: no date stored");
        return;
    }
    const std::int64_t elapsed = engine::WallClock::Now().ticks - since->ticks;
    // Takes the seconds within the current minute, of which the log shows the last digit: 107
    // seconds elapsed give 47, then 7. A stamp later than now gives a zero or negative digit,
    // because % keeps the sign of the dividend.
    const std::int64_t seconds = (elapsed / engine::DateTime::TicksPerSecond) % 60;
    engine::Debug::Log("test_time: " + std::to_string(seconds % 10));
}

void SettingsWindowCtrl::OnClickCloudButton() {
    if (AdController* ads = AdController::instance.get()) ads->ShowNonRewardAd();
}

void SettingsWindowCtrl::OnClickMediationButton() {
    if (UIController* ui = UIController::Current()) ui->ShowTestSuiteWindow();
}

void SettingsWindowCtrl::RegisterTemplate() {
    // The language list builds its rows from this item template, so it is registered together with
    // the window that needs it.
    LanguageItemButtonCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::SettingsWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const float body = engine::Theme::fontSizes().body;
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "SETTINGS", {1100, 760});
        engine::GameObject& content = frame.content->gameObject();

        // The main page: three switches, the language, then the links.
        engine::GameObject& main = engine::CreateUIObject("MainContainer", &content);
        engine::RectTransform::Ensure(main).StretchToParent();
        // Captures the builder's locals by reference, which is fine while it is called inside this
        // builder but rules out storing it. A row's caption spans -430 to 30 and its button 80 to
        // 420 around the centre line. Rows are 90 high and 110 apart, leaving 20 between them.
        const auto row = [&](const char* name, const char* caption, float y) -> engine::ButtonParts {
            UI::Label(main, std::string(name) + "Label", caption, {0.5f, 1}, {-200, y}, {460, 90}, body,
                      c.text, engine::TextAnchor::MiddleLeft, true);
            return UI::Button(main, name, "On", {0.5f, 1}, {250, y}, {340, 90});
        };
        engine::ButtonParts effects = row("SoundEffectsButton", "SOUND", -60);
        engine::ButtonParts music = row("MusicButton", "MUSIC", -170);
        engine::ButtonParts signIn = row("GPGSignInButton", "GAME SERVICES", -280);
        // Replaces the "On" that the row helper gives its buttons.
        signIn.label->SetText("Connect");
        engine::ButtonParts language = row("LanguageButton", "LANGUAGE", -390);
        // The current language's own name: "ENGLISH", translated like every label.
        language.label->SetText("ENGLISH");
        // The three links share one line with gaps of 20: they span -480 to -80, -60 to 200 and
        // 220 to 480. Widening one means moving its neighbours.
        engine::ButtonParts privacy = UI::Button(main, "PrivacyPolicyButton", "PRIVACY POLICY", {0.5f, 0},
                                                 {-280, 80}, {400, 96}, engine::ButtonStyle::Secondary);
        engine::ButtonParts support = UI::Button(main, "FeedbackButton", "SUPPORT", {0.5f, 0}, {70, 80},
                                                 {260, 96}, engine::ButtonStyle::Secondary);
        engine::ButtonParts feedback = UI::Button(main, "FeedbackWindowButton", "FEEDBACK", {0.5f, 0},
                                                  {350, 80}, {260, 96}, engine::ButtonStyle::Secondary);
        for (engine::ButtonParts* parts : {&privacy, &support, &feedback})
            parts->label->SetFontSize(engine::Theme::fontSizes().small);
        engine::GameObject& loginOptions = engine::CreateUIObject("LoginOptions", &main, false);
        engine::GameObject& localizationOptions = engine::CreateUIObject("LocalizationOptions", &main, false);

        // The language page.
        engine::GameObject& languagePage = engine::CreateUIObject("LanguageContainer", &content, false);
        engine::RectTransform::Ensure(languagePage).StretchToParent();
        UI::Label(languagePage, "LanguageTitle", "LANGUAGE", {0.5f, 1}, {0, -45}, {800, 80},
                  engine::Theme::fontSizes().title, c.text, engine::TextAnchor::MiddleCenter, true);
        // Centred 330 below the top and 480 high, the list covers 90 to 570, just under the title,
        // which ends at 85.
        engine::GameObject& list =
            UI::Column(languagePage, "LanguageDataList", {0.5f, 1}, {0, -330}, {560, 480}, 16);
        auto& languages = list.AddComponent<DataListComponentCtrl>();

        // The developer panel, beside the window.
        engine::GameObject& developer = engine::CreateUIObject("RightContainer", &root, false);
        // Anchored to the middle of the right edge: 400 wide with its centre 230 inside, the panel
        // leaves a margin of 30.
        UI::Place(developer, {1, 0.5f}, {-230, 0}, {400, 900});
        auto& developerFace = developer.AddComponent<engine::UIImage>();
        developerFace.SetSprite(engine::Theme::panelSprite());
        developerFace.SetType(engine::UIImage::Type::Sliced);
        developerFace.SetColor(c.rowOdd);
        engine::Text& developerTitle =
            UI::Label(developer, "DeveloperTitle", "Developer", {0.5f, 1}, {0, -45}, {360, 60}, body,
                      c.textMuted, engine::TextAnchor::MiddleCenter, true);
        WidgetTemplates::KeepUntranslated(developerTitle);
        // Keeps a button's object name, label and handler together, so adding a developer action
        // takes one new table row.
        struct DeveloperAction {
            const char* name;
            const char* label;
            void (SettingsWindowCtrl::*method)();
        };
        static constexpr DeveloperAction kActions[] = {
            {"ResetButton", "Reset progress", &SettingsWindowCtrl::OnClickResetButton},
            {"RestartAppButton", "Restart", &SettingsWindowCtrl::OnClickRestartAppButton},
            {"SimulateButton", "Login window", &SettingsWindowCtrl::OnClickSimulateButton},
            {"SaveButton", "Link test user", &SettingsWindowCtrl::OnClickSaveButton},
            {"Test2Button", "Test time", &SettingsWindowCtrl::OnClickTest2Button},
            {"CloudButton", "Interstitial ad", &SettingsWindowCtrl::OnClickCloudButton},
            {"MediationButton", "Ad test suite", &SettingsWindowCtrl::OnClickMediationButton},
            {"LanguageSelectionButton", "Language window",
             &SettingsWindowCtrl::OnClickLanguageSelectionButton},
        };
        // The buttons are created before the component they act on, so their handlers wait here
        // until there is a window to bind them to.
        std::vector<std::pair<engine::ButtonParts, void (SettingsWindowCtrl::*)()>> developerButtons;
        // Centres run down from -130 in steps of 95, which leaves 15 between buttons 80 high. The
        // eighth sits at -795 and ends at 835 of the panel's 900; a ninth would end at 930, so
        // another action needs a taller panel or tighter steps.
        float y = -130;
        for (const DeveloperAction& action : kActions) {
            engine::ButtonParts button = UI::Button(developer, action.name, action.label, {0.5f, 1}, {0, y},
                                                    {340, 80}, engine::ButtonStyle::Secondary);
            button.label->SetFontSize(engine::Theme::fontSizes().small);
            WidgetTemplates::KeepUntranslated(*button.label);
            developerButtons.emplace_back(button, action.method);
            y -= 95;
        }

        // Added once the widgets exist, so the handles can be filled in one pass before any
        // listener is bound.
        auto& window = root.AddComponent<SettingsWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.MainContainer = &main;
        window.LanguageContainer = &languagePage;
        window.SoundEffectsButtonBG = effects.background;
        window.SoundEffectsButtonLabel = effects.label;
        window.MusicButtonBG = music.background;
        window.MusicButtonLabel = music.label;
        window.GPGSignInButton = signIn.root;
        window.GPGSignInButtonBG = signIn.background;
        window.GPGSignInButtonLabel = signIn.label;
        window.LoginOptions = &loginOptions;
        window.LocalizationOptions = &localizationOptions;
        window.RightContainer = &developer;
        window.LanguageDataListComponent = &languages;
        // The template name that OnClickLanguageButton passes on when it fills the list.
        window.LanguageItemButton = LanguageItemButtonCtrl::kTemplate;
        window._buttonColor = effects.background->color();

        // Call wraps the window in a handle, so a listener that outlives the window does nothing.
        UI::OnTap(effects, UI::Call(window, &SettingsWindowCtrl::OnClickSoundEffectsButton));
        UI::OnTap(music, UI::Call(window, &SettingsWindowCtrl::OnClickMusicButton));
        UI::OnTap(signIn, UI::Call(window, &SettingsWindowCtrl::OnClickGPGSignInButton));
        UI::OnTap(language, UI::Call(window, &SettingsWindowCtrl::OnClickLanguageButton));
        UI::OnTap(privacy, UI::Call(window, &SettingsWindowCtrl::OnClickPrivacyPolicyButton));
        UI::OnTap(support, UI::Call(window, &SettingsWindowCtrl::OnClickFeedbackButton));
        UI::OnTap(feedback, UI::Call(window, &SettingsWindowCtrl::OnClickFeedbackWindowButton));
        // Binds the handlers collected above, now that the component exists.
        for (auto& [button, method] : developerButtons)
            UI::OnTap(button, UI::Call(window, method));
        // This button comes from the window frame and not from UI::Button, so the action is added
        // straight to its click event. Call takes the method's class as a separate template
        // parameter, which lets it accept a method inherited from a base class.
        frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &SettingsWindowCtrl::Close));
    });
}
