// PLACEHOLDER: the shape renderer replaces this file.
#include "engine/render/RenderSystem.h"

namespace radarline {
void RenderSystem::renderWorld(Scene&, const Screen&, DrawList&) const {}
} // namespace radarline
