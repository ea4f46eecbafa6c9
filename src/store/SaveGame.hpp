#pragma once
// The saved-game document: one JSON object that mirrors the player's progress, built from the progress
// store and written back into it. It is meant to travel as the saved game "game_save_data" of a
// game-services platform; no transport carries it (see services/GameServicesController.hpp).
//
// Entries, in the order GetUserData writes them:
//   1 "tutorial_tooltips"  {tooltip key: 1} for each played tooltip, in LocalStore::tutorialToolTipKeys order
//   2 "nickname"           text
//   3 "xp", 4 "fuel_count" numbers
//   5 "fuel_production_start_time"  text, only when the store holds a non-empty one
//   6 "cash_count", 7 "coin_count"  numbers
//   8 "is_skincolors_unlocked"      JSON boolean
//   9 "daily_rewards"      {"daily_reward_" + id: the key's stored text ("" when it holds none)} for
//                          every daily-reward record, in catalogue order
//  10 one number per location (445, 446, 448, 449, 450, 627), keyed by its wins key: the stored wins
//  11 "boss_wins"           {"boss_level_" + id: level} for each boss of market list 223
//  12 "truck"               {"selected": truck id, "levels": {"item_level_" + id: level}} (list 260)
//  13 "troops_data"         {"hired_data": {id: 1/0}, "levels": {"item_level_" + id: level}} for each
//                           unit of list 159 but 68, then "deck": the "troops" text
//  14 "booster_gifts"       {"booster_" + id: stock (0 when never stored), "booster_level_" + id: level}
//                           for each booster of list 451
//  15 "popupads_removed", 16 "facebook_subscribed", 17 "youtube_subscribed",
//  18 "instagram_subscribed", 19 "popupads_removed" again: numbers 1/0
// Flags are the numbers 1 and 0 (entry 8 excepted). Reading the levels has the progress store's side
// effect of storing a never-stored level at its first value.
//
// SetUserData writes a document into the store through the store's setters, so each saving write
// restarts the save routine (isLoadingUser is not set). It writes only the keys the document's
// sections name, and within "daily_rewards", "boss_wins" and "booster_gifts" only the keys those
// sections stand for (the records, bosses and boosters of the catalogue): a document cannot set any
// other preference key. Texts are read with their JSON escapes decoded. What it does with each entry:
//   tooltips: each of the eight keys 1 when the object has it, else 0 (no object: unchanged);
//   nickname (missing or empty: the default name), xp (missing: 0), fuel (missing: 20);
//   the fuel production start when the document has a non-empty text (else unchanged);
//   cash and coins: the document's count, or the resource's initial count when it has none;
//   the skin switch from the stored key (1: on; never stored: on only in DEVELOPMENT builds);
//   daily rewards: each entry's text under its key (no object: the minimum date for every record);
//   location wins: the entry's wins (no entry: unchanged);
//   boss levels: each entry's number (no object: unchanged); "truck" is not read;
//   troops: each unit hired exactly when "hired_data" holds the number 1 for it, its level from
//   "levels" (0 when absent), then the deck text (a part that is missing leaves its values unchanged);
//   boosters: each entry's number (no object: every stock and level 0);
//   "popupads_removed" and the three social flags (1 is on).
// A document that is not a JSON object changes nothing (logged); entries of the wrong kind are skipped
// with a warning.
//
// Main thread only.

#include <string>
#include <string_view>

#include "common/JsonValue.hpp"

class LocalStore;

class SaveGame {
public:
    // The document of the store's progress (a new tree).
    static JsonValue GetUserData(LocalStore& store);
    // Writes a document into the store (see the header comment).
    static void SetUserData(LocalStore& store, const JsonValue& data);
    // The same for the one progress store (LocalStore::instance) and a document text: the text of its
    // document (empty without a store), and the restore of a text (nothing without a store).
    static std::string GetUserDataText();
    static void SetUserDataText(std::string_view text);

    // The experience of a document text: its "xp" truncated, or -1 for an empty text, a text that is
    // not a JSON object and an object without "xp".
    static int GetXPFromData(std::string_view data);
};
