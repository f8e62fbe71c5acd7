/*
 * Moves two graphics options between the preferences, the widgets and the renderer. Start loads
 * the stored values, shows them in the widgets and applies those whose change flag is set. Save
 * goes the other way, from widgets to fields to preferences, and does not touch the renderer.
 * Values are clamped both when read and when stored.
 */
#include "shell/settings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace hush {

int32_t settings::StoredAntialiasing(const PrefStore& prefs) {
  return std::clamp(prefs.GetInt(ANTIALIASING_KEY, 0), 0, 1);
}

int32_t settings::StoredQuality(const PrefStore& prefs) { return std::clamp(prefs.GetInt(QUALITY_KEY, 0), 0, 2); }

int32_t settings::QualityFromSlider(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

void settings::Store(PrefStore& prefs, int32_t aa, int32_t q) {
  prefs.SetInt(ANTIALIASING_KEY, std::clamp(aa, 0, 1));
  prefs.SetInt(QUALITY_KEY, std::clamp(q, 0, 2));
}

void settings::ApplyAntialiasing(int32_t aa) { QualitySettings::SetAntiAliasing(aa == 1 ? 2 : 0); }

// The slider runs from rich to cheap; the renderer's levels from cheap to rich.
void settings::ApplyQuality(int32_t q) { QualitySettings::SetQualityLevel(2 - std::clamp(q, 0, 2)); }

// Refreshes the fields only; the widgets are filled in Start.
void settings::Load() {
  antialiasing = StoredAntialiasing(PrefStore::Instance());
  quality = StoredQuality(PrefStore::Instance());
}

void settings::Start() {
  Load();
  // Set without notifying, so that showing the stored values does not set off the widgets' change
  // handlers.
  if (Toggle* toggle = antialiasingToggle.Get()) toggle->SetIsOnWithoutNotify(antialiasing != 0);
  if (Slider* slider = qualitySlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(quality));
  if (changeAntialiasing) ApplyAntialiasing(antialiasing);
  if (changeQuality) ApplyQuality(quality);
}

void settings::Save() {
  // A widget that is not wired leaves its field as it was, so the loaded value is written back.
  if (const Toggle* toggle = antialiasingToggle.Get()) antialiasing = toggle->isOn ? 1 : 0;
  if (const Slider* slider = qualitySlider.Get()) quality = QualityFromSlider(slider->value);
  Store(PrefStore::Instance(), antialiasing, quality);
}

HUSH_REGISTER(settings) {
  type.Base<SceneScript>();
  type.Field("antialiasingToggle", &settings::antialiasingToggle);
  type.Field("qualitySlider", &settings::qualitySlider);
  type.Field("changeQuality", &settings::changeQuality);
  type.Field("changeAntialiasing", &settings::changeAntialiasing);
  type.Field("antialiasing", &settings::antialiasing);
  type.Field("quality", &settings::quality);
  type.Op("Load", &settings::Load);
  type.Op("Save", &settings::Save);
}

}  // namespace hush
