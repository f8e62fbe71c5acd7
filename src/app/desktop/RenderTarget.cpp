/*
 * Lets a frame be drawn into framebuffers of its own size and sample count and then copied to the
 * window. Begin picks the window or the offscreen target and remembers that choice and the window
 * size for End, so the two must be called as a pair around the drawing. The buffers outlive the
 * frame and are rebuilt by Make only when the requested size or sample count changes. Every call,
 * the destructor's included, needs the GL context current.
 */
#include "app/desktop/RenderTarget.h"

#include <algorithm>
#include <cmath>

namespace hush {
namespace {

GLuint Renderbuffer(GLenum format, int width, int height, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  if (samples > 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return buffer;
}

}  // namespace

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Begin(int windowWidth, int windowHeight, int samples, float scale, int& drawWidth, int& drawHeight) {
  _windowWidth = windowWidth;
  _windowHeight = windowHeight;
  _active = samples > 0 || scale < 1;
  drawWidth = windowWidth;
  drawHeight = windowHeight;
  // Buffers from an earlier offscreen frame are kept here, so going back to the same settings
  // needs no rebuild.
  if (!_active) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  // A 1280x720 window at scale 0.75 draws at 960x540; the floor of 1 keeps a tiny or zero window
  // from asking for empty storage.
  drawWidth = std::max(1, static_cast<int>(std::lround(windowWidth * scale)));
  drawHeight = std::max(1, static_cast<int>(std::lround(windowHeight * scale)));
  if (drawWidth != _width || drawHeight != _height || samples != _samples) Make(drawWidth, drawHeight, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
}

void RenderTarget::End() {
  if (!_active) return;
  GLuint source = _drawFbo;
  if (_samples > 0) {  // samples resolve at the same size; only then may the picture scale
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = _resolveFbo;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _windowWidth, _windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, _windowWidth, _windowHeight);
}

void RenderTarget::Make(int width, int height, int samples) {
  Release();
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // The capped count holds only while the buffers are made, so colour and depth get the same
  // number of samples, as a complete framebuffer requires.
  _samples = std::min(samples, static_cast<int>(most));
  _width = width;
  _height = height;
  glGenFramebuffers(1, &_drawFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
  _colour = Renderbuffer(GL_RGBA8, width, height, _samples);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
  _depth = Renderbuffer(GL_DEPTH_COMPONENT24, width, height, _samples);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  if (_samples > 0) {
    glGenFramebuffers(1, &_resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    _resolveColour = Renderbuffer(GL_RGBA8, width, height, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColour);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  _samples = samples;  // what was asked, so an unchanged request never rebuilds
}

void RenderTarget::Release() {
  for (GLuint* fbo : {&_drawFbo, &_resolveFbo})
    if (*fbo) glDeleteFramebuffers(1, fbo), *fbo = 0;
  for (GLuint* buffer : {&_colour, &_depth, &_resolveColour})
    if (*buffer) glDeleteRenderbuffers(1, buffer), *buffer = 0;
  // Begin asks for at least 1x1, so a zero size never matches and the next offscreen frame builds
  // new buffers.
  _width = _height = 0;
  _samples = -1;
}

}  // namespace hush
