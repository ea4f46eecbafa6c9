#pragma once
// One mission of the group "MISSIONS": difficulty, stage and backdrop, time limit, the enemy garrison of
// the trenches at the start, the trenches to hold, and the pay.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "data/IntMap.hpp"

namespace Data {

class MissionItemData {
public:
    // One trench's set-up at the start of the mission ("T" keys "t<i>sc" and "t<i>u", i from 0 to 4).
    class TrenchUnitsData {
    public:
        int stationaryCount = 0;  // how many enemy units stay in the trench
        // Enemy unit ids and how many of each stand in the trench; none when "t<i>u" is absent.
        std::optional<std::vector<int>> units;
        std::optional<std::vector<int>> counts;

        // Stores the count; when `data` (the "t<i>u" list) is present, fills both lists from it in order.
        void SetData(int stationaryCount, const JsonValue& data);
    };

    static constexpr int kTrenchCount = 5;
    static constexpr int kHoldingTrenchCount = 10;

    int itemId = 0;
    std::string name;  // the item's name, set by the catalogue before SetData ("CAMPAIGN_07")
    JsonValue data;
    // C/dff, default "MEDIUM", matched exactly against "EASY", "MEDIUM", "HARD", "NIGHTMARE"; any other text
    // leaves EASY.
    DIFFICULTY difficulty = DIFFICULTY::EASY;
    float waitTimeMin = 0.0f;  // C/wt "min:max": an enemy unit's wait in a trench
    float waitTimeMax = 0.0f;
    float waveRepeatationTimeMin = 0.0f;  // C/wrt "min:max"
    float waveRepeatationTimeMax = 0.0f;
    float wearMaskLogicMin = 0.0f;  // C/wml "min:max"
    float wearMaskLogicMax = 0.0f;
    int unitsCountPerWave = 0;  // C/ucpw
    std::string prefabName;     // C/pn: the stage template
    std::string bgPrefabName;   // C/bgpn: the backdrop template
    int maximumWavesCount = 0;  // C/mwc: waves of the stage's own routine; -1 for no limit
    float timeout = 0.0f;       // C/tout (default -1): the time limit in seconds; -1 for none
    // Five entries, trench index 0 to 4; none where the trench has neither a unit list nor a count >= 1.
    std::vector<std::optional<TrenchUnitsData>> trenchUnitsDataList;
    // T/hot "n:seconds,...": seconds each trench must be held, at position n - 1 for trench number n
    // (1 to 10); none when the key is absent.
    std::optional<std::array<int, kHoldingTrenchCount>> holdingTrenches;
    IntMap rewards;     // C/r: pay of a first clear; coins (148) and experience (155) scaled
    IntMap subRewards;  // C/sr: pay of a replay; coins and experience scaled
    IntMap gifts;       // C/g: not scaled; the catalogue replaces it for campaign missions

    void SetData(const JsonValue& itemData);
};

}  // namespace Data
