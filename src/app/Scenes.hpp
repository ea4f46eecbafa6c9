#pragma once
// The game's two scenes and the templates they are built from.
//
// "LoadingScene" (the first scene): the loading screen (a canvas with the bar, template "LoadingScreen",
// whose bar is template "ProgressPanel"), the backend client ("APIController"), the saved-game
// synchronisation ("GameServicesController"), the advertising driver ("MediationController", kept across
// scene loads) and the start-up object ("Main", which also carries the remote-configuration component).
// Main is given the game-data configuration (config/game_data.json of the assets folder) and the bar
// before it is created.
//
// "MainScene": the main camera ("Main Camera"), the localization controller ("LocalizationController"),
// the interface root with the window host ("UIRoot", no backdrop of its own: the world shows where no
// window covers it), the sound mixer ("SoundController"), the analytics front ("AnalyticsController"), the
// advertising gate with the notification schedule, the review request and the world clock
// ("PlatformServices"), the tutorials ("Tutorials") and the battle orchestrator with its containers
// ("SceneController").
//
// Templates may be registered again under the same name (tests replace a part with one that observes
// it); the scenes instantiate them by name.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class ProgressPanelCtrl;

class Scenes {
public:
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kMainScene = "MainScene";

    // Registers both scenes and every template they use (again: the shipped ones replace any other).
    static void Register();

    static void BuildLoadingScene(engine::Scene& scene);
    static void BuildMainScene(engine::Scene& scene);

    // Builds the bar's widgets under `root` and wires them to `panel` (the bar component on `root`).
    static void BuildProgressPanel(engine::GameObject& root, ProgressPanelCtrl& panel);
};
