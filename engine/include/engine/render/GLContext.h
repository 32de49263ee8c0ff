#pragma once

#include <string>

namespace engine {

// The process's one OpenGL ES 2.0 context, headless on EGL (the surfaceless platform,
// or a small pbuffer on the default display where that is missing). It is made on first
// use, made current on the calling thread, and kept until the process ends, so game code
// can draw into render textures at any moment: set-up, touch handlers, call steps.
class GLContext {
public:
    // The context, created on first call. Check isValid() before drawing.
    static GLContext* getInstance();

    // True when EGL gave a GLES 2.0 context.
    bool isValid() const { return _context != nullptr; }
    // Makes the context current on the calling thread when it is not; false without a context.
    bool ensureCurrent();
    // True when the GL extension string lists `name` exactly.
    bool hasExtension(const std::string& name) const;
    // "EGL surfaceless" or "EGL pbuffer": how the context was made.
    const std::string& describe() const { return _description; }

    // Logic-only runs switch drawing into the main target off: while no offscreen pass
    // is open, draws and main-target clears are skipped; render-texture passes still
    // draw. The default is on.
    void setMainTargetDrawingEnabled(bool enabled) { _mainTargetDrawingEnabled = enabled; }
    bool isMainTargetDrawingEnabled() const { return _mainTargetDrawingEnabled; }
    // True when a draw issued now would land in the main target with drawing switched off.
    bool isDrawingSkipped() const { return !_mainTargetDrawingEnabled && _offscreenPasses == 0; }
    // The number of framebuffer passes open (begin without end yet).
    int getOffscreenPassCount() const { return _offscreenPasses; }

    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

private:
    friend class FrameBuffer;

    GLContext();
    bool createSurfaceless();
    bool createOnDefaultDisplay();
    void beginOffscreenPass() { ++_offscreenPasses; }
    void endOffscreenPass() {
        if (_offscreenPasses > 0) --_offscreenPasses;
    }

    // EGL handles, kept opaque so that the header pulls in no GL headers.
    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
    std::string _description;
    std::string _extensions;
    bool _mainTargetDrawingEnabled = true;
    int _offscreenPasses = 0;
};

}  // namespace engine
