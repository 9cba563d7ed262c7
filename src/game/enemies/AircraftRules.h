#pragma once

#include <string_view>

namespace radarline {

// How an aircraft kind turns between shots: evasive jinks of random direction from its first shot on,
// a slow steady drift, or never.
enum class AircraftTurning { Evasive, Drift, None };

// A rectangle of world units, bounds included.
struct FlightBounds {
    float left;
    float right;
    float bottom;
    float top;

    bool outside(float x, float y) const { return x > right || x < left || y > top || y < bottom; }
};

// What sets one aircraft kind apart from the others in flight. Whole-number ranges include both ends.
struct AircraftRules {
    // The only object name that flies: the template's name with "(Clone)".
    std::string_view copyName;
    int offsetFrom = -340;
    int offsetTo = 339;
    // How far from the radar centre the aircraft enters.
    float entryDistance = 400;
    // Entry angles from the x axis, in whole degrees, up or down.
    int angleFrom = 25;
    int angleTo = 64;
    AircraftTurning turning = AircraftTurning::Evasive;
    // The turn at each shot, in degrees (none when both are 0).
    float shotTurnMin = 15;
    float shotTurnMax = 30;
    FlightBounds area{-620, 320, -400, 550};
    // The firing interval is a whole number of seconds from this range instead of the level's.
    bool wholeSecondInterval = false;
    int intervalFrom = 4;
    int intervalTo = 11;
    // Seen by the visibility zone as well as by the sweep.
    bool zoneReveals = true;
};

} // namespace radarline
