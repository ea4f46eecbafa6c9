// The per-mission tutorials (the first-mission switch off) and the booster-unlock tutorial, each through
// the real start-up on the real battle: the intro of mission 1 with its soldier, trench and courage steps
// and its clean-up at unload; the drag-and-drop tutorial of mission 2 and its rage card after the first
// grenade; the swipe tutorial of mission 3, which hands the battle to the enemy commander; the booster
// tutorial of mission 5. Then the booster-unlock routine's cases with the switch on: no pack due, a pack
// without the guided part (its dialog shown once), the reinforcement with its tiles and drops, a battle
// gone before the timer, and the key the result window stores.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/AppTestSupport.hpp"
#include "battle/AIController.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/Items.hpp"
#include "data/LevelRecords.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/TutorialController.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "ui/TutorialWindows.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/ItemButtonCtrl.hpp"
#include "ui/overlay/TrenchActionButtonCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "windows/ItemUnlockedWindowCtrl.hpp"
#include "windows/PauseWindowCtrl.hpp"

namespace app_test {
namespace {

class TutorialBattleTest : public AppTest {
protected:
    // Writes a progress value where start-up reads it (the data folder's file).
    void SetPref(const std::string& key, int value) const {
        if (auto file = engine::SqlitePreferenceStore::Open(folder + "/prefs.sqlite"))
            file->SetInt(key, value);
    }
    // Start-up with `wins` first-location wins, into that mission's battle (or, with 0 wins, into
    // mission 1 as start-up does for a new player).
    void StartBattle(int wins, int mission) {
        if (wins > 0) SetPref("location_1_wins", wins);
        if (mission > 1) SceneController::developmentBattle = mission;
        GameEntry::Start();
        ASSERT_TRUE(
            Until([] { return ClosableWindowCtrl::IsActive(GameOverlayWindowCtrl::instance.get()); }, 30));
        scene = SceneController::Current();
        overlay = GameOverlayWindowCtrl::instance.get();
        ASSERT_EQ(scene->currentMission, mission);
    }
    void TearDown() override {
        SceneController::developmentBattle.reset();
        AppTest::TearDown();
    }
    bool Until(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host->Frame();
        }
        return done();
    }
    static TutorialWindowCtrl* OpenCard(const std::string& caption) {
        TutorialWindowCtrl* card = TutorialWindowCtrl::instance.get();
        if (!ClosableWindowCtrl::IsActive(card) || card->isClosing || card->Title->text() != caption)
            return nullptr;
        return card;
    }
    static engine::GameObject* ArrowTarget() {
        const TutorialArrowCtrl* arrow = UIController::Current()->tutorialArrow();
        return arrow && arrow->gameObject().activeSelf() ? arrow->target() : nullptr;
    }
    static void Press(engine::Component* component) {
        ASSERT_NE(component, nullptr);
        component->gameObject().GetComponent<engine::Button>()->Press();
    }
    // The enemies on the field: item id and health, in the pool's order.
    std::vector<SceneItemBaseCtrl*> Enemies() const {
        std::vector<SceneItemBaseCtrl*> out;
        for (const auto& slot : scene->enemyUnitsPooler.pooledItems)
            if (SceneItemBaseCtrl* unit = slot.get();
                unit && unit->gameObject().activeSelf() && !unit->waitingToUnload && unit->healthPoints > 0)
                out.push_back(unit);
        return out;
    }
    // The enemies on the field now whose instance ids are not in `before`.
    std::vector<SceneItemBaseCtrl*> NewEnemies(const std::vector<std::string>& before) const {
        std::vector<SceneItemBaseCtrl*> out;
        for (SceneItemBaseCtrl* unit : Enemies())
            if (std::find(before.begin(), before.end(), unit->instanceId) == before.end())
                out.push_back(unit);
        return out;
    }
    std::vector<std::string> EnemyIds() const {
        std::vector<std::string> ids;
        for (const SceneItemBaseCtrl* unit : Enemies())
            ids.push_back(unit->instanceId);
        return ids;
    }
    TutorialController& Tutorials() const { return *TutorialController::instance; }

    SceneController* scene = nullptr;
    GameOverlayWindowCtrl* overlay = nullptr;
};

class PerMissionTutorialTest : public TutorialBattleTest {
protected:
    void SetUp() override {
        TutorialBattleTest::SetUp();
        Config::singleMissionTutorial = false;
    }
};

TEST_F(PerMissionTutorialTest, TheIntroShowsSoldierTrenchAndCourageAndEndsWithTheBattle) {
    StartBattle(0, 1);
    TutorialController& tutorials = Tutorials();
    ASSERT_TRUE(tutorials.isTutorialPlaying);
    EXPECT_EQ(scene->stage->gameObject().name(), SceneController::kStageCampaign1);
    // Step 1: one enemy soldier at half health; the counters and the bottom bar hidden, the scope shown.
    ASSERT_EQ(Enemies().size(), 1u);
    SceneItemBaseCtrl* first = Enemies().front();
    EXPECT_EQ(first->itemId, 56);
    EXPECT_EQ(first->healthPoints, first->fullHealthPoints / 2);
    EXPECT_FALSE(overlay->CourageResourcePanel->activeSelf());
    EXPECT_FALSE(overlay->BottomContainer->activeSelf());
    EXPECT_TRUE(overlay->TutorialScope->activeSelf());
    // The tutorial's rules: no pause window.
    UIController::Current()->ShowPauseWindow();
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(PauseWindowCtrl::instance.get()));

    // Step 2, 1.5 s in: the card, with the courage for exactly one soldier.
    TutorialWindowCtrl* card = nullptr;
    ASSERT_TRUE(Until([&] { return (card = OpenCard("Hello Commander")) != nullptr; }, 3));
    EXPECT_EQ(card->Description->text(), "You will command our troops to assault against enemy trenches!");
    EXPECT_TRUE(scene->isPaused);
    EXPECT_EQ(scene->currentCouragePoints(), Items::instance->GetSceneItemById(56)->cost.cost);

    // Step 3: the bottom bar with only the soldier's button, the arrow at it.
    card->Close();
    ItemButtonCtrl* soldier = overlay->GetItemButton(56);
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(overlay->BottomContainer->activeSelf());
    EXPECT_FALSE(overlay->TutorialScope->activeSelf());
    for (const auto& button : overlay->_itemButtons)
        EXPECT_EQ(button->gameObject().activeSelf(), button->itemId == 56) << button->itemId;
    EXPECT_EQ(ArrowTarget(), &soldier->gameObject());

    // Step 4: the tap sends the unit; the arrow goes, courage back to 0 and refilling.
    host->Frames(30);
    Press(soldier);
    ASSERT_TRUE(scene->lastDroppedUnit);
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_EQ(scene->currentCouragePoints(), 0);
    EXPECT_TRUE(overlay->CourageResourcePanel->activeSelf());

    // Step 5: the unit reaches the first trench: its button with the arrow from the left.
    TrenchActionButtonCtrl* move = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            move = overlay->GetTrenchActionButton(0);
            return move && ArrowTarget() == &move->gameObject();
        },
        20));
    EXPECT_FLOAT_EQ(UIController::Current()->tutorialArrow()->angle, 90);

    // Steps 6 to 8: the unit goes on; the first soldier dies; a second later the courage card with its
    // own arrow at the counter; its close sends two more soldiers at half health and marks 112 played.
    Press(move);
    EXPECT_EQ(ArrowTarget(), nullptr);
    ASSERT_TRUE(Until([&] { return (card = OpenCard("Courage Points")) != nullptr; }, 40));
    EXPECT_EQ(card->TutorialArrow->target(), overlay->CourageResourcePanel.get());
    EXPECT_FLOAT_EQ(card->TutorialArrow->angle, 180);
    EXPECT_FALSE(LocalStore::instance->IsTutorialPlayed(112));
    const std::vector<std::string> before = EnemyIds();
    card->Close();
    const std::vector<SceneItemBaseCtrl*> sent = NewEnemies(before);
    ASSERT_EQ(sent.size(), 2u);
    for (const SceneItemBaseCtrl* unit : sent) {
        EXPECT_EQ(unit->itemId, 56);
        EXPECT_EQ(unit->healthPoints, unit->fullHealthPoints / 2);
    }
    EXPECT_TRUE(LocalStore::instance->IsTutorialPlayed(112));
    // The intro's rules hold for the rest of the battle.
    host->Frames(60);
    EXPECT_TRUE(tutorials.isTutorialPlaying);

    // Unload: the flag clears.
    scene->UnloadMission();
    EXPECT_FALSE(tutorials.isTutorialPlaying);
}

TEST_F(PerMissionTutorialTest, UnloadingDuringTheIntroTakesItsListenersOffAndHidesTheArrow) {
    StartBattle(0, 1);
    TutorialWindowCtrl* card = nullptr;
    ASSERT_TRUE(Until([&] { return (card = OpenCard("Hello Commander")) != nullptr; }, 3));
    card->Close();
    ItemButtonCtrl* soldier = overlay->GetItemButton(56);
    engine::Button* button = soldier->gameObject().GetComponent<engine::Button>();
    const int withListener = button->onClick().ListenerCount();
    ASSERT_EQ(ArrowTarget(), &soldier->gameObject());

    scene->UnloadMission();
    EXPECT_FALSE(Tutorials().isTutorialPlaying);
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_EQ(button->onClick().ListenerCount(), withListener - 1);
    // Nothing of it comes back later: no card opens in the main menu.
    UIController::Current()->ShowMainMenuWindow();
    Until([] { return false; }, 3);
    EXPECT_EQ(OpenCard("Courage Points"), nullptr);
}

TEST_F(PerMissionTutorialTest, TheGrenadeStepOfMissionTwoLeadsToTheRageCard) {
    StartBattle(1, 2);
    TutorialController& tutorials = Tutorials();
    ASSERT_TRUE(tutorials.isTutorialPlaying);
    EXPECT_EQ(Enemies().size(), 2u);
    TutorialWindowCtrl* card = nullptr;
    ASSERT_TRUE(Until([&] { return (card = OpenCard("Drag 'n' Drop")) != nullptr; }, 3));
    EXPECT_EQ(scene->currentRagePoints(), 2 * Items::instance->GetSceneItemById(195)->cost.cost);
    card->Close();
    ItemButtonCtrl* grenade = overlay->GetItemButton(195);
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(ArrowTarget(), &grenade->gameObject());

    // Arming the grenade (its drag start) takes the arrow away and starts the wait for the first drop.
    host->Frames(2);
    Press(grenade);
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_TRUE(overlay->RagePointsResourcePanel->activeSelf());
    EXPECT_TRUE(tutorials.dragGranadeStepIsPlaying);
    const SceneItemBaseCtrl* front = scene->GetFrontUnitUser();
    const float x = front ? front->currentPositionX() + 0.5f : 2.0f;
    const engine::Vector3 drop{x, scene->stage->WaypointsHelper->StartPoint->transform().position().y, 0};
    scene->OnUpdateDragAndDrop(drop);
    scene->OnStopDragAndDrop(drop);
    EXPECT_FALSE(tutorials.dragGranadeStepIsPlaying);

    ASSERT_TRUE(Until([&] { return (card = OpenCard("Rage Points")) != nullptr; }, 4));
    EXPECT_EQ(card->TutorialArrow->target(), overlay->RagePointsResourcePanel.get());
    const std::vector<std::string> before = EnemyIds();
    card->Close();
    EXPECT_TRUE(LocalStore::instance->IsTutorialPlayed(117));
    const std::vector<SceneItemBaseCtrl*> sent = NewEnemies(before);
    ASSERT_EQ(sent.size(), 3u);
    for (const SceneItemBaseCtrl* unit : sent)
        EXPECT_EQ(unit->healthPoints, unit->fullHealthPoints);
}

TEST_F(PerMissionTutorialTest, TheSwipeCardHandsMissionThreeToTheEnemy) {
    StartBattle(2, 3);
    TutorialController& tutorials = Tutorials();
    ASSERT_TRUE(tutorials.isTutorialPlaying);
    TutorialWindowCtrl* card = nullptr;
    ASSERT_TRUE(Until([&] { return (card = OpenCard("Swipe")) != nullptr; }, 3));
    EXPECT_TRUE(card->SwipeThumb->activeSelf());
    card->Close();
    EXPECT_TRUE(LocalStore::instance->IsTutorialPlayed(118));
    EXPECT_FALSE(tutorials.isTutorialPlaying);
    // The commander (or the mission's wave graph) now drives the enemy.
    const WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get();
    EXPECT_TRUE(AIController::instance->IsRunning() || (waves && waves->_isPlaying));
    // Replayed after its win, the mission starts no tutorial even with the flag cleared.
    engine::PlayerPrefs::DeleteKey("tutorial_118");
    LocalStore::instance->SetWins(Data::LocationType::LOCATION_1, 3);
    scene->RestartMission();
    ASSERT_TRUE(
        Until([] { return ClosableWindowCtrl::IsActive(GameOverlayWindowCtrl::instance.get()); }, 20));
    EXPECT_FALSE(tutorials.isTutorialPlaying);
}

TEST_F(PerMissionTutorialTest, TheBoosterTutorialPointsAtTheReinforcementTiles) {
    StartBattle(4, 5);
    TutorialController& tutorials = Tutorials();
    ASSERT_TRUE(tutorials.isTutorialPlaying);
    std::vector<BoosterPackItemCtrl*> tiles;
    for (BoosterPackItemCtrl* tile : overlay->gameObject().GetComponentsInChildren<BoosterPackItemCtrl>(true))
        if (tile->GetItemId() == 658) tiles.push_back(tile);
    ASSERT_FALSE(tiles.empty());
    ASSERT_TRUE(Until([&] { return ArrowTarget() == &tiles.back()->gameObject(); }, 4));
    // The commander starts although a tutorial plays.
    const WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get();
    EXPECT_TRUE(AIController::instance->IsRunning() || (waves && waves->_isPlaying));
    Press(tiles.front());
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_TRUE(LocalStore::instance->IsTutorialPlayed(694));
    EXPECT_FALSE(tutorials.isTutorialPlaying);
}

// The booster-unlock routine (the switch on, as shipped).
class BoosterTutorialTest : public TutorialBattleTest {
protected:
    static ItemUnlockedWindowCtrl* Dialog() {
        ItemUnlockedWindowCtrl* dialog = ItemUnlockedWindowCtrl::instance.get();
        return ClosableWindowCtrl::IsActive(dialog) && !dialog->isClosing ? dialog : nullptr;
    }
    static int Key() { return LocalStore::instance->GetDataInt("booster_tutorial_needed", -1); }
};

TEST_F(BoosterTutorialTest, NoPackDueShowsNothing) {
    StartBattle(4, 5);
    Until([] { return false; }, 4);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Key(), -1);
}

TEST_F(BoosterTutorialTest, APackWithoutTheGuidedPartShowsItsDialogOnce) {
    SetPref("booster_tutorial_needed", 106);
    StartBattle(7, 8);
    ItemUnlockedWindowCtrl* dialog = nullptr;
    ASSERT_TRUE(Until([&] { return (dialog = Dialog()) != nullptr; }, 3));
    const auto pack = Items::instance->GetBoosterPackItem(106);
    EXPECT_EQ(dialog->Title->text(), "Booster Unlocked!");
    EXPECT_EQ(dialog->NameText->text(), pack->name);
    EXPECT_TRUE(scene->isPaused);
    dialog->Close();
    host->Frames(2);
    // The key goes back once the dialog has been seen, so a later start does not show it again.
    EXPECT_EQ(Key(), -1);
    Until([] { return false; }, 2);
    EXPECT_FALSE(TutorialSingleMissionController::instance->_tutorialCoroutine.running());
    EXPECT_EQ(ArrowTarget(), nullptr);
    scene->RestartMission();
    ASSERT_TRUE(
        Until([] { return ClosableWindowCtrl::IsActive(GameOverlayWindowCtrl::instance.get()); }, 20));
    Until([] { return false; }, 3);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(BoosterTutorialTest, TheReinforcementPointsAtItsTilesAndSendsTheEnemy) {
    SetPref("booster_tutorial_needed", 658);
    StartBattle(4, 5);
    ItemUnlockedWindowCtrl* dialog = nullptr;
    ASSERT_TRUE(Until([&] { return (dialog = Dialog()) != nullptr; }, 3));
    EXPECT_EQ(dialog->NameText->text(), Items::instance->GetBoosterPackItem(658)->name);
    const std::vector<std::string> before = EnemyIds();
    dialog->Close();
    std::vector<BoosterPackItemCtrl*> tiles;
    for (BoosterPackItemCtrl* tile : overlay->gameObject().GetComponentsInChildren<BoosterPackItemCtrl>(true))
        if (tile->GetItemId() == 658) tiles.push_back(tile);
    ASSERT_FALSE(tiles.empty());
    ASSERT_TRUE(Until([&] { return ArrowTarget() == &tiles.back()->gameObject(); }, 2));
    EXPECT_TRUE(overlay->BoosterPacksPanel->activeSelf());
    EXPECT_FLOAT_EQ(UIController::Current()->tutorialArrow()->angle, 180);
    // Two officers and three soldiers, in the same frame as the arrow.
    int officers = 0, soldiers = 0;
    for (const SceneItemBaseCtrl* unit : NewEnemies(before)) {
        officers += unit->itemId == 57;
        soldiers += unit->itemId == 56;
    }
    EXPECT_EQ(officers, 2);
    EXPECT_EQ(soldiers, 3);
    EXPECT_EQ(Key(), -1);
    const WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get();
    EXPECT_TRUE(AIController::instance->IsRunning() || (waves && waves->_isPlaying));
    Press(tiles.front());
    host->Frames(2);
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_FALSE(TutorialSingleMissionController::instance->_tutorialCoroutine.running());
}

TEST_F(BoosterTutorialTest, ATimerThatFiresAfterTheBattleHasGoneShowsNothing) {
    StartBattle(4, 5);
    TutorialSingleMissionController& tutorial = *TutorialSingleMissionController::instance;
    scene->UnloadMission();
    LocalStore::instance->SetData("booster_tutorial_needed", 658);
    tutorial.StartBoosterTutorial();
    Until([] { return false; }, 3);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(tutorial._tutorialCoroutine.running());
    EXPECT_EQ(Key(), 658);
}

TEST_F(BoosterTutorialTest, TheResultStoresThePackTheNextMissionUnlocks) {
    StartBattle(4, 5);
    TutorialSingleMissionController& tutorial = *TutorialSingleMissionController::instance;
    struct Row {
        int mission, expected;
    };
    // 658 opens at 5, 106 at 8, 107 at 12; no pack opens at 10, so the last value stays.
    for (const Row r : {Row{4, 658}, Row{7, 106}, Row{9, 106}, Row{11, 107}}) {
        scene->currentMission = r.mission;
        tutorial.OnReachedNewMission();
        EXPECT_EQ(Key(), r.expected) << "after mission " << r.mission;
    }
}

}  // namespace
}  // namespace app_test
