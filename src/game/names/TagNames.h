#pragma once

// The game's tags, the only place they are spelled. Behaviours tell what they touched by its tag, and
// dumps print every object's tag, so the values never change. Objects left untagged bear the engine's
// default (engine/scene/EngineNames.h).
namespace radarline::tag_names {

// An enemy aircraft, template and copies alike.
inline constexpr const char* kEnemy = "Enemy";
// An enemy's missile or an EW aircraft's jamming pulse: shot down by interceptors, decoyed by flares.
inline constexpr const char* kEnemyMissile = "Enemy_Rocket";
// An enemy's flare, dropped to draw the player's interceptors.
inline constexpr const char* kEnemyFlare = "Mamci";
// The player's interceptor missile.
inline constexpr const char* kInterceptor = "Bullet";
// A name the enemy flare tests for that nothing bears (interceptors are kInterceptor), so a flare
// outlives the interceptor it stops; kept as the game plays.
inline constexpr const char* kUnusedInterceptor = "bulletPrefab";
// The player's flare, dropped to draw enemy missiles away from the radar.
inline constexpr const char* kPlayerFlare = "Radar_Mamac";
// The player's radar station, the enemy missiles' target.
inline constexpr const char* kPlayerRadar = "Radar_Player";
// The radar's sweep beam and its parts: whatever it touches lights up on the screen.
inline constexpr const char* kSweep = "Pin";
// The radar's zone of visibility: aircraft inside it show without a sweep.
inline constexpr const char* kVisibilityZone = "Zona";
// The battle's camera: the points' captions look it up by this tag to place their words on the screen.
inline constexpr const char* kMainCamera = "MainCamera";

} // namespace radarline::tag_names
