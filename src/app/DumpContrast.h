#pragma once

#include "engine/render/Color.h"

#include <array>

namespace radarline {

class SceneObject;
class Scene;

// How readable a text is where it stands: its colour against what is drawn behind it, in every colour
// scheme the settings offer, as the contrast ratio of the web's accessibility guidelines (1 to 21).
namespace dump_contrast {

// What lies behind a text on `object`: the fills of the panels, buttons, fields and images it is drawn
// on (its own object's too when `withOwn`, as a button's caption lies on its own fill), laid one over
// the other on `world`, what the world shows there (opaque).
Color backdrop(const SceneObject& object, bool withOwn, Color world);
// `top` laid over `below` by its alpha, and added to it (an additive blend); both opaque.
Color over(Color top, Color below);
Color added(Color top, Color below);
// Relative luminance, as the web's guidelines take it (0 black to 1 white).
float luminance(Color c);
// The contrast of `text` (laid over `behind` by its alpha) in each colour scheme, in ColourScheme order.
std::array<float, 3> contrasts(Color text, Color behind);

} // namespace dump_contrast
} // namespace radarline
