#pragma once

#include <string>

namespace radarline {

// Everything that outlives a scene: the campaign, the level's counters, the difficulty bounds,
// the volumes and a few flags. One record is made per run of the app and handed to every behaviour
// that needs it, so all of them read and write the same values.
//
// The field names are the game's own vocabulary; they are also the names used by `--set`, the dumps
// and the save inspection commands.
struct GameState {
    // Campaign progress.
    int Level = 1;
    float Hits = 0;
    float Miss = 0;
    float Ammo = 60;
    float Points = 0;
    float LevelPoints = 0;
    float Rate = 0;
    // Difficulty bounds, written by the level setting.
    float trajanjePauzeMin = 400;
    float trajanjePauzeMax = 400;
    float BrzinaMin = 0.5f;
    float BrzinaMax = 0.5f;
    float VelicinaMin = 3;
    float VelicinaMax = 3;
    float VremePucanjaMin = 10;
    float VremePucanjaMax = 15;
    bool GameOver = false;
    float Money = 0;
    float RadarUpdate = 0;
    float RocketUpdate = 0;
    float RearmUpdate = 0;
    float KoefPoeni = 400;
    float LevelMoney = 0;
    float TDRate = 0;
    std::string PlayerName = "Player";
    std::string Serial;
    int BrojRestarta = 0;
    float sldMusicVol = 0;
    float sldSFVol = 0;
    bool Missiles0 = false;

    // Kept by the main menu.
    int stranaListe = 0;
    bool StartInstruction = false;

    // Kept by the after-action table.
    bool pogledanaReklama = false;

    bool operator==(const GameState&) const = default;
};

} // namespace radarline
