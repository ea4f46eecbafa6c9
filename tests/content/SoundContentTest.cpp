// Every sound the game asks the mixer for has a clip in the shipped sounds folder: the names the code
// itself uses, and every sound a record cites (the battlefield items' attack, drop, walk and death
// sounds, the projectiles' launch sounds). A missing clip would play nothing, silently.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ContentTestSupport.hpp"
#include "data/BattleRecords.hpp"
#include "data/SceneItemData.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace content_test {
namespace {

// The clips the code plays by name: menu and battle music, the battle's cues, the interface, the
// reward and result windows, and the backdrop's weather.
const char* const kNamedByTheCode[] = {
    "bgm",
    "gameplay_bgm",
    "gameplay_bgm_intense",
    "war_horn",
    "vehicle_approaching",
    "go_main",
    "whistle",
    "defeat",
    "upgrade",
    "button_tap",
    "aircraft",
    "victory",
    "victory_2",
    "appear_fx",
    "spin_tuk",
    "coin_collection",
    "crate_reward",
    "cashbox_pickup",
    "rain",
    "snow_wind",
    "sea_sound",
};

engine::AudioDevice::Settings ShippedSounds() {
    engine::AudioDevice::Settings settings;
    settings.streamingAssetsPath = LANEWAR_SOURCE_ASSETS;
    settings.nullBackend = true;
    return settings;
}

std::set<std::string> ShippedClipNames() {
    engine::AudioDevice device(ShippedSounds());
    const std::vector<std::string> names = device.ClipNames();
    return {names.begin(), names.end()};
}

// A record's death sound lists several names, one of which is played.
std::vector<std::string> DeathSounds(std::string_view list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        names.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// "<record>: <field> \"<name>\" has no clip" for every cited sound that `clips` lacks.
std::vector<std::string> MissingRecordSounds(const Items& items, const std::set<std::string>& clips) {
    std::vector<std::string> problems;
    auto check = [&](const std::string& record, const char* field, const std::string& name) {
        if (!name.empty() && !clips.count(name))
            problems.push_back(record + ": " + field + " \"" + name + "\" has no clip");
    };
    for (const auto& item : items._sceneItems) {
        const std::string record = "item " + std::to_string(item->itemId) + " (" + item->name + ")";
        check(record, "attack sound", item->attackSound);
        check(record, "drop sound", item->dropSound);
        check(record, "walk sound", item->walkSound);
        if (!item->deadSound.empty())
            for (const std::string& name : DeathSounds(item->deadSound))
                check(record, "death sound", name.empty() ? std::string("(empty)") : name);
    }
    for (const auto& projectile : items._projectileItems)
        check("projectile " + std::to_string(projectile->itemId), "launch sound", projectile->attackSound);
    return problems;
}

TEST(SoundContent, EverySoundARecordCitesHasAClip) {
    const std::set<std::string> clips = ShippedClipNames();
    ASSERT_FALSE(clips.empty()) << "no clips in " << LANEWAR_SOURCE_ASSETS << "/sounds";
    EXPECT_TRUE(NoProblems(MissingRecordSounds(Shipped(), clips), "the sounds the records cite"));

    // The check sees a missing clip: without the rifle's report, every record that fires it is named.
    std::set<std::string> withoutRifle = clips;
    withoutRifle.erase("shot_rifle");
    const std::vector<std::string> problems = MissingRecordSounds(Shipped(), withoutRifle);
    ASSERT_FALSE(problems.empty());
    for (const std::string& problem : problems)
        EXPECT_NE(problem.find("\"shot_rifle\" has no clip"), std::string::npos) << problem;
}

TEST(SoundContent, EverySoundTheCodeNamesHasAClip) {
    const std::set<std::string> clips = ShippedClipNames();
    std::vector<std::string> problems;
    for (const char* name : kNamedByTheCode)
        if (!clips.count(name)) problems.push_back(std::string("\"") + name + "\" has no clip");
    EXPECT_TRUE(NoProblems(problems, "the sounds the code names"));
}

TEST(SoundContent, EveryShippedClipLoadsAndHasALength) {
    engine::AudioDevice device(ShippedSounds());
    std::vector<std::string> problems;
    for (const std::string& name : device.ClipNames()) {
        const auto clip = device.LoadClip(name);
        if (!clip)
            problems.push_back(name + ": does not load");
        else if (clip->length() < 0.02f || clip->length() > 60.0f)
            problems.push_back(name + ": lasts " + std::to_string(clip->length()) + " s");
    }
    EXPECT_TRUE(NoProblems(problems, "the shipped clips"));
}

}  // namespace
}  // namespace content_test
