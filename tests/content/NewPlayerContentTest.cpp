// A new player on the shipped content: the progress store's first start sets up a deck of units that
// exist and are open to the player, and the first mission is easier than what that deck can field.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContentTestSupport.hpp"
#include "data/ProgressView.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "store/LocalStore.hpp"

namespace content_test {
namespace {

constexpr int kCourage = 151;
constexpr int kGasMask = 68;

class NewPlayerContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        store = std::make_unique<LocalStore>();
        const bool consoleWasOn = engine::Debug::ConsoleEnabled();
        engine::Debug::SetConsoleEnabled(false);
        const engine::ListenerId listener =
            engine::Debug::Listeners().Add([this](engine::LogType type, const std::string& text) {
                if (type != engine::LogType::Log) loadProblems.push_back(text);
            });
        store->LoadUserData("", nullptr);
        engine::Debug::Listeners().Remove(listener);
        engine::Debug::SetConsoleEnabled(consoleWasOn);
        deck = store->GetDeck();
    }
    void TearDown() override {
        store.reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    const Items& items = Shipped();
    std::unique_ptr<LocalStore> store;
    std::vector<std::string> loadProblems;
    std::vector<int> deck;
};

// What one unit brings to a fight at its first level: the health it holds times the damage it deals per
// second.
double CombatValue(const Data::SceneItemData& unit) {
    const float reload = std::max(unit.hitSpeed, 0.1f);
    return static_cast<double>(unit.healthPoints) * unit.hitPoints / reload;
}

TEST_F(NewPlayerContentTest, TheFirstStartDealsADeckOfOpenUnitsThatExist) {
    EXPECT_TRUE(NoProblems(loadProblems, "a new player's first start"));
    ASSERT_FALSE(deck.empty());
    EXPECT_LE(static_cast<int>(deck.size()), items.GetTroopSlotCount());
    const std::vector<int> roster = MarketList(items, 159);
    const auto courage = items.GetResourceItem(kCourage);
    ASSERT_NE(courage, nullptr);
    bool fieldsTroops = false;
    for (const int id : deck) {
        const auto unit = items.GetSceneItemById(id);
        ASSERT_NE(unit, nullptr) << "deck unit " << id;
        EXPECT_NE(id, kGasMask);
        EXPECT_NE(std::find(roster.begin(), roster.end(), id), roster.end()) << id << " is not in the roster";
        EXPECT_FALSE(ProgressView::Current().IsItemLocked(id)) << "deck unit " << id << " is locked";
        EXPECT_TRUE(store->IsTroopHired(id)) << "deck unit " << id;
        fieldsTroops |= unit->cost.costType == kCourage && unit->cost.cost <= courage->max &&
                        unit->healthPoints > 0 && unit->hitPoints > 0;
    }
    EXPECT_TRUE(fieldsTroops) << "the deck has no fighting unit that courage can pay";
}

// The first mission is easy: the enemy's graph fields less per second than a new player's courage
// refill pays, no enemy unit outfights the best unit of the starting deck, and no campaign mission's
// graph is lighter.
TEST_F(NewPlayerContentTest, TheFirstMissionIsEasierThanTheStartingDeck) {
    const auto text = items.GetWaveConfig(1);
    ASSERT_NE(text, std::nullopt) << "mission 1 has no wave graph";
    const GraphPass pass = ReadGraphPass(items, *text);
    ASSERT_TRUE(pass.parsed);
    ASSERT_FALSE(pass.units.empty());

    const auto courage = items.GetResourceItem(kCourage);
    ASSERT_NE(courage, nullptr);
    const double income = courage->productionRate / static_cast<double>(courage->productionTime);
    EXPECT_LT(pass.PricePerSecond(), income)
        << "the enemy fields " << pass.priceFielded << " in " << pass.seconds << " s; courage refills "
        << income << " per second";

    double bestOfDeck = 0;
    for (const int id : deck)
        if (const auto unit = items.GetSceneItemById(id))
            bestOfDeck = std::max(bestOfDeck, CombatValue(*unit));
    for (const int id : pass.units) {
        const auto unit = items.GetSceneItemById(id);
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_LE(CombatValue(*unit), bestOfDeck)
            << "enemy unit " << id << " outfights the whole starting deck";
    }

    const auto mission = items.GetMissionItem(1);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->difficulty, Data::DIFFICULTY::EASY);
    std::vector<std::string> lighter;
    for (int m = 2; m <= items.missionsCount; ++m) {
        const auto later = items.GetWaveConfig(m);
        if (!later) continue;
        const GraphPass laterPass = ReadGraphPass(items, *later);
        if (laterPass.parsed && laterPass.PricePerSecond() < pass.PricePerSecond())
            lighter.push_back("mission " + std::to_string(m) + " fields " +
                              std::to_string(laterPass.PricePerSecond()) + " per second, the first " +
                              std::to_string(pass.PricePerSecond()));
    }
    EXPECT_TRUE(NoProblems(lighter, "graphs lighter than the first mission's"));
}

}  // namespace
}  // namespace content_test
