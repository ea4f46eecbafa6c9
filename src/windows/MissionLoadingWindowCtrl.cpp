/*
 * Fills the loading screen from the orchestrator's current mission, then plays a timed bar whose
 * end hands control back to the orchestrator. Data arrives through SetOptions, which keeps the
 * record and calls Init; Init writes the labels and starts _StartLoading, which reports the
 * finished load and closes the window. RegisterTemplate builds the object tree and sets the
 * references the other two use, so they have to be changed together. Each record that Init looks
 * up may be absent, and the bar still runs to its end, since the battle waits for it.
 */
#include "windows/MissionLoadingWindowCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "store/LocalStore.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"

engine::Ref<MissionLoadingWindowCtrl> MissionLoadingWindowCtrl::instance;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void MissionLoadingWindowCtrl::OnDestroy() {
    // Only the window that still holds `instance` clears it: if a second window has taken it over
    // meanwhile, destroying the first must not wipe the newer reference.
    if (instance.get() == this) instance.reset();
}

void MissionLoadingWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    instance = this;
    ClosableWindowCtrl::SetOptions(record);
    // A record of another type casts to null, and Init then treats the mission as unknown: a
    // campaign window logs an error with mission 0, and the bar still runs.
    _options = std::dynamic_pointer_cast<MissionLoadingWindowOptions>(record);
    Init();
}

void MissionLoadingWindowCtrl::SetOptions(std::shared_ptr<MissionLoadingWindowOptions> record) {
    _options = std::move(record);
    Init();
}

void MissionLoadingWindowCtrl::Init() {
    // In a campaign the mission number comes from the options record, in a boss fight from the
    // orchestrator. Without an orchestrator the type falls back to CAMPAIGN.
    const SceneController* scene = SceneController::Current();
    const Data::MissionType type = scene ? scene->currentMissionType : Data::MissionType::CAMPAIGN;
    SetShown(BorderPanel, false);
    SetShown(ArmatureUIPrefabPlaceHolder, false);
    SetShown(BGBoss, type == Data::MissionType::BOSSES);
    SetShown(BossContainer, false);

    const Items* items = Items::instance;
    if (type == Data::MissionType::CAMPAIGN) {
        const int mission = _options ? _options->mission : 0;
        const auto location =
            items && _options ? items->GetLocationItemFromLocationType(_options->locationType) : nullptr;
        if (location) {
            UtilsUi::ChangeText(MissionLabel.get(), "MISSION");
            // Missions are numbered across locations, the label within one: with a startMisison of
            // 71, mission 73 shows as 73 - 71 + 1 = 3.
            UtilsUi::ChangeText(MissionText.get(), std::to_string(mission - location->startMisison + 1));
        } else {
            engine::Debug::LogError("MissionLoadingWindowCtrl: no location record for mission " +
                                    std::to_string(mission));
        }
    } else if (type == Data::MissionType::BOSSES) {
        const int bossId = scene ? scene->currentMission : 0;
        engine::Debug::Log("MissionLoadingWindowCtrl: boss " + std::to_string(bossId));
        const auto boss = items ? items->GetBossItem(bossId) : nullptr;
        if (boss) {
            UtilsUi::ChangeText(BossNameText.get(), boss->name);
            UtilsUi::ChangeText(MissionLabel.get(), "LEVEL");
            // Without a store to ask, the level shows as 1.
            const int level = LocalStore::instance ? LocalStore::instance->GetBossLevel(boss->itemId) : 1;
            UtilsUi::ChangeText(MissionText.get(), std::to_string(level));
        } else {
            engine::Debug::LogError("MissionLoadingWindowCtrl: no boss record " + std::to_string(bossId));
        }
    }

    // The upper bound has to be exclusive for the index to stay inside the vector: six hints draw
    // from 0 to 5. An empty list is ruled out first, as it has no index to draw.
    if (!hints.empty() && HintText)
        UtilsUi::ChangeText(
            HintText.get(),
            hints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hints.size())))]);

    // The earlier run is stopped before a new one starts; two running at once would move the same
    // bar and call OnMissionLoaded twice.
    StopCoroutine(loading_);
    loading_ = StartCoroutine(_StartLoading(), "MissionLoadingWindowCtrl._StartLoading");
}

engine::Routine MissionLoadingWindowCtrl::_StartLoading() {
    const auto show = [this](float progress) {
        if (ProgressPanelCtrl* bar = ProgressPanel.get()) bar->SetProgress(progress);
    };
    show(0);
    co_await engine::WaitForSecondsRealtime(0.5f);
    show(0.2f);
    co_await engine::WaitForSecondsRealtime(0.5f);
    show(0.5f);
    co_await engine::WaitForSecondsRealtime(0.5f);
    show(0.8f);
    co_await engine::WaitForSecondsRealtime(0.5f);
    show(0.9f);
    // The orchestrator is fetched anew, because two seconds have passed since Init and the one
    // seen there may be gone. It hears of the load before Close, so the battle is started while
    // this window is still open.
    if (SceneController* scene = SceneController::Current()) scene->OnMissionLoaded();
    Close();
}

const std::vector<std::string>& MissionLoadingWindowCtrl::DefaultHints() {
    // Built once on the first call and shared; each window takes its own copy in RegisterTemplate,
    // so changing one window's hints leaves the others alone.
    static const std::vector<std::string> hints = {
        "Courage builds up on its own during a battle: spend it to send units from the truck.",
        "Every kill earns rage points, which pay for grenades, artillery and aircraft.",
        "Artillery needs a living officer on the field.",
        "When gas drifts over the lane, masks keep your units alive.",
        "Fuel refills over time; every mission costs some.",
        "Boosters double your production or your attack for a while.",
    };
    return hints;
}

// Registers a builder that makes the whole window in code. Siblings made later are drawn over
// earlier ones, so creating the boss backdrop, the card and the progress bar in this order also
// sets what covers what. The window component comes last, once the objects it refers to exist.
void MissionLoadingWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::MissionLoadingWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        root.AddComponent<engine::CanvasGroup>();
        // It covers the screen: the stage is being built behind it.
        root.AddComponent<engine::UIImage>().SetColor(c.header * engine::Color(0.45f, 0.45f, 0.45f, 1));

        engine::GameObject& bossBackdrop = engine::CreateUIObject("BGBoss", &root);
        engine::RectTransform::Ensure(bossBackdrop).StretchToParent();
        bossBackdrop.AddComponent<engine::UIImage>().SetColor(engine::Color::FromRGBA8(92, 30, 28));

        engine::GameObject& card = engine::CreateUIObject("Card", &root);
        engine::RectTransform::Ensure(card).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80},
                                                {820, 460});
        auto& face = card.AddComponent<engine::UIImage>();
        face.SetSprite(engine::Theme::panelSprite());
        face.SetType(engine::UIImage::Type::Sliced);
        face.SetColor(c.panel);

        // Makes an empty centred label pinned to the top edge of its parent: y is the offset from
        // there (negative is down), and the -48 leaves 24 units free on each side.
        const auto label = [](engine::GameObject& parent, const char* name, float size, float y, float height,
                              engine::Color color, bool bold) -> engine::Text& {
            engine::Text& text = engine::UIBuilders::Label(parent, name, "", size, color);
            text.rectTransform().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-48, height});
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            if (bold) text.SetFontStyle(engine::FontStyle::Bold);
            return text;
        };
        engine::GameObject& border = engine::CreateUIObject("BorderPanel", &card);
        engine::RectTransform::Ensure(border).StretchToParent();
        engine::GameObject& preview = engine::CreateUIObject("ArmatureUIPrefabPlaceHolder", &card);
        engine::RectTransform::Ensure(preview).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {256, 256});

        engine::GameObject& header = engine::CreateUIObject("Header", &card);
        engine::RectTransform::Ensure(header).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-16, 110});
        auto& band = header.AddComponent<engine::UIImage>();
        band.SetSprite(engine::Theme::tabSprite());
        band.SetType(engine::UIImage::Type::Sliced);
        band.SetColor(c.header);
        engine::Text& missionLabel =
            label(header, "MissionLabel", engine::Theme::fontSizes().title, 0, 110, c.textOnDark, true);
        missionLabel.rectTransform().StretchToParent();
        missionLabel.SetText("MISSION");

        // Measured down from the card's top, the number takes 130 to 320, the boss name 320 to 400
        // and the hint 330 to 440 of the card's 460. The last two overlap, so showing
        // BossContainer would need the hint moved.
        engine::Text& missionText = label(card, "MissionText", 150, -130, 190, c.text, true);
        engine::GameObject& boss = engine::CreateUIObject("BossContainer", &card);
        engine::RectTransform::Ensure(boss).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -320}, {-48, 80});
        engine::Text& bossName =
            label(boss, "BossNameText", engine::Theme::fontSizes().title, 0, 80, c.danger, true);
        bossName.rectTransform().StretchToParent();
        engine::Text& hint =
            label(card, "HintText", engine::Theme::fontSizes().body, -330, 110, c.textMuted, false);

        engine::GameObject& barRoot = engine::CreateUIObject("ProgressPanel", &root);
        engine::RectTransform::Ensure(barRoot).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {1100, 130});
        auto& bar = barRoot.AddComponent<ProgressPanelCtrl>();
        engine::GameObject& frame = engine::CreateUIObject("Frame", &barRoot);
        engine::RectTransform::Ensure(frame).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 56});
        auto& track = frame.AddComponent<engine::UIImage>();
        track.SetSprite(engine::Theme::barSprite());
        track.SetType(engine::UIImage::Type::Sliced);
        track.SetColor(c.barBackground);
        engine::GameObject& filler = engine::CreateUIObject("Filler", &frame);
        // The fill starts with zero width, 6 units in from the left; its height of 44 inside the
        // frame's 56 leaves the same 6 above and below.
        engine::RectTransform::Ensure(filler).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {0, 44});
        auto& fill = filler.AddComponent<engine::UIImage>();
        fill.SetSprite(engine::Theme::barSprite());
        fill.SetType(engine::UIImage::Type::Sliced);
        fill.SetColor(c.barFill);
        engine::Text& percent = engine::UIBuilders::Label(barRoot, "Percentage", "",
                                                          engine::Theme::fontSizes().title, c.textOnDark);
        percent.rectTransform().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 64});
        percent.SetAlignment(engine::TextAnchor::MiddleCenter);
        percent.SetFontStyle(engine::FontStyle::Bold);
        bar.Filler = &fill;
        // The frame spans the 1100 of barRoot; less 6 units at either end that is 1088. Change it
        // together with that width and the filler's offset.
        bar.fillerFullWidth = 1100 - 12;
        bar.PercentageLabel = &percent;

        auto& animator = root.AddComponent<engine::Animator>();
        // Unscaled time lets the window's animation play while the game's time scale is zero, in
        // keeping with the real-time waits of _StartLoading.
        animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
        animator.SetController("ShowHide");

        auto& window = root.AddComponent<MissionLoadingWindowCtrl>();
        window.WindowAnimator = &animator;
        window.BGBoss = &bossBackdrop;
        window.BossContainer = &boss;
        window.BossNameText = &bossName;
        window.MissionLabel = &missionLabel;
        window.MissionText = &missionText;
        window.HintText = &hint;
        window.BorderPanel = &border;
        window.ArmatureUIPrefabPlaceHolder = &preview;
        window.ProgressPanel = &bar;
        window.hints = DefaultHints();
    });
}
