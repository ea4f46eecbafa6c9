/*
 * Runs the start-up chain from the first Awake to a playable battle scene. Awake makes the
 * catalogue and the progress store, then each load calls the next step back: configuration, user
 * data, main scene, and finally the sound and battle set-up. The static flags and the process-wide
 * singletons outlive scenes, so they need ResetProcessState before start-up can run again. Restart
 * returns to the main menu without repeating that chain.
 */
#include "app/Main.hpp"

#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/services/MessageBox.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "services/GamePerformanceTunerController.hpp"
#include "services/RemoteConfigController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"

engine::Ref<Main> Main::instance;
bool Main::created = false;
bool Main::nativeMessageWindowShow = false;

namespace {

constexpr const char* kLoadingScene = "LoadingScene";
constexpr const char* kMainScene = "MainScene";
// Seconds; _LoadMainScene waits this long three times, so it takes at least about 0.6 s however
// fast the scene loads.
constexpr float kStepWait = 0.2f;

// The catalogue and the progress store that start-up made; they live until GameEntry::Stop (or a test's
// ResetProcessState) ends them, the store first: it takes its views back from the catalogue's layer.
struct ProcessSingletons {
    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;

    void Reset() {
        store.reset();
        items.reset();
    }
    // Covers an exit without an explicit reset; after one, both pointers are already null and this
    // does nothing.
    ~ProcessSingletons() { Reset(); }
};

ProcessSingletons& Singletons() {
    static ProcessSingletons singletons;
    return singletons;
}

// The first component of type T in the active scene, else in the persistent scene.
template <class T>
T* FindInLoadedScenes() {
    for (engine::Scene* scene :
         {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::PersistentScene()})
        for (engine::GameObject* root : scene->rootObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace

// Clearing the created flag is what lets a later Awake run start-up again instead of returning at
// once.
void Main::ResetProcessState() {
    created = false;
    nativeMessageWindowShow = false;
    instance.reset();
    Singletons().Reset();
}

void Main::Awake() {
    // A further Main, for example from a reloaded scene, leaves the instance and the singletons of
    // the first one untouched.
    if (created) return;
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    created = true;

    SetProgress(0.1f);

    Singletons().items = std::make_unique<Items>();
    Singletons().store = std::make_unique<LocalStore>();

    // Settings the host reads; setting them cannot fail.
    engine::Application::targetFrameRate = 60;
    engine::Application::neverSleep = true;

    Items& items = *Singletons().items;
    // The configuration and the routine host are set before LoadConfigs, which starts the chain
    // that ends in OnItemsLoaded.
    items.appConfig = AppConfig;
    items.routineHost = this;
    items.LoadConfigs([this] { OnItemsLoaded(); });
}

void Main::OnItemsLoaded() {
    engine::Debug::Log("Items loaded");
    SetProgress(0.3f);
    // Without a store the chain stops here and the main scene is not loaded.
    if (LocalStore* store = LocalStore::instance) store->LoadUserData({}, [this] { OnUserDataLoaded(); });
}

void Main::OnUserDataLoaded() {
    // When start-up began in some other scene, there is nothing to load, so it goes straight to
    // the final set-up.
    if (engine::SceneManager::GetActiveScene().name() != kLoadingScene) {
        OnLoadedMainScene();
        return;
    }
    if (Main* main = instance.get()) main->StartCoroutine(_LoadMainScene(), "Main._LoadMainScene");
}

void Main::SetProgress(float progress) {
    if (engine::SceneManager::GetActiveScene().name() != kLoadingScene) return;
    if (ProgressPanelCtrl* panel = ProgressPanel.get()) panel->SetProgress(progress);
}

engine::Routine Main::_LoadMainScene() {
    if (GamePerformanceTunerController* tuner = GamePerformanceTunerController::instance.get())
        tuner->OnLoadScene();
    co_await engine::WaitForSeconds(kStepWait);

    _asyncLoad = engine::SceneManager::LoadSceneAsync(kMainScene);
    if (!_asyncLoad) co_return;  // no such scene: logged by the scene manager
    // Activation is held back so the new scene cannot take over before the remaining steps have
    // run; the loop below therefore waits for 0.9, not 1.
    _asyncLoad->allowSceneActivation = false;
    // Each random range starts where the previous one ends (0.4 to 0.6, 0.6 to 0.7, 0.7 to 0.9),
    // so the bar varies between runs but does not move backwards.
    SetProgress(engine::Random::Range(0.4f, 0.6f));
    co_await engine::WaitForSeconds(kStepWait);

    while (_asyncLoad->progress() < 0.9f)
        co_await engine::NextFrame();

    SetProgress(engine::Random::Range(0.6f, 0.7f));
    co_await engine::WaitForSeconds(kStepWait);

    SetProgress(engine::Random::Range(0.7f, 0.9f));
    if (RemoteConfigController* remote = RemoteConfigController::instance.get()) remote->Init();
    // Subscribed before activation is allowed, so the completion cannot be missed.
    _asyncLoad->completed.Add([this](engine::AsyncOperation&) { OnLoadedMainScene(); }, this);
    _asyncLoad->allowSceneActivation = true;
    _asyncLoad.reset();
}

void Main::OnLoadedMainScene() {
    engine::RenderDevice::HoldScreen();
    if (Main* main = instance.get()) main->StartCoroutine(_OnLoadedMainScene(), "Main._OnLoadedMainScene");
    if (GamePerformanceTunerController* tuner = GamePerformanceTunerController::instance.get())
        tuner->CleanupLoadingScreen();
}

// The sound is set up before the battle orchestrator; if either is missing, an error is logged and
// the other is still initialised.
engine::Routine Main::_OnLoadedMainScene() {
    co_await engine::WaitForEndOfFrame();
    if (SoundController* sound = FindInLoadedScenes<SoundController>())
        sound->Init();
    else
        engine::Debug::LogError("Main: no sound mixer in the loaded scenes");
    if (SceneController* scene = SceneController::Current())
        scene->Init();
    else
        engine::Debug::LogError("Main: no battle orchestrator in the loaded scenes");
}

// Progress is wiped only when reset is true, and before the menu is shown again.
void Main::Restart(bool reset) {
    if (reset && LocalStore::instance) LocalStore::instance->ResetLocalStore();
    if (WindowController* host = WindowController::instance.get()) host->CloseAllWindows();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}

// The answer is ignored: either way the handler is unsubscribed, so a later message box does not
// trigger it, and the game returns to the menu with its progress kept.
void Main::OnMessagePopupComplete(bool /*result*/) {
    nativeMessageWindowShow = false;
    AppServices::MessageBox().completed.RemoveOwner(this);
    Restart(false);
}
