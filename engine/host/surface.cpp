#include "engine/host/surface.h"

#include <stdexcept>
#include <utility>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#ifdef FRELTO_SANITIZED
// The graphics driver keeps memory for good. Once it is unloaded, the leak checker no longer sees the
// variables that point there, so it stays loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\nleak:_dri.so\nleak:libLLVM\n"; }
// Those are known, so a clean run ends as quietly as without the checker.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

class OffScreenSurface final : public Surface {
 public:
  OffScreenSurface() {
    constexpr EGLint kFormat[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    EGLint formats = 0;
    if (eglInitialize(_display, nullptr, nullptr) &&
        eglChooseConfig(_display, kFormat, &_config, 1, &formats) && formats > 0) {
      _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, kVersion);
    }
    if (_context == EGL_NO_CONTEXT) throw std::runtime_error("OpenGL ES 3 is not available off screen");
  }

  // The display belongs to the process, and the next surface finds it ready.
  ~OffScreenSurface() override {
    if (eglGetCurrentContext() == _context || eglGetCurrentContext() == _compiling)
      eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    LetGoOfCompilingContext();
    if (_pixels != EGL_NO_SURFACE) eglDestroySurface(_display, _pixels);
    eglDestroyContext(_display, _context);
  }

  void MakeCurrent(IVec2 windowSize) override {
    if (windowSize != _size) {
      if (_pixels != EGL_NO_SURFACE) eglDestroySurface(_display, _pixels);
      const EGLint size[] = {EGL_WIDTH, windowSize.x, EGL_HEIGHT, windowSize.y, EGL_NONE};
      _pixels = eglCreatePbufferSurface(_display, _config, size);
      _size = windowSize;
    } else if (eglGetCurrentContext() == _context) {
      return;
    }
    if (_pixels == EGL_NO_SURFACE || !eglMakeCurrent(_display, _pixels, _pixels, _context))
      throw std::runtime_error("There is no room for an off-screen window of that size");
  }

  // A window would wait for its frame too.
  void Present() override { glFinish(); }

  void MakeCompilingContextCurrent() override {
    if (_compiling == EGL_NO_CONTEXT) _compiling = eglCreateContext(_display, _config, _context, kVersion);
    // It draws nothing, so it needs no surface.
    if (_compiling != EGL_NO_CONTEXT) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _compiling);
  }

  bool LetGoOfCompilingContext() override {
    if (_compiling == EGL_NO_CONTEXT) return false;
    // A context that is current would only be let go once it no longer is.
    if (eglGetCurrentContext() == _compiling && _pixels != EGL_NO_SURFACE)
      eglMakeCurrent(_display, _pixels, _pixels, _context);
    eglDestroyContext(_display, std::exchange(_compiling, EGL_NO_CONTEXT));
    return true;
  }

 private:
  EGLDisplay _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLConfig _config = nullptr;
  EGLContext _context = EGL_NO_CONTEXT;
  EGLContext _compiling = EGL_NO_CONTEXT;
  EGLSurface _pixels = EGL_NO_SURFACE;
  IVec2 _size{0};
};

}  // namespace

std::shared_ptr<Surface> NewOffScreenSurface() { return std::make_shared<OffScreenSurface>(); }

}  // namespace engine
