#pragma once
// Catalogue ids whose items behave in a fixed way on the battlefield, named once for the item, its helpers
// and its renderers.

namespace ItemIds {

inline constexpr int SNIPER = 58;            // jitter drawn 0.2 below its position
inline constexpr int MACHINE_GUNNER = 59;    // the render helper also moves its gun
inline constexpr int GAS_CLOUD = 66;         // unload delay 3.5 s even as a vehicle; no death effect
inline constexpr int GAS_MASK = 68;          // a purchase, not a unit
inline constexpr int SPLASH_MORTAR = 73;     // no death effect
inline constexpr int AIRCRAFT = 141;         // never walks; no death effect
inline constexpr int MONEY_BONUS = 153;      // no death effect; no vertical jitter
inline constexpr int MONEY_GENERATOR = 211;  // no death effect
inline constexpr int GROUND_ITEM = 250;      // always placed at the stage's ground level
inline constexpr int SPY = 348;              // blinks, plants a time bomb and turns back
inline constexpr int TIME_BOMB = 349;        // the spy's bomb
inline constexpr int MORTAR_INFANTRY = 410;  // jitter drawn 0.2 below its position

// True for the items whose death shows no effect (besides every vehicle).
constexpr bool SkipsDeathEffect(int itemId) {
    return itemId == GAS_CLOUD || itemId == SPLASH_MORTAR || itemId == AIRCRAFT || itemId == MONEY_BONUS ||
           itemId == MONEY_GENERATOR;
}

}  // namespace ItemIds
