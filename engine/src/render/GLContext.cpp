/*
 * Creates one process-wide OpenGL ES 2.0 context through EGL and keeps it current for the code
 * that draws. Construction tries a display that needs no surface, then falls back to a 1x1 pbuffer
 * on the default display; the attempt that succeeds stores the handles with which ensureCurrent()
 * can bind the context again. The extension list is copied once, while the new context is current,
 * and hasExtension() searches that copy. If both attempts fail the object still exists without a
 * context, so callers have to go by the result of ensureCurrent().
 */
#include "engine/render/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

const EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

// Matches whole space-separated words, because a plain search would also accept the start of a
// longer name. Looking for "EGL_A" in "EGL_AB EGL_A", the hit at 0 ends before 'B' and is
// rejected; the search resumes at 5, finds the hit at 7, which ends at the list's end, and returns
// true.
bool listContains(const std::string& list, const std::string& name) {
    std::size_t at = 0;
    while ((at = list.find(name, at)) != std::string::npos) {
        bool startsWord = at == 0 || list[at - 1] == ' ';
        std::size_t end = at + name.size();
        bool endsWord = end == list.size() || list[end] == ' ';
        if (startsWord && endsWord) return true;
        at = end;
    }
    return false;
}

EGLConfig chooseConfig(EGLDisplay display, EGLint surfaceType) {
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_SURFACE_TYPE,
                                 surfaceType,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also reports success when nothing matches, so the count has to be tested as
    // well.
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count == 0) return nullptr;
    return config;
}

}  // namespace

GLContext* GLContext::getInstance() {
    // Never destroyed: tearing the driver down at exit gains nothing and would race
    // with objects that release textures from static destructors.
    static GLContext* instance = new GLContext();
    return instance;
}

GLContext::GLContext() {
    // The second attempt runs only when the first returned false.
    if (!createSurfaceless() && !createOnDefaultDisplay()) {
        logWithPriority(LogPriority::Error, kEngineLogTag, "no OpenGL ES 2.0 context: EGL error 0x%04X",
                        static_cast<unsigned>(eglGetError()));
        return;
    }
    // glGetString needs a current context, which both attempts leave behind on success. A null
    // result becomes an empty list, since a std::string cannot be built from null.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    _extensions = extensions ? extensions : "";
    // Rows of any width are packed and unpacked without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

bool GLContext::createSurfaceless() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Asking without a display gives the client extensions. EGL libraries that don't support this
    // return null, which sends construction on to the default display.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!getPlatformDisplay || !clientExtensions || !listContains(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        return false;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
    // This one is a display extension, so it can be queried only after eglInitialize. Without it
    // the context could not be made current with no surface.
    if (!displayExtensions || !listContains(displayExtensions, "EGL_KHR_surfaceless_context")) return false;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;

    EGLConfig config = chooseConfig(display, EGL_PBUFFER_BIT);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttributes);
    if (context == EGL_NO_CONTEXT) return false;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        return false;
    }
    // Stored only once the context is current, so a failed attempt leaves the members as they were
    // for the fallback.
    _display = display;
    _context = context;
    _description = "EGL surfaceless";
    return true;
}

bool GLContext::createOnDefaultDisplay() {
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
    EGLConfig config = chooseConfig(display, EGL_PBUFFER_BIT);
    if (!config) return false;
    // Everything draws into framebuffer objects; the pbuffer only gives the context a home.
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    if (surface == EGL_NO_SURFACE) return false;
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttributes);
    // Both failures share one cleanup: the surface exists by now, while the context may not.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context)) {
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
        return false;
    }
    _display = display;
    _context = context;
    _surface = surface;
    _description = "EGL pbuffer";
    return true;
}

bool GLContext::ensureCurrent() {
    if (!isValid()) return false;
    // The current context is a per-thread setting; when it is already ours the costlier
    // eglMakeCurrent is skipped.
    if (eglGetCurrentContext() == static_cast<EGLContext>(_context)) return true;
    // The surfaceless path sets no surface, so EGL_NO_SURFACE is passed for both drawing and
    // reading, as at creation.
    auto surface = static_cast<EGLSurface>(_surface ? _surface : EGL_NO_SURFACE);
    return eglMakeCurrent(static_cast<EGLDisplay>(_display), surface, surface, static_cast<EGLContext>(_context));
}

bool GLContext::hasExtension(const std::string& name) const { return listContains(_extensions, name); }

}  // namespace engine
