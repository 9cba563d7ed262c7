/*
 * Brings given rectangles of a drawn frame to the window by one of two paths the constructor
 * picks: SDL's window surface for a software renderer, or glXCopySubBufferMESA for OpenGL on X11
 * when the driver rasterises in software. If neither fits, the constructor returns early with no
 * path set. Presenting flushes the drawing, then copies the whole window if that is due and only
 * the rectangles otherwise. It calls the copy function unchecked, so a path must have been found
 * first.
 */
#include "platform/sdl/DamagePresenter.h"

#include <SDL_syswm.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace radarline {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
// The name may be null, as glGetString returns null on an error; that counts as not software.
bool softwareRasteriser(const char* name) {
    if (name == nullptr) {
        return false;
    }
    const std::string_view renderer(name);
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software Rasterizer") != std::string_view::npos;
}
#endif

} // namespace

DamagePresenter::DamagePresenter(SDL_Window& window, SDL_Renderer& renderer)
    : window_(window), renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) {
        return;
    }
#ifndef __EMSCRIPTEN__
    // A software renderer made for the window draws into its surface (one made for a surface of its
    // own is no window's).
    if (std::strcmp(info.name, "software") == 0 && SDL_GetRenderer(&window) == &renderer) {
        surface_ = true;
        return;
    }
#endif
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
    // Comparing six characters accepts "opengl", "opengles" and "opengles2" alike.
    if (std::strncmp(info.name, "opengl", 6) != 0) {
        return;
    }
    SDL_SysWMinfo wm;
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // must be filled in before the query.
    SDL_VERSION(&wm.version);
    // A build with X11 support can still run on another video driver, such as Wayland, which has
    // no X display or window to copy to.
    if (SDL_GetWindowWMInfo(&window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // Drawing nothing makes the renderer's context current without changing the picture.
    SDL_RenderFlush(&renderer);
    using GetString = const unsigned char* (*)(unsigned int);
    using QueryExtensions = const char* (*)(void*, int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto queryExtensions =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (getString == nullptr || queryExtensions == nullptr ||
        !softwareRasteriser(reinterpret_cast<const char*>(getString(kGlRenderer)))) {
        return;
    }
    const char* extensions = queryExtensions(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
    // The extension list decides, since GLX may return a non-null address even for a function the
    // display does not support.
    if (extensions == nullptr ||
        std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
        return;
    }
    copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = wm.info.x11.display;
    drawable_ = wm.info.x11.window;
#else
    (void)window;
#endif
}

void DamagePresenter::present(std::span<const PixelRect> rects, int screenHeight) {
    SDL_RenderFlush(&renderer_);
    if (whole_) {
        // One full copy settles the request; the rectangles passed with it are ignored because the
        // whole window covers them.
        whole_ = false;
        if (surface_) {
            SDL_UpdateWindowSurface(&window_);
            return;
        }
        int width = 0;
        SDL_GetRendererOutputSize(&renderer_, &width, nullptr);
        copy_(display_, drawable_, 0, 0, width, screenHeight);
        return;
    }
    if (surface_) {
        rects_.clear();
        for (const PixelRect& rect : rects) {
            if (!rect.empty()) {
                rects_.push_back(
                    SDL_Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
            }
        }
        // All the rectangles go in one call, and none is made when every one was empty.
        if (!rects_.empty()) {
            SDL_UpdateWindowSurfaceRects(&window_, rects_.data(), static_cast<int>(rects_.size()));
        }
        return;
    }
    // For a screen 600 high, a rectangle from row 100 to row 150 is copied from y = 600 - 150 =
    // 450, 50 rows high.
    for (const PixelRect& rect : rects) {
        if (!rect.empty()) {
            // OpenGL counts rows from the bottom.
            copy_(display_, drawable_, rect.left, screenHeight - rect.bottom, rect.right - rect.left,
                  rect.bottom - rect.top);
        }
    }
}

} // namespace radarline
