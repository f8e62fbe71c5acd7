#include "scoring/HatredMeter.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {

void HatredMeter::Update() {
  if (GameObject* icon = _icon.Get()) icon->SetActive(_value > 0);
  if (_value <= 0) return;

  // deltaTime is already scaled; the extra factor makes slow motion drain
  // quadratically slower, which keeps combos alive through slow-mo moments.
  _value = Mathf::Clamp01(_value - Time::deltaTime() * Time::timeScale() * _drainPerSec);
  _scale.x = _value;
  if (Transform* bar = _bar.Get()) bar->SetLocalScale(_scale);
  OnChanged.Invoke(_value);
}

void HatredMeter::Bump() {
  _value = 1;
  OnChanged.Invoke(1);
}

HUSH_REGISTER(HatredMeter) {
  type.Base<SceneScript>();
  type.Field("_value", &HatredMeter::_value);
  type.Field("_drainPerSec", &HatredMeter::_drainPerSec);
  type.Field("_bar", &HatredMeter::_bar);
  type.Field("_icon", &HatredMeter::_icon);
  type.Property("Value", &HatredMeter::Value);
  type.Op("Bump", &HatredMeter::Bump);
}

}  // namespace hush
