#pragma once
// The player's progress as the catalogue's look-ups read it: wins per location, boss and item levels,
// the selected truck, the slot bought with an advertisement, the rank, the unit lock rule and the
// affordability test of a cost.
//
// The catalogue reads progress only through ProgressView::Current(). Until a source is installed the
// answers are those of a fresh player: no wins, every boss at level 1, every unit and truck at level 0,
// truck 259 selected, no slot bought, the rank that 0 experience gives, and the coins and cash that the
// resource records give a new player (courage and rage 0). The progress store installs its own source
// when it exists; tests install fakes. Main thread only.
//
// The catalogue does not own the source: whoever installs one keeps it alive until it installs null (the
// progress store owns its own and removes it when destroyed). The slot is a plain pointer, so removing a
// source is safe at any point of the process's exit.

#include "common/DataTypes.hpp"

class ProgressView {
public:
    virtual ~ProgressView() = default;

    // The number of the last campaign mission won in that location; 0 when none.
    virtual int GetWins(Data::LocationType locationType);
    // The player's next level of that boss; 1 when the boss was never fought.
    virtual int GetBossLevel(int bossId);
    // The upgrade level of a unit or truck; 0 when never upgraded.
    virtual int GetItemLevel(int itemId);
    // The truck in use; 259 when none was chosen.
    virtual int GetSelectedTruck();
    // The troop slot bought with an advertisement; -1 when none.
    virtual int GetSlotPurchasedByAds();
    // The player's rank from experience.
    virtual int currentRank();
    // Whether a unit or vehicle is still locked for the player: a vehicle opens with the wins of the
    // first location, any other item with the rank, each at the record's unlockRank. An id without a
    // scene-item record counts as locked. A fresh player has none of the early-unlock flags.
    virtual bool IsItemLocked(int itemId);
    // Whether the player can pay `cost` of the resource `costType`: coins (148), courage (151), rage
    // (152) and cash (272) against their balances; every other type, fuel included, is false.
    virtual bool IsCostAvailable(int costType, int cost);

    // The source in use: the installed one, else the fresh-player answers above.
    static ProgressView& Current();
    // Installs a source, not owned (null goes back to the fresh-player answers).
    static void Install(ProgressView* source);
};
