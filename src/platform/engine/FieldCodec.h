#pragma once
// FieldCodec<T>: how a scene-set field of type T reads from and writes to JSON.
// Scalars, strings, enums (as integers), math types (as arrays), curves
// ([[time, value], ...]), lists (arrays), references ("@/A/B:Type" or null)
// and structs registered with HUSH_STRUCT (objects of their fields).
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace hush {

using json = nlohmann::json;

// --- plain data structs (serialised inside a component, like a rule table) ---

struct StructField {
  std::string name;
  std::function<bool(void*, const json&, FieldReader&)> read;
  std::function<json(const void*)> write;
};

class StructRegistry {
 public:
  static StructRegistry& Get();
  std::vector<StructField>* Find(std::type_index type);
  // A struct registered twice stops the program, as a component type does.
  std::vector<StructField>& Add(std::type_index type, const std::string& name);

 private:
  std::unordered_map<std::type_index, std::vector<StructField>> _structs;
};

// --- number ranges: a value the field cannot hold is an error, not a wrapped or infinite value ---

// True when the JSON integer fits in T.
template <class T> bool IntegerFits(const json& j) {
  using L = std::numeric_limits<T>;
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(L::max());
  const int64_t v = j.get<int64_t>();
  if constexpr (std::is_unsigned_v<T>)
    return v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(L::max());
  else
    return v >= static_cast<int64_t>(L::min()) && v <= static_cast<int64_t>(L::max());
}

// True when the JSON number is a finite value within T's range.
template <class T> bool RealFits(const json& j) {
  const double v = j.get<double>();
  return v >= -static_cast<double>(std::numeric_limits<T>::max()) &&
         v <= static_cast<double>(std::numeric_limits<T>::max());
}

// Reads an integer field of type T with its range in the error.
template <class T> bool ReadInteger(const json& j, T& out, FieldReader& r, const char* what = "an integer") {
  if (!j.is_number_integer()) return r.Fail(std::string("expected ") + what);
  if (!IntegerFits<T>(j))
    return r.Fail(std::string("expected ") + what + " from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                  std::to_string(std::numeric_limits<T>::max()));
  out = j.get<T>();
  return true;
}

template <class T, class Enable> struct FieldCodec {
  // Enums and registered structs.
  static bool Read(const json& j, T& out, FieldReader& r) {
    if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> value{};
      if (!ReadInteger(j, value, r, "an integer (enum value)")) return false;
      out = static_cast<T>(value);
      return true;
    } else {
      auto* fields = StructRegistry::Get().Find(typeid(T));
      if (!fields) return r.Fail("type cannot be read from a scene");
      if (!j.is_object()) return r.Fail("expected an object");
      for (auto it = j.begin(); it != j.end(); ++it) {
        auto f = std::find_if(fields->begin(), fields->end(), [&](auto& sf) { return sf.name == it.key(); });
        if (f == fields->end()) return r.Fail("unknown field '" + it.key() + "'");
        if (!f->read(&out, it.value(), r)) return false;
      }
      return true;
    }
  }
  static json Write(const T& v) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(v);
    } else {
      json j = json::object();
      if (auto* fields = StructRegistry::Get().Find(typeid(T)))
        for (auto& f : *fields) j[f.name] = f.write(&v);
      return j;
    }
  }
};

template <> struct FieldCodec<bool> {
  static bool Read(const json& j, bool& out, FieldReader& r) {
    if (j.is_boolean())
      out = j.get<bool>();
    else if (j.is_number_integer())
      out = j.is_number_unsigned() ? j.get<uint64_t>() != 0 : j.get<int64_t>() != 0;
    else
      return r.Fail("expected true or false");
    return true;
  }
  static json Write(bool v) { return v; }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const json& j, T& out, FieldReader& r) {
    if constexpr (std::is_integral_v<T>) {
      return ReadInteger(j, out, r);
    } else {
      if (!j.is_number()) return r.Fail("expected a number");
      if (!RealFits<T>(j)) return r.Fail("number out of range");
      out = j.get<T>();
      return true;
    }
  }
  static json Write(T v) { return v; }
};

template <> struct FieldCodec<std::string> {
  static bool Read(const json& j, std::string& out, FieldReader& r) {
    if (!j.is_string()) return r.Fail("expected a string");
    out = j.get<std::string>();
    return true;
  }
  static json Write(const std::string& v) { return v; }
};

// Fixed-size float arrays: vectors, colours, rotations as Euler degrees.
bool ReadFloats(const json& j, float* out, size_t minCount, size_t maxCount, FieldReader& r);

template <> struct FieldCodec<Vector2> {
  static bool Read(const json& j, Vector2& v, FieldReader& r) { return ReadFloats(j, &v.x, 2, 2, r); }
  static json Write(const Vector2& v) { return {v.x, v.y}; }
};
template <> struct FieldCodec<Vector3> {
  static bool Read(const json& j, Vector3& v, FieldReader& r) { return ReadFloats(j, &v.x, 3, 3, r); }
  static json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
};
template <> struct FieldCodec<Vector4> {
  static bool Read(const json& j, Vector4& v, FieldReader& r) { return ReadFloats(j, &v.x, 4, 4, r); }
  static json Write(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};
template <> struct FieldCodec<Color> {
  static bool Read(const json& j, Color& c, FieldReader& r) {
    c.a = 1;
    return ReadFloats(j, &c.r, 3, 4, r);
  }
  static json Write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
};
template <> struct FieldCodec<Quaternion> {
  static bool Read(const json& j, Quaternion& q, FieldReader& r);
  static json Write(const Quaternion& q);
};
template <> struct FieldCodec<AnimationCurve> {
  static bool Read(const json& j, AnimationCurve& c, FieldReader& r);
  static json Write(const AnimationCurve& c);
};

template <class T> struct FieldCodec<std::vector<T>> {
  static bool Read(const json& j, std::vector<T>& out, FieldReader& r) {
    if (!j.is_array()) return r.Fail("expected a list");
    // Elements may be references resolved later, so the list must not move afterwards.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (FieldCodec<T>::Read(j[i], out[i], r)) continue;
      r.error += " (element " + std::to_string(i) + ")";
      return false;
    }
    return true;
  }
  static json Write(const std::vector<T>& v) {
    json j = json::array();
    for (const T& e : v) j.push_back(FieldCodec<T>::Write(e));
    return j;
  }
};

// "@/A/B" or "@/A/B:Type" of a live object, for dumps and the inspector.
std::string RefString(const Object* target);

template <class T> struct FieldCodec<Ref<T>> {
  static bool Read(const json& j, Ref<T>& out, FieldReader& r) {
    out.Reset();
    if (j.is_null()) return true;
    if (!j.is_string()) return r.Fail("expected a reference (\"@/path\") or null");
    r.Resolve(j.get<std::string>(), [&out](const RefTarget& target, std::string& error) {
      T* found = target.As<T>();
      if (!found) {
        error = "reference does not name a " + std::string(TypeLabel()) + " there";
        return false;
      }
      out.Reset(found);
      return true;
    });
    return true;
  }
  static json Write(const Ref<T>& v) {
    return v ? json(RefString(static_cast<const Object*>(v.Get()))) : json(nullptr);
  }
  static const char* TypeLabel() { return "target of the right type"; }
};

}  // namespace hush
