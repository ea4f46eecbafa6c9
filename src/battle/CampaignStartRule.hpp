#pragma once
// The one rule that says whether a campaign mission may be started now. Every place that starts one
// goes through it: the main menu's battle button, the missions window's play buttons, the campaign
// lobby's play button and the deck window's battle button. So a mission is startable from all of them
// or refused by all of them, for the same reason, and it costs the same fuel everywhere.
//
// Wins of a location: the number of the highest mission won there (missions are numbered across the
// whole campaign: COLDWAR's first is 71), 0 when none. A stored value below 0 (a restored document
// without the entry) counts as 0; every window reads wins through Wins().
//
// A mission is reachable in a location when mission <= wins + 1, or when it is the location's first
// mission. So a location without a win offers only its first mission, and after a win the next one.
//
// Check, in this order (the first that applies):
//   UNREACHABLE      the mission is not reachable                                   (silent)
//   REWARDS_SHOWING  the collect-rewards or the rank-up window is open               (silent)
//   LOCATION_LOCKED  the location is locked (LocalStore::IsLocationUnlocked)       ("Location Locked!")
//   START            otherwise
// Pay runs Check, shows "Location Locked!" for 2 s on a locked location, and then takes the mission's
// fuel (FUEL, the catalogue's missionCost, for every mission) through SceneController::UseCost, which
// says "Not enough Fuel!" when it cannot: FUEL_SHORT. Nothing is taken unless the answer is START.
// Load then loads the mission and saves its location as the selected one.

#include "common/DataTypes.hpp"

struct CampaignStartRule {
    enum class Verdict { START, UNREACHABLE, REWARDS_SHOWING, LOCATION_LOCKED, FUEL_SHORT };

    // The location's wins, never below 0; 0 without a progress store.
    static int Wins(Data::LocationType location);
    // The location record's first and last missions; without a record the campaign's fixed ranges
    // (1-70, 71-100, 101-150, 151-200, 201-250, 251-320).
    static int FirstMission(Data::LocationType location);
    static int LastMission(Data::LocationType location);
    // The mission after the highest won (the first when none is won), at most the location's last.
    static int NextMission(Data::LocationType location);
    static bool IsReachable(int mission, Data::LocationType location);
    // The fuel a mission costs: the catalogue's missionCost (0 without a catalogue).
    static int FuelCost();

    static Verdict Check(int mission, Data::LocationType location);
    // Check, its message for a locked location, then the fuel; START when paid.
    static Verdict Pay(int mission, Data::LocationType location);
    // SceneController::LoadCampaign, then LocalStore's selected location = the location's item id.
    static void Load(int mission, Data::LocationType location);
};
