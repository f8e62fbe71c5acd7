#pragma once
// RenderTarget: where the 3D view is drawn before it reaches the window, so
// the graphics settings really change the picture: the quality level draws
// it at a share of the window's size, anti-aliasing multisamples it. At the
// top level without multisampling it draws straight into the window.
#include <epoxy/gl.h>

namespace hush {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds what to draw into for a window of this size; sets the size to draw at.
  void Begin(int windowWidth, int windowHeight, int samples, float scale, int& drawWidth, int& drawHeight);
  // Puts the picture into the window (resolving the samples, scaling up) and binds the window again.
  void End();

  bool offscreen() const { return _active; }
  int samples() const { return _samples; }

 private:
  void Make(int width, int height, int samples);
  void Release();

  GLuint _drawFbo = 0, _colour = 0, _depth = 0;  // what the scene draws into
  GLuint _resolveFbo = 0, _resolveColour = 0;    // the samples resolved, when there are any
  int _width = 0, _height = 0, _samples = -1;
  int _windowWidth = 0, _windowHeight = 0;
  bool _active = false;
};

}  // namespace hush
