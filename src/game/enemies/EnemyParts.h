#pragma once

namespace radarline {

class New_Enemy;
class Scene;

namespace battle_parts {

// The five aircraft templates, handed to the battle director.
void addAircraftTemplates(Scene& scene, New_Enemy& director);

} // namespace battle_parts
} // namespace radarline
