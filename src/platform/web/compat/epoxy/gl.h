// The browser build draws through WebGL 2, whose API is OpenGL ES 3.0; the
// desktop code includes libepoxy's header, so this stands in for it with the
// ES 3 headers and epoxy's one query the renderer asks.
#pragma once
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() { return false; }
inline int epoxy_gl_version() { return 30; }
