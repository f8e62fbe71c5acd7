/*
 * Reads animator controllers from JSON and shares one loaded object per path. A scene field hands
 * its path to Get, which answers from the cache or runs Load, FromJson and the readers below it.
 * Names are resolved to indices on the way, so parameters must be read before layers, and a
 * layer's states before its transitions. The readers report failure by returning false with the
 * reason in a shared error string, and the first failure discards the whole controller. Get then
 * logs the reason and caches a null.
 */
#include "platform/anim/AnimatorController.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/anim/Animator.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/StaticState.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

using json = nlohmann::json;

// Matching is exact and in lower case. An unknown word gives nullopt, so the caller can refuse the
// file instead of falling back to some type.
std::optional<AnimatorParameterType> ParseType(const std::string& s) {
  if (s == "float") return AnimatorParameterType::Float;
  if (s == "int") return AnimatorParameterType::Int;
  if (s == "bool") return AnimatorParameterType::Bool;
  if (s == "trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(const std::string& s) {
  if (s == "if") return AnimatorConditionMode::If;
  if (s == "ifnot") return AnimatorConditionMode::IfNot;
  if (s == "greater") return AnimatorConditionMode::Greater;
  if (s == "less") return AnimatorConditionMode::Less;
  if (s == "equals") return AnimatorConditionMode::Equals;
  if (s == "notequal") return AnimatorConditionMode::NotEqual;
  return std::nullopt;
}

// An absent key counts as success and leaves `out` at its default; only a present but malformed
// value fails.
bool ReadVector(const json& j, const char* key, Vector3& out, std::string& error) {
  if (!j.contains(key)) return true;
  const json& v = j[key];
  // The comma expression stores the message and then returns false; the readers below use the same
  // form.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    return error = std::string("'") + key + "' must be [x, y, z]", false;
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

// The value at `key` if it has the right JSON type, `fallback` when absent.
template <class T> bool ReadOptional(const json& j, const char* key, T& out, std::string& error) {
  // Has to come first, since operator[] on a const json requires the key to exist.
  if (!j.contains(key)) return true;
  const json& v = j[key];
  // There is no conversion between kinds: "loop": 1 is refused, while a whole number is fine for a
  // float.
  const bool fits = std::is_same_v<T, bool>          ? v.is_boolean()
                    : std::is_same_v<T, std::string> ? v.is_string()
                                                     : v.is_number();
  if (!fits) return error = std::string("'") + key + "' has the wrong type", false;
  out = v.get<T>();
  return true;
}

std::filesystem::path ContentFile(const std::string& path) {
  const std::filesystem::path p(path);
  // A bare name is looked up among the animators: "hero" becomes animators/hero.json. A folder or
  // a dot suffix makes it a path used as written, so a name like "hero.v2" is not expanded.
  if (p.has_extension() || p.has_parent_path()) return Assets::Resolve(path);
  return Assets::Resolve("animators/" + path + ".json");
}

struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<AnimatorController>> byPath;  // null: reported missing
};

// A function-local static is built on first use, so callers running during static initialization
// find it ready.
Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

// With duplicate names the first state wins; the later one cannot be reached by name.
int AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return int(i);
  return -1;
}

int AnimatorLayer::FindStateByHash(int hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == hash || states[i].fullPathHash == hash) return int(i);
  return -1;
}

// The index doubles as the animator's slot for the value, and conditions store it, so the
// parameter order must not change after loading.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].name == name) return int(i);
  return -1;
}

int AnimatorController::FindParameterByHash(int hash) const {
  for (size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].hash == hash) return int(i);
  return -1;
}

// --- reading -------------------------------------------------------------------

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& j, std::string name, std::string& error) {
  auto controller = std::make_shared<AnimatorController>();
  controller->_name = std::move(name);
  // Checked before any j.value call, which throws on a value that is not an object.
  if (!j.is_object()) {
    error = "a controller is a JSON object";
    return nullptr;
  }
  // Parameters come first because transition conditions look them up by name. A missing list is
  // allowed and means no parameters.
  if (!controller->ReadParameters(j.value("parameters", json::array()), error)) return nullptr;
  const json layers = j.value("layers", json::array());
  // Animator reads layer 0 for root motion without a check, so a controller without layers must
  // not get through.
  if (!layers.is_array() || layers.empty()) {
    error = "'layers' must be a non-empty list";
    return nullptr;
  }
  for (const json& layer : layers)
    if (!controller->ReadLayer(layer, error)) return nullptr;
  return controller;
}

bool AnimatorController::ReadParameters(const json& j, std::string& error) {
  if (!j.is_array()) return error = "'parameters' must be a list", false;
  for (const json& p : j) {
    AnimatorParameter param;
    // A parameter without a type is a float.
    std::string type = "float";
    // The error is still empty when the entry is not an object, because no reader ran; that picks
    // the fallback message.
    if (!p.is_object() || !ReadOptional(p, "name", param.name, error) || !ReadOptional(p, "type", type, error))
      return error = "parameter: " + (error.empty() ? std::string("expected an object") : error), false;
    const auto parsed = ParseType(type);
    if (param.name.empty() || !parsed) return error = "parameter '" + param.name + "': needs a name and a type", false;
    param.type = *parsed;
    param.hash = Animator::StringToHash(param.name);
    if (p.contains("default")) {
      // A number fills all three defaults, and the animator later picks by type: 2.7 gives 2.7, 2
      // and true. A boolean fills only the bool, so `true` on a float parameter leaves its float
      // default untouched.
      const json& d = p["default"];
      if (d.is_boolean())
        param.defaultBool = d.get<bool>();
      else if (d.is_number())
        param.defaultFloat = d.get<float>(), param.defaultInt = d.get<int>(), param.defaultBool = d.get<float>() != 0;
      else
        return error = "parameter '" + param.name + "': 'default' must be a number or true/false", false;
    }
    _parameters.push_back(std::move(param));
  }
  return true;
}

bool AnimatorController::ReadLayer(const json& j, std::string& error) {
  AnimatorLayer layer;
  // The name given to an unnamed layer; it also goes into the full path hashes of its states.
  layer.name = "Base Layer";
  if (!j.is_object() || !ReadOptional(j, "name", layer.name, error) || !ReadOptional(j, "ikPass", layer.ikPass, error))
    return error = "layer: " + (error.empty() ? std::string("expected an object") : error), false;
  const std::string where = "layer '" + layer.name + "': ";
  const json states = j.value("states", json::array());
  if (!states.is_array() || states.empty()) return error = where + "'states' must be a non-empty list", false;
  for (const json& s : states) {
    AnimatorState state;
    if (!s.is_object() || !ReadOptional(s, "name", state.name, error) || !ReadOptional(s, "clip", state.clip, error) ||
        !ReadOptional(s, "length", state.length, error) || !ReadOptional(s, "speed", state.speed, error) ||
        !ReadOptional(s, "loop", state.loop, error) || !ReadVector(s, "velocity", state.velocity, error) ||
        !ReadVector(s, "angularVelocity", state.angularVelocity, error))
      return error = where + "state '" + state.name + "': " + (error.empty() ? "expected an object" : error), false;
    if (state.name.empty()) return error = where + "a state needs a name", false;
    // Advancing a state divides by its length, so zero must be refused here.
    if (!(state.length > 0)) return error = where + "state '" + state.name + "': 'length' must be above 0", false;
    state.nameHash = Animator::StringToHash(state.name);
    // Hashes text such as "Base Layer.Walk", so renaming a layer changes the full path hash of
    // each of its states.
    state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
    layer.states.push_back(std::move(state));
  }
  // Without a "default" entry the first state listed is the starting one.
  std::string defaultName = layer.states.front().name;
  if (!ReadOptional(j, "default", defaultName, error)) return error = where + error, false;
  layer.defaultState = layer.FindState(defaultName);
  if (layer.defaultState < 0) return error = where + "default state '" + defaultName + "' does not exist", false;
  // Read after all states, so a transition may lead to a state listed later.
  for (const json& t : j.value("transitions", json::array())) {
    AnimatorTransition transition;
    if (!ReadTransition(t, layer, transition, error)) return error = where + error, false;
    layer.transitions.push_back(std::move(transition));
  }
  // Added only once everything in it has been read, so a failure leaves no partial layer behind.
  _layers.push_back(std::move(layer));
  return true;
}

bool AnimatorController::ReadTransition(const json& j, AnimatorLayer& layer, AnimatorTransition& out,
                                        std::string& error) const {
  // A transition without "from" applies from any state.
  std::string from = "Any", to;
  if (!j.is_object() || !ReadOptional(j, "from", from, error) || !ReadOptional(j, "to", to, error) ||
      !ReadOptional(j, "hasExitTime", out.hasExitTime, error) || !ReadOptional(j, "exitTime", out.exitTime, error) ||
      !ReadOptional(j, "duration", out.duration, error))
    return error = "transition: " + (error.empty() ? std::string("expected an object") : error), false;
  const std::string label = "transition " + from + " -> " + to + ": ";
  // "Any" is reserved here: a state with that name cannot be given as a source.
  out.from = from == "Any" ? AnimatorTransition::ANY_STATE : layer.FindState(from);
  out.to = layer.FindState(to);
  if (out.from == -1 && from != "Any") return error = label + "no state '" + from + "'", false;
  if (out.to < 0) return error = label + "no state '" + to + "'", false;
  for (const json& c : j.value("conditions", json::array())) {
    AnimatorCondition condition;
    // A condition that names only its parameter tests for a value other than 0, which suits bools
    // and triggers.
    std::string param, mode = "if";
    if (!c.is_object() || !ReadOptional(c, "param", param, error) || !ReadOptional(c, "mode", mode, error) ||
        !ReadOptional(c, "threshold", condition.threshold, error))
      return error = label + "condition: " + (error.empty() ? std::string("expected an object") : error), false;
    condition.parameter = FindParameter(param);
    // Refusing unknown parameters here lets Animator index its values without a range check.
    if (condition.parameter < 0) return error = label + "no parameter '" + param + "'", false;
    const auto parsed = ParseMode(mode);
    if (!parsed) return error = label + "unknown condition mode '" + mode + "'", false;
    condition.mode = *parsed;
    out.conditions.push_back(condition);
  }
  return true;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot open file";
    return nullptr;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value instead of being
  // thrown.
  const json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    error = "not valid JSON";
    return nullptr;
  }
  // The controller is named after the file without its extension: "hero.json" gives "hero".
  return FromJson(j, file.stem().string(), error);
}

// --- the shared cache ---------------------------------------------------------------

std::shared_ptr<AnimatorController> AnimatorController::Get(const std::string& path) {
  Cache& cache = TheCache();
  // Held through the load, so two threads asking for the same path cannot both read it. The mutex
  // is not recursive, so nothing called during loading may come back to Get.
  std::lock_guard lock(cache.mutex);
  // A cached null is returned too: a failed path is neither retried nor warned about again until
  // ClearCache. The key is the text as given, so "hero" and "animators/hero.json" are separate
  // entries with separate objects.
  if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
  std::string error;
  const std::filesystem::path file = ContentFile(path);
  auto controller = Load(file, error);
  if (controller)
    controller->_path = path;
  else
    Log::Warning("animator: cannot load controller '" + path + "' (" + file.string() + ": " + error + ")");
  cache.byPath[path] = controller;
  return controller;
}

// Controllers still in use live on through their shared pointers. A later Get builds a new object,
// and an animator given that one restarts from its defaults.
void AnimatorController::ClearCache() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.byPath.clear();
}

// Null is a valid value and clears the field; only a value that is neither null nor a string fails
// the read.
bool FieldCodec<std::shared_ptr<AnimatorController>>::Read(const json& j, std::shared_ptr<AnimatorController>& out,
                                                           FieldReader& r) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return r.Fail("expected an animator controller path or null");
  // A missing controller is reported by Get and leaves the animator inert, not the scene broken.
  out = AnimatorController::Get(j.get<std::string>());
  return true;
}

json FieldCodec<std::shared_ptr<AnimatorController>>::Write(const std::shared_ptr<AnimatorController>& controller) {
  // A controller with no path, such as one built directly by FromJson, cannot be named in a scene
  // and is written as null.
  if (!controller || controller->path().empty()) return nullptr;
  return controller->path();
}

// Resetting static state also forgets failed paths, so files are read afresh afterwards.
HUSH_STATIC_RESET(AnimatorControllers) { AnimatorController::ClearCache(); }

}  // namespace hush
