#pragma once
// What the player sees in lists and buys: market lists (ordered id lists, also the shop's sets), shop
// offers, cross-promotion entries, troop slots and crates with their random draw. Built once per item of
// the groups MARKET, SHOP, OTHER_GAMES, SLOTS and CRATES; read-only afterwards.

#include <string>
#include <vector>

#include "common/JsonValue.hpp"
#include "data/CostData.hpp"
#include "data/IntMap.hpp"

namespace Data {

// Group "MARKET": an ordered list of item ids.
class MarketItemData {
public:
    int itemId = 0;
    JsonValue data;
    IntMap items;         // C/il: item id to its position in the list, counted from 0
    std::string name;     // C/n, "%" as space: the title of a shop set
    int arrangement = 0;  // C/arr: which layout of a shop set shows the list

    void SetData(const JsonValue& itemData);

    // The ids in position order: an array as long as `items`, each id at its position. A later entry
    // with the same position overwrites an earlier one; a position outside the array is skipped; a
    // position that no entry names holds 0.
    std::vector<int> GetItems() const;
};

// Group "SHOP": one offer.
class ShopItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string name;                // C/n, "%" as space
    std::string description;         // C/dsc, "%" as space
    std::string centerText;          // C/ctrt, "%" as space
    std::string spriteName;          // C/spn
    std::string prefabName;          // C/pn (default "ShopItem"): the tile template
    std::string id;                  // C/id: the offer's text id (a deal's timer key is "timer_" + id)
    int discount = 0;                // C/disc (-1 for none): a percentage
    bool isBestDeal = false;         // C/ibd
    bool isDealItem = false;         // C/idi
    float offerTime = 0.0f;          // C/ot: seconds a deal is on offer; always 15 in DEVELOPMENT and STAGING
    IntMap rewards;                  // C/r
    IntMap gifts;                    // C/g
    IntMap linkedRewardItems;        // C/lri: gift crates to open, or unlock ids the purchase grants
    CostData cost;                   // C/c
    std::string analyticsEventName;  // AN/aen

    void SetData(const JsonValue& itemData);
};

// Group "OTHER_GAMES": one cross-promotion entry.
class OtherGamesItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string name;            // C/n, "%" as space
    std::string description;     // C/dsc, "%" as space
    std::string googlePlayLink;  // C/gpl
    std::string iosLink;         // C/iosl
    std::string thumb;           // C/th: comma-separated picture names
    IntMap rewards;              // C/lri (not C/r)

    void SetData(const JsonValue& itemData);
};

// Group "SLOTS": one troop slot of the deck.
class SlotItemData {
public:
    int itemId = 0;
    JsonValue data;
    int unlockMission = 0;     // C/um (-1)
    CostData cost;             // C/c
    IntMap linkedUnitUnlocks;  // C/lul: truck id to the truck level at which the slot opens

    void SetData(const JsonValue& itemData);
};

// Group "CRATES": a crate and its draw.
class CrateItemData {
public:
    int itemId = 0;
    JsonValue data;
    IntMap guaranteed;            // C/grnt: granted every time; the key 108 stands for a number of packs
    int numberOfRandomItems = 0;  // C/nri (2): how many distinct random entries one opening draws
    IntMap randomItems;           // C/rnd: the candidates, item id to full count
    std::string spriteName;       // C/spn, "%" as space

    void SetData(const JsonValue& itemData);

    // One opening's rewards, a new map (the record does not change):
    // 1. The guaranteed entries in order; the entry with key 108 and count N adds N different booster
    //    packs with count 1 each, in the order 106, 107, 108, 658 (at most four).
    // 2. numberOfRandomItems distinct candidates of randomItems, each drawn uniformly from the shared random
    //    generator (a draw that repeats an earlier candidate is drawn again), in draw order, each with a
    //    count drawn between v / 2 and v, both included (v its full count; v / 2 rounds toward zero).
    // When the crate asks for more distinct candidates than it has, it draws every candidate it has (and
    // logs a warning) instead of looking for ever. An item id that reaches the result twice adds its count
    // to the first entry.
    IntMap GenerateRewards() const;
    // The first booster pack of 106, 107, 108, 658 that `excluded` does not hold; -1 when it holds all four.
    static int GetBoosterPack(const std::vector<int>& excluded);
};

// Group "SPIN_WHEELS": a prize wheel, whose item id is the wheel's id.
class SpinWheelItemData {
public:
    int itemId = 0;
    JsonValue data;
    IntMap rewards;  // C/r: sector i shows and pays the i-th entry

    void SetData(const JsonValue& itemData);
};

}  // namespace Data
