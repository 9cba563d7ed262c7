/*
 * Looks for signs that OpenGL would have no GPU behind it, cheapest first: the environment
 * variable, then the X server's extension list. A reason comes back only when one of them says so.
 * Every question that cannot be answered ends in nullopt, so doubt counts as a possible GPU.
 */
#include "platform/sdl/GpuProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <cstdlib>
#include <string_view>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace radarline {

namespace {

bool mesaToldSoftware() {
    const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (value == nullptr) {
        return false;
    }
    // Empty, "0" and "false" count as off; anything else, even "no", counts as on.
    const std::string_view v(value);
    return !v.empty() && v != "0" && v != "false";
}

} // namespace

std::optional<std::string> openGlOnlyInSoftware(SDL_Window& window) {
    if (mesaToldSoftware()) {
        return std::string("LIBGL_ALWAYS_SOFTWARE is set");
    }
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
    SDL_SysWMinfo wm;
    // SDL_GetWindowWMInfo reads the version from the struct, so it must be filled in first.
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(&window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    // SDL has the X library open already: this only finds it, and takes nothing new into the process.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (x11 == nullptr) {
        return std::nullopt;
    }
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    // Without the query function nothing can be ruled out, so direct rendering is assumed and the
    // loop asks nothing.
    bool direct = query == nullptr;
    for (const char* name : std::array{"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        if (!direct && query(wm.info.x11.display, name, &opcode, &event, &error) != 0) {
            direct = true;
        }
    }
    dlclose(x11);
    if (!direct) {
        return std::string("the X display offers no direct rendering (a virtual or remote display)");
    }
#else
    (void)window;
#endif
    return std::nullopt;
}

} // namespace radarline
