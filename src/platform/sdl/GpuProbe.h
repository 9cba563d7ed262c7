#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace radarline {

// Why OpenGL in this window could only be a software rasteriser (Mesa's llvmpipe), if it could: an X
// display with no direct rendering (none of DRI3, DRI2 or NVIDIA's own GLX), as a virtual display
// (Xvfb, a VNC server) or a remote one has, or Mesa told to draw in software. Asked without making an
// OpenGL context, which under Mesa's software rasteriser loads its compiler (55 MB) and takes tens of
// milliseconds. Nothing where a GPU may be there, or the display cannot be asked.
std::optional<std::string> openGlOnlyInSoftware(SDL_Window& window);

} // namespace radarline
