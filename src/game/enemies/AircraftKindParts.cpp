/*
 * Keeps one table of aircraft kinds, each row joining a kind's texts and outline to a function
 * that adds its behaviour to an object. That function copies the tag, disturbance or flare from
 * KindParts into the fields its class has for them and returns the base type, so the caller can
 * wire the shared parts without knowing the kind. One accessor gives the whole table, the other a
 * filtered list of pointers into it, in the same order. Code that builds templates row by row
 * relies on that order.
 */
#include "game/enemies/AircraftKinds.h"

#include "engine/scene/SceneObject.h"
#include "game/enemies/AssaultMove.h"
#include "game/enemies/BomberMove.h"
#include "game/enemies/EW.h"
#include "game/enemies/EWMove.h"
#include "game/enemies/FighterMove.h"
#include "game/enemies/InvisibleMove.h"

namespace radarline {

namespace {

const std::vector<Vec2> kFighterOutline{{7, 0}, {-4, 5}, {-2, 0}, {-4, -5}};
// Shared by two rows of the table, so a change here alters both.
const std::vector<Vec2> kEWOutline{{6, 0},  {1, 1.5f}, {-1, 6},  {-3, 6},  {-2, 1},
                                   {-5, 0}, {-2, -1},  {-3, -6}, {-1, -6}, {1, -1.5f}};

const std::vector<AircraftKindRow>& rows() {
    // Built on the first call and never changed afterwards, so the address of a row stays good and
    // sentAircraftKinds() can keep pointers to rows.
    static const std::vector<AircraftKindRow> kRows{
        {"FighterMove", 2, 1, "enemyPrefabFighter", "Tag F - Fighter aircraft",
         "Need one missile to destroy aircraft.", "F", kFighterOutline, 5, false,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             // The tag pointer is copied at once, so the tag must exist before the row's function
             // runs.
             auto& b = plane.add<FighterMove>(state);
             b.imgFighterMove = parts.tag;
             return b;
         }},
        {"BomberMove",
         2,
         2,
         "enemyPrefabBomber",
         "Tag B - Bomber aircraft",
         "Need two missiles to destroy aircraft.",
         "B",
         {{6, 0},
          {0, 2},
          {-1, 7},
          {-3, 7},
          {-3, 1.5f},
          {-5, 1},
          {-5, -1},
          {-3, -1.5f},
          {-3, -7},
          {-1, -7},
          {0, -2}},
         6,
         false,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<BomberMove>(state);
             b.imgBomberMove = parts.tag;
             return b;
         }},
        {"EWMove", 1, 3, "enemyPrefabEW", "Tag EW - Electronic-warfare aircraft",
         "Electromagnetic disturbances and radar-damaging pulses.", "EW", kEWOutline, 6, true,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<EWMove>(state);
             b.imgEWMove = parts.tag;
             // The disturbance cloud is made only for rows marked as electronic warfare; other
             // rows would find null here.
             b.particlesSmetnje = parts.disturbance;
             return b;
         }},
        {"AssaultMove",
         2,
         4,
         "enemyPrefabAssault",
         "Tag A - Attack aircraft",
         "Protected by its own decoy flares.",
         "A",
         {{6, 0}, {2, 1}, {0, 5}, {-2, 5}, {-2, 1}, {-5, 2}, {-5, -2}, {-2, -1}, {-2, -5}, {0, -5}, {2, -1}},
         5.5f,
         false,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<AssaultMove>(state);
             b.imgFighterMove = parts.tag;
             // The flare is offered to every row, but this is the one that keeps it.
             b.MamacRB = parts.flare;
             return b;
         }},
        {"InvisibleMove",
         2,
         5,
         "enemyPrefabInvisible",
         "No Tag - Stealth aircraft",
         "Very difficult to track.",
         "",
         {{5, 0}, {-4, 6}, {-2, 0}, {-4, -6}},
         5,
         false,
         [](SceneObject& plane, GameState& state, const KindParts&) -> AircraftMove& {
             // The parts are ignored: with an empty tag letter addTag() makes no tag, and this
             // kind gets no trail either.
             return plane.add<InvisibleMove>(state);
         }},
        // The older electronic-warfare aircraft stands ready in the yard; the battle sends EWMove.
        {"EW", 0, 0, "", "", "", "EW", kEWOutline, 6, true,
         [](SceneObject& plane, GameState& state, const KindParts& parts) -> AircraftMove& {
             auto& b = plane.add<EW>(state);
             b.canvasName = parts.tag;
             b.particlesSmetnje = parts.disturbance;
             return b;
         }},
    };
    return kRows;
}

} // namespace

std::span<const AircraftKindRow> aircraftKinds() {
    return rows();
}

SentAircraftKinds sentAircraftKinds() {
    // Filled once, by the lambda, on the first call. The loop takes each row by reference; a copy
    // would leave the stored pointer dangling after its turn.
    static const std::vector<const AircraftKindRow*> kSent = [] {
        std::vector<const AircraftKindRow*> sent;
        for (const AircraftKindRow& row : rows()) {
            if (row.sent()) {
                // Appending in table order keeps entry n here in step with template n in
                // addAircraftTemplates(), which applies the same sent() test.
                sent.push_back(&row);
            }
        }
        return sent;
    }();
    return kSent;
}

} // namespace radarline
