/*
 * Looks up component types, fields and operations by name, calls operations with JSON arguments,
 * and converts references, rotations and curves to and from JSON. Types are found by name or by
 * C++ type, and the second way also serves to climb from a type to its base. Call finds an
 * operation along that chain and runs it with an ImmediateFieldReader, which collects conversion
 * errors and resolves references on the spot. The codecs report bad input through the reader they
 * are given.
 */
#include "platform/engine/Registry.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneScript.h"
#include "platform/services/Log.h"

namespace hush {

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

void Registry::Refuse(const std::string& what) {
  std::fprintf(stderr, "hush: registration error: %s\n", what.c_str());
  // Flushed by hand because abort need not write out buffered streams.
  std::fflush(stderr);
  std::abort();
}

const TypeInfo* Registry::Find(const std::string& name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

bool Registry::IsA(const TypeInfo& type, const std::string& name) const {
  // The climb ends when the base is not in the table. A type that declared no base holds
  // typeid(void), which is not a component and so finds nothing.
  for (const TypeInfo* t = &type; t; t = BaseOf(*t))
    if (t->name == name) return true;
  return false;
}

bool Registry::IsA(const Component& component, const std::string& name) const {
  const TypeInfo* type = TypeOf(component);
  return type && IsA(*type, name);
}

const FieldInfo* Registry::FindField(const TypeInfo& type, const std::string& name) const {
  // The most derived type is searched first, so its field hides one of the same name in a base.
  for (const TypeInfo* t = &type; t; t = BaseOf(*t))
    for (const FieldInfo& f : t->fields)
      if (f.name == name) return &f;
  return nullptr;
}

const OpInfo* Registry::FindOp(const TypeInfo& type, const std::string& name) const {
  for (const TypeInfo* t = &type; t; t = BaseOf(*t))
    for (const OpInfo& op : t->ops)
      if (op.name == name) return &op;
  return nullptr;
}

bool Registry::Call(Component& component, const std::string& opName, const json& arg, bool quiet, json* result) const {
  const TypeInfo* type = TypeOf(component);
  const OpInfo* op = type ? FindOp(*type, opName) : nullptr;
  if (!op) {
    if (!quiet) Log::Warning(component.name() + ": no operation '" + opName + "'");
    return false;
  }
  ImmediateFieldReader reader;
  json value = op->call(component, arg, reader);
  // A one-argument operation whose argument cannot be read returns before its method runs, leaving
  // the reason in the reader. A null argument is not read at all: the method gets a default value,
  // such as 0 for an int.
  if (!reader.error.empty()) {
    Log::Error(component.name() + ": " + opName + ": " + reader.error);
    return false;
  }
  if (result) *result = std::move(value);
  return true;
}

std::vector<const TypeInfo*> Registry::AllTypes() const {
  std::vector<const TypeInfo*> all;
  // The map is unordered, so callers must sort the list if they need a stable order.
  for (const auto& [name, info] : _byName) all.push_back(info.get());
  return all;
}

StructRegistry& StructRegistry::Get() {
  static StructRegistry registry;
  return registry;
}

std::vector<StructField>& StructRegistry::Add(std::type_index type, const std::string& name) {
  // try_emplace leaves an existing entry untouched, and its flag reveals the duplicate.
  auto [it, added] = _structs.try_emplace(type);
  if (!added) {
    std::fprintf(stderr, "hush: registration error: the struct '%s' is registered twice\n", name.c_str());
    std::abort();
  }
  return it->second;
}

std::vector<StructField>* StructRegistry::Find(std::type_index type) {
  auto it = _structs.find(type);
  return it == _structs.end() ? nullptr : &it->second;
}

// --- references ------------------------------------------------------------

bool ParseRef(const std::string& ref, std::string& path, std::string& typeName) {
  if (ref.size() < 2 || ref[0] != '@' || ref[1] != '/') return false;
  const std::string body = ref.substr(2);
  // Splits at the last colon: "@/Flat3/Dog1:Door" gives the path "Flat3/Dog1" and the type "Door".
  // Without a colon the type is empty, which RefTarget::As takes as no filter by type name.
  const size_t colon = body.rfind(':');
  path = colon == std::string::npos ? body : body.substr(0, colon);
  typeName = colon == std::string::npos ? "" : body.substr(colon + 1);
  return !path.empty();
}

void ImmediateFieldReader::Resolve(const std::string& ref, Assign assign) {
  std::string path, typeName;
  if (!ParseRef(ref, path, typeName)) {
    Fail("'" + ref + "' is not a reference (\"@/path\" or \"@/path:Type\")");
    return;
  }
  // The lookup happens now, so the target must already exist when the reference is read.
  GameObject* object = Engine::Current().FindPath(path);
  if (!object) {
    Fail("dangling reference '" + ref + "'");
    return;
  }
  std::string err;
  if (!assign(RefTarget{object, typeName}, err)) Fail("'" + ref + "': " + err);
}

// Writes the form ParseRef reads. A null target fails both casts and gives an empty string.
std::string RefString(const Object* target) {
  if (auto* object = dynamic_cast<const GameObject*>(target)) return "@/" + object->Path();
  if (auto* c = dynamic_cast<const Component*>(target)) return "@/" + c->gameObject().Path() + ":" + c->TypeName();
  return "";
}

// --- math codecs -------------------------------------------------------------

bool ReadFloats(const json& j, float* out, size_t minCount, size_t maxCount, FieldReader& r) {
  // The caller's buffer must hold maxCount floats. A shorter array leaves the remaining ones as
  // they were, and a bad element stops the loop after earlier ones have been written.
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    return r.Fail("expected an array of " + std::to_string(minCount) +
                  (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return r.Fail("expected numbers in the array");
    if (!RealFits<float>(j[i])) return r.Fail("number out of range in the array");
    out[i] = j[i].get<float>();
  }
  return true;
}

// Rotations are written as Euler degrees, as a designer types them.
bool FieldCodec<Quaternion>::Read(const json& j, Quaternion& q, FieldReader& r) {
  Vector3 e;
  // Fills x, y and z through a pointer to x, so the three must lie next to each other in Vector3.
  // The local copy keeps q unchanged on failure.
  if (!ReadFloats(j, &e.x, 3, 3, r)) return false;
  q = Quaternion::Euler(e);
  return true;
}

json FieldCodec<Quaternion>::Write(const Quaternion& q) {
  Vector3 e = q.EulerAngles();
  return {e.x, e.y, e.z};
}

bool FieldCodec<AnimationCurve>::Read(const json& j, AnimationCurve& c, FieldReader& r) {
  if (!j.is_array()) return r.Fail("expected a curve: [[time, value], ...]");
  // Keys are gathered here first, so a bad key leaves the old curve whole.
  std::vector<std::pair<float, float>> points;
  for (const json& key : j) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
      return r.Fail("expected curve keys as [time, value]");
    if (!RealFits<float>(key[0]) || !RealFits<float>(key[1])) return r.Fail("number out of range in a curve key");
    points.emplace_back(key[0].get<float>(), key[1].get<float>());
  }
  c = AnimationCurve(points);
  return true;
}

json FieldCodec<AnimationCurve>::Write(const AnimationCurve& c) {
  json j = json::array();
  for (const Keyframe& k : c.keys) j.push_back({k.time, k.value});
  return j;
}

// --- the engine's own types ------------------------------------------------------

HUSH_REGISTER(SceneScript) {}

}  // namespace hush
