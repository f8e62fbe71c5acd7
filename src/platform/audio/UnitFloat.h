#pragma once
// UnitFloat: a float kept within 0..1 however it is set, from code or from a
// scene file (a source's volume). Reads and writes like a plain float.
#include <algorithm>

#include "platform/engine/FieldCodec.h"

namespace hush {

class UnitFloat {
 public:
  constexpr UnitFloat(float value = 0) : _value(Clamp(value)) {}
  constexpr UnitFloat& operator=(float value) {
    _value = Clamp(value);
    return *this;
  }
  constexpr operator float() const { return _value; }

 private:
  // NaN compares false both ways, so it lands on 0 rather than slipping through.
  static constexpr float Clamp(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }
  float _value;
};

template <> struct FieldCodec<UnitFloat> {
  static bool Read(const json& j, UnitFloat& out, FieldReader& r) {
    if (!j.is_number()) return r.Fail("expected a number");
    out = j.get<float>();
    return true;
  }
  static json Write(UnitFloat v) { return static_cast<float>(v); }
};

}  // namespace hush
