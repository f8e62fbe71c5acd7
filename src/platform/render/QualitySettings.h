#pragma once
// QualitySettings: the graphics settings the renderer applies each frame:
// the multisample count for anti-aliasing (0 = off) and the quality level,
// 0 lowest to LEVELS - 1 highest. The level picks the resolution the 3D
// view is drawn at, so a lower level is cheaper and looks it.
namespace hush {

class QualitySettings {
 public:
  static constexpr int LEVELS = 3;
  static constexpr int MAX_SAMPLES = 8;

  static int antiAliasing() { return _antiAliasing; }
  // 0, 2, 4 or 8; anything else is rounded down to one of them.
  static void SetAntiAliasing(int samples);
  static int qualityLevel() { return _level; }
  static void SetQualityLevel(int level);

  // What the level means to the renderer: the share of the window's size.
  static float RenderScale(int level);

 private:
  static inline int _antiAliasing = 0;
  static inline int _level = LEVELS - 1;
};

}  // namespace hush
