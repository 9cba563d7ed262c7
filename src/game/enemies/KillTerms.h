#pragma once

namespace radarline {

// What a kill pays and counts beyond its base points. The kinds the battle sends take all three; the
// old electronic-warfare aircraft of the yard takes none.
struct KillTerms {
    // A hit rate of 0 makes the multiplier 0: pay the base points rather than nothing.
    bool fallbackToBase = false;
    bool countsHit = false;
    bool paysLevelMoney = false;
};

inline constexpr KillTerms kBattleKill{.fallbackToBase = true, .countsHit = true, .paysLevelMoney = true};

} // namespace radarline
