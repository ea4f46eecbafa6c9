/*
 * Supplies the recipes for the game's objects and for the two scenes put together from them.
 * Register stores templates and scene builders by name; their bodies run later, when a template is
 * instantiated or a scene is built. Both builders follow one pattern: instantiate a template
 * inactive, fill in what its components need, then activate it. The order of those activations is
 * the start-up order, so an object that relies on another comes after it. A template that cannot
 * be instantiated is skipped and the rest of the scene is still built.
 */
#include "app/Scenes.hpp"

#include <optional>
#include <string>

#include "app/Main.hpp"
#include "battle/AIController.hpp"
#include "battle/SceneController.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "common/AppServices.hpp"
#include "devtools/DevTools.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "services/APIController.hpp"
#include "services/AdController.hpp"
#include "services/AnalyticsController.hpp"
#include "services/GameServicesController.hpp"
#include "services/InAppReviewController.hpp"
#include "services/LocalNotificationController.hpp"
#include "services/MediationController.hpp"
#include "services/RemoteConfigController.hpp"
#include "services/SoundController.hpp"
#include "services/WorldClock.hpp"
#include "ui/LocalizationController.hpp"
#include "ui/PlaceholderWindowCtrl.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/TutorialWindows.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "windows/CampaignLobbyWindowCtrl.hpp"
#include "windows/GameWindows.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionLoadingWindowCtrl.hpp"
#include "windows/MissionsWindowCtrl.hpp"
#include "windows/MultiplayerWindows.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/ShopWindows.hpp"
#include "windows/TroopsWindows.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The bar, in canvas units of the 1920 x 1080 reference resolution.
constexpr float kBarWidth = 1200;
constexpr float kBarHeight = 44;
// The frame's border, left free on every side of the filler: the filler is 44 - 2 * 6 = 32 high
// and at most 1200 - 2 * 6 = 1188 wide.
constexpr float kBarInset = 6;

const Color kBackdrop = Color::FromRGBA8(31, 36, 25);
const Color kBarFrame = Color::FromRGBA8(14, 16, 11);
const Color kBarFill = Color::FromRGBA8(214, 168, 62);
const Color kLabel = Color::FromRGBA8(240, 232, 208);

// Creates the child object and lays it out in one step. The returned reference belongs to the new
// child, so callers reach its object through the rect to add the visible component.
RectTransform& Place(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    RectTransform& rect = RectTransform::Ensure(object);
    rect.Set(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

// A screen-space canvas over the whole window, laid out at 1920 x 1080.
engine::Canvas& MakeCanvas(GameObject& root, int sortingOrder) {
    RectTransform::Ensure(root);
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Halfway between scaling by width and scaling by height, so a window that is not 16:9 shares
    // the difference between both axes.
    canvas.matchWidthOrHeight = 0.5f;
    return canvas;
}

// Anchors on opposite corners with zero offset and zero size make the image follow the parent's
// rectangle, whatever the window's size.
void FillWith(GameObject& root, const std::string& name, Color color) {
    RectTransform& rect = Place(root, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.gameObject().AddComponent<engine::UIImage>().SetColor(color);
}

// Instantiates a template inactive as a root of the scene being built; null (logged) when missing.
GameObject* Prepare(const char* templateName) {
    return engine::Instantiate(templateName, nullptr, false);
}

// An empty optional means the file could not be read. The loading scene still hands that to Main
// and activates it, so a missing configuration shows up in the loading sequence and not here.
std::optional<std::string> ReadGameData() {
    const std::string path = engine::Files::Combine(
        engine::Files::Combine(engine::Files::StreamingAssetsPath(), "config"), "game_data.json");
    std::string text;
    if (!engine::Files::ReadAllText(path, text)) {
        engine::Debug::LogError("Scenes: no game-data configuration at " + path +
                                "; the catalogue cannot be built");
        return std::nullopt;
    }
    return text;
}

// Only stores the recipes. Whatever a lambda reads, such as the assets folder, the audio service
// or the wave-editing flag, is read at each instantiation and so must be ready by then.
void RegisterTemplates() {
    engine::Templates::Register("ProgressPanel", [](GameObject& root) {
        Scenes::BuildProgressPanel(root, root.AddComponent<ProgressPanelCtrl>());
    });

    engine::Templates::Register("LoadingScreen", [](GameObject& root) {
        MakeCanvas(root, 0);
        FillWith(root, "Backdrop", kBackdrop);
        // Fetched by name when the screen is instantiated, so a "ProgressPanel" registered later
        // under the same name is the one used here.
        GameObject* bar = engine::Instantiate("ProgressPanel", &root, true);
        // The 80 extra units make room for the percentage label: of the 124 units of height the
        // frame takes 44 at one end and the label 64 at the other, which leaves a gap of 16
        // between them. Centred at 170, the panel spans 108 to 232 from the canvas edge.
        if (RectTransform* rect = bar ? RectTransform::Of(*bar) : nullptr)
            rect->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 170}, {kBarWidth, kBarHeight + 80});
    });

    engine::Templates::Register("Main", [](GameObject& root) { root.AddComponent<Main>(); });
    engine::Templates::Register("APIController",
                                [](GameObject& root) { root.AddComponent<APIController>(); });
    engine::Templates::Register("GameServicesController",
                                [](GameObject& root) { root.AddComponent<GameServicesController>(); });
    engine::Templates::Register("MediationController",
                                [](GameObject& root) { root.AddComponent<MediationController>(); });

    engine::Templates::Register("LocalizationController", [](GameObject& root) {
        // The texts are loaded while the object is still being built, before the scene activates
        // it.
        root.AddComponent<LocalizationController>().LoadFromAssets(engine::Files::StreamingAssetsPath());
    });

    engine::Templates::Register("SoundController", [](GameObject& root) {
        root.AddComponent<SoundController>().sounds = SoundController::LoadClips(AppServices::Audio());
    });

    engine::Templates::Register("UIRoot", [](GameObject& root) {
        // No backdrop of its own: the world shows wherever no window covers it.
        MakeCanvas(root, 0);
        UIController::BuildInterfaceRoot(root);
    });

    SceneController::RegisterTemplate();
    MultiplayerController::RegisterTemplate();
    // The enemy command: the timed commander and the wave-graph player (not in editing mode).
    engine::Templates::Register("AIController", [](GameObject& root) { root.AddComponent<AIController>(); });
    engine::Templates::Register("WaveGraphPlayerController", [](GameObject& root) {
        // Copies the flag at instantiation, so changing waveEditing afterwards does not reach a
        // player that already exists.
        root.AddComponent<WaveGraphPlayerController>().editor = DevTools::waveEditing;
    });
    engine::Templates::Register("AnalyticsController",
                                [](GameObject& root) { root.AddComponent<AnalyticsController>(); });
    // The advertising gate, the notification schedule, the review request and the world clock.
    engine::Templates::Register("PlatformServices", [](GameObject& root) {
        // These four share one object, so the main scene brings them up with a single activation.
        root.AddComponent<AdController>();
        root.AddComponent<LocalNotificationController>();
        root.AddComponent<InAppReviewController>();
        root.AddComponent<WorldClock>();
    });

    GameOverlayWindowCtrl::RegisterTemplate();
    MainMenuWindowCtrl::RegisterTemplate();
    MissionLoadingWindowCtrl::RegisterTemplate();
    GameWindows::RegisterTemplates();
    TutorialWindows::RegisterTemplates();
    SettingsGroupUi::RegisterTemplates();
    DevTools::RegisterTemplates();
    ShopWindows::RegisterTemplates();
    MultiplayerWindows::RegisterTemplates();
    MissionsWindowCtrl::RegisterTemplates();
    CampaignLobbyWindowCtrl::RegisterTemplate();
    TroopsWindows::RegisterTemplates();
    // Every window without a template of its own yet gets its stand-in.
    PlaceholderWindowCtrl::RegisterStandIns();
}

}  // namespace

// Expects the panel component to be on the root already. It creates the widgets and hands them to
// the panel, which cannot show progress before the three assignments at the end are made.
void Scenes::BuildProgressPanel(GameObject& root, ProgressPanelCtrl& panel) {
    RectTransform::Ensure(root);
    RectTransform& frame =
        Place(root, "Frame", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {kBarWidth, kBarHeight});
    frame.gameObject().AddComponent<engine::UIImage>().SetColor(kBarFrame);

    // Anchor and pivot both sit on the left edge, so the filler starts 6 units in with no width
    // and grows to the right as its width is raised.
    RectTransform& filler = Place(frame.gameObject(), "Filler", {0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                                  {kBarInset, 0}, {0, kBarHeight - 2 * kBarInset});
    auto& fill = filler.gameObject().AddComponent<engine::UIImage>();
    fill.SetColor(kBarFill);

    RectTransform& percent = Place(root, "Percentage", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 64});
    auto& label = percent.gameObject().AddComponent<engine::Text>();
    label.SetFontSize(48);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(kLabel);

    panel.Filler = &fill;
    // The width that stands for a full bar: 1200 - 12 = 1188. Starting at 6 it ends at 1194, which
    // leaves the same border on the right as on the left.
    panel.fillerFullWidth = kBarWidth - 2 * kBarInset;
    panel.PercentageLabel = &label;
}

void Scenes::BuildLoadingScene(engine::Scene&) {
    // The log console first, so it holds the start-up's lines too.
    DevTools::CreateConsole();
    // Kept in a variable because Main needs the bar inside it further down. The screen is
    // activated first, so it exists before the loading work begins.
    GameObject* screen = Prepare("LoadingScreen");
    if (screen) screen->SetActive(true);
    if (GameObject* api = Prepare("APIController")) api->SetActive(true);
    if (GameObject* services = Prepare("GameServicesController")) services->SetActive(true);
    if (GameObject* ads = Prepare("MediationController")) ads->SetActive(true);

    GameObject* mainObject = Prepare("Main");
    // Without the start-up object there is nothing to configure and no loading sequence to run.
    if (mainObject == nullptr) return;
    // Added while the object is inactive, so the component is already beside Main when the
    // sequence comes to initialise it.
    mainObject->AddComponent<RemoteConfigController>();
    // Both fields must be set before the activation below, because Main's Awake builds the
    // catalogue from AppConfig and moves the bar within that same call. If the screen is missing,
    // the bar reference stays empty and the sequence runs without showing progress.
    if (Main* main = mainObject->GetComponent<Main>()) {
        main->AppConfig = ReadGameData();
        if (screen) main->ProgressPanel = screen->GetComponentInChildren<ProgressPanelCtrl>(true);
    }
    // Creating the start-up object runs the first frame of the loading sequence.
    mainObject->SetActive(true);
}

void Scenes::BuildMainScene(engine::Scene&) {
    if (GameObject* camera = Prepare(SceneController::kMainCamera)) camera->SetActive(true);
    // Comes before the interface root so that the texts are loaded by the time the interface is
    // built.
    if (GameObject* localization = Prepare("LocalizationController")) localization->SetActive(true);
    GameObject* uiRoot = Prepare("UIRoot");
    if (uiRoot) uiRoot->SetActive(true);
    // The editor is built under the interface root, so it needs that root as well as the editing
    // flag.
    if (uiRoot && DevTools::waveEditing) DevTools::CreateWaveGraphEditor(*uiRoot);
    if (GameObject* sound = Prepare("SoundController")) sound->SetActive(true);
    if (GameObject* analytics = Prepare("AnalyticsController")) analytics->SetActive(true);
    if (GameObject* platform = Prepare("PlatformServices")) platform->SetActive(true);
    if (GameObject* commander = Prepare("AIController")) commander->SetActive(true);
    if (GameObject* waves = Prepare("WaveGraphPlayerController")) waves->SetActive(true);
    if (GameObject* versus = Prepare("MultiplayerController")) versus->SetActive(true);
    if (GameObject* tutorials = Prepare(TutorialWindows::kTutorialsObject)) tutorials->SetActive(true);
    // Activated last, when the objects it works with have been created. The interface root is
    // handed over before activation, so the orchestrator has it from its first call; it is null
    // when that template was missing.
    if (GameObject* orchestrator = Prepare("SceneController")) {
        if (auto* scene = orchestrator->GetComponent<SceneController>()) scene->UIRoot = uiRoot;
        orchestrator->SetActive(true);
    }
}

void Scenes::Register() {
    RegisterTemplates();
    // The scene names are tied to their builders here; a builder runs when its scene is built, and
    // by then the templates registered above can be found.
    engine::SceneManager::RegisterScene(kLoadingScene,
                                        [](engine::Scene& scene) { BuildLoadingScene(scene); });
    engine::SceneManager::RegisterScene(kMainScene, [](engine::Scene& scene) { BuildMainScene(scene); });
}
