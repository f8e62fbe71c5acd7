#pragma once
// AnimatorController: an animation state machine from content
// (assets/animators/<name>.json): typed parameters, and layers of states with
// transitions guarded by conditions on those parameters.
//
//   {"parameters": [{"name": "Walk", "type": "bool", "default": false}],
//    "layers": [{"name": "Base", "default": "Idle", "ikPass": true,
//      "states": [{"name": "Idle", "length": 2, "loop": true},
//                 {"name": "Walk", "clip": "walk", "length": 1, "speed": 1, "loop": true,
//                  "velocity": [0, 0, 1.4], "angularVelocity": [0, 0, 0]}],
//      "transitions": [{"from": "Idle", "to": "Walk", "duration": 0.25,
//                       "conditions": [{"param": "Walk", "mode": "if"}]},
//                      {"from": "Any", "to": "Idle", "hasExitTime": true, "exitTime": 0.9}]}]}
//
// A state's length is in seconds at speed 1; "velocity" (metres per second in
// the body's own axes) and "angularVelocity" (degrees per second) are its root
// motion. A transition's duration is in seconds. States loop only when told to.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Vector3.h"

namespace hush {

class FieldReader;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorState {
  std::string name;
  std::string clip;
  int nameHash = 0;
  int fullPathHash = 0;  // of "Layer.State"
  float length = 1;
  float speed = 1;
  bool loop = false;
  Vector3 velocity;
  Vector3 angularVelocity;
};

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  static constexpr int ANY_STATE = -1;
  int from = ANY_STATE;  // state index, or any state
  int to = 0;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source state
  float duration = 0;  // seconds of cross-fade
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<AnimatorTransition> transitions;
  bool ikPass = false;

  int FindState(std::string_view stateName) const;
  int FindStateByHash(int hash) const;
};

class AnimatorController {
 public:
  // Null, with `error` naming what is wrong, when the content is not a controller.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, std::string name, std::string& error);
  static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& file, std::string& error);

  // Shared controllers by content path: "animators/dog.json", or just "dog".
  // A missing or broken one is reported once and reads as null.
  static std::shared_ptr<AnimatorController> Get(const std::string& path);
  static void ClearCache();

  const std::string& name() const { return _name; }
  const std::string& path() const { return _path; }
  const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
  const std::vector<AnimatorLayer>& layers() const { return _layers; }
  int FindParameter(std::string_view name) const;
  int FindParameterByHash(int hash) const;

 private:
  bool ReadParameters(const nlohmann::json& j, std::string& error);
  bool ReadLayer(const nlohmann::json& j, std::string& error);
  bool ReadTransition(const nlohmann::json& j, AnimatorLayer& layer, AnimatorTransition& out, std::string& error) const;

  std::string _name;
  std::string _path;
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorLayer> _layers;
};

// A controller field is a content path ("animators/dog.json" or "dog") or null.
template <> struct FieldCodec<std::shared_ptr<AnimatorController>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<AnimatorController>& out, FieldReader& r);
  static nlohmann::json Write(const std::shared_ptr<AnimatorController>& controller);
};

}  // namespace hush
