#pragma once
// settings: the graphics settings screen. Before its first frame it shows
// the stored quality (0..2 on the slider) and anti-aliasing (the toggle) and,
// where the scene asks for it, applies them to the renderer. Save, wired to
// the controls, stores what they show; it takes effect at the next scene
// that holds a settings component.
#include <cstdint>

#include "platform/engine/SceneScript.h"

namespace hush {

class PrefStore;
class Slider;
class Toggle;

class settings : public SceneScript {
 public:
  static constexpr const char* ANTIALIASING_KEY = "Antialiasing";
  static constexpr const char* QUALITY_KEY = "Quality";

  // --- lifecycle ---------------------------------------------------------------
  void Start() override;

  // --- operations --------------------------------------------------------------
  void Load();
  void Save();

  // --- the rules, for the front-end's own settings menu ---------------------------
  static int32_t StoredAntialiasing(const PrefStore& prefs);
  static int32_t StoredQuality(const PrefStore& prefs);
  // The slider's value as a stored quality: nearest whole number, halves to even.
  static int32_t QualityFromSlider(float value);
  static void Store(PrefStore& prefs, int32_t antialiasing, int32_t quality);
  // Puts both into the renderer: 2 samples or none; quality 0 is the richest level.
  static void ApplyAntialiasing(int32_t antialiasing);
  static void ApplyQuality(int32_t quality);

  // --- scene-set fields --------------------------------------------------------
  Ref<Toggle> antialiasingToggle;
  Ref<Slider> qualitySlider;
  bool changeQuality = false;
  bool changeAntialiasing = false;

  int32_t antialiasing = 0;
  int32_t quality = 0;
};

}  // namespace hush
