#pragma once

namespace radarline {

// Which aircraft can join on a level: a draw from 1 up to (not including) this bound picks the kind.
int spawnDrawBound(int level);

enum class AircraftKind { Fighter, Bomber, ElectronicWarfare, Assault, Stealth };
inline constexpr int kAircraftKindCount = 5;

// The kind that a draw of 1 to 9 stands for: 1-2 fighter, 3-4 bomber, 5 electronic warfare,
// 6-7 attack, 8-9 stealth.
AircraftKind aircraftForDraw(int draw);

} // namespace radarline
