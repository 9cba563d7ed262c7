#pragma once

// The game's tags, the only place they are spelled. Behaviours tell what they touched by its tag, and
// dumps print every object's tag, so the values never change. Objects left untagged bear the engine's
// default (engine/scene/EngineNames.h).
namespace radarline::tag_names {

// An enemy aircraft, template and copies alike.
inline constexpr const char* kEnemy = "Enemy";
// An enemy's missile or an EW aircraft's jamming pulse: stopped by interceptors and the player's flares.
inline constexpr const char* kEnemyMissile = "Enemy_Rocket";
// An enemy aircraft's flare: an interceptor that runs into one is spent on it.
inline constexpr const char* kEnemyFlare = "Mamci";
// The player's interceptor missile.
inline constexpr const char* kInterceptor = "Bullet";
// A name the enemy flare tests for that nothing bears (interceptors are kInterceptor), so a flare
// outlives the interceptor it stops; kept as the game plays.
inline constexpr const char* kUnusedInterceptor = "bulletPrefab";
// The player's flare: an enemy missile or pulse that runs into one is stopped.
inline constexpr const char* kPlayerFlare = "Radar_Mamac";
// The player's radar station, which enemy missiles and pulses strike.
inline constexpr const char* kPlayerRadar = "Radar_Player";
// The radar's sweep and its bands: whatever they touch lights up on the scope.
inline constexpr const char* kSweep = "Pin";
// The visibility zone around the radar: aircraft and enemy flares that enter it light up.
inline constexpr const char* kVisibilityZone = "Zona";
// The battle's camera: the points' captions look it up by this tag to place their words on the screen.
inline constexpr const char* kMainCamera = "MainCamera";

} // namespace radarline::tag_names
