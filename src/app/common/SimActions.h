#pragma once
// SimActions: carries out scenario steps and dumps on the running scene. A
// step whose target is missing right now is reported as an error line and
// skipped; the run goes on, as the game would.
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/SimScenario.h"
#include "app/common/SimTrace.h"

namespace hush {

class Component;
class GameObject;

class SimActions {
 public:
  explicit SimActions(SimTrace& trace) : _trace(trace) {}

  // False when the step could not be carried out (already reported).
  bool Execute(const SimStep& step);
  // Prints {"kind":"dump","ref":...,"value":...} for the reference now.
  bool Dump(const SimRef& ref);
  // Every frame, before the due steps: a walk in progress turns the player
  // towards its goal and holds "moveForward", as a player on the stick would.
  void Steer();

 private:
  bool Set(const SimStep& step);
  bool Call(const SimStep& step);
  bool Move(GameObject& object, Vector3 to);
  bool Enter(const SimStep& step, GameObject& zone);
  bool Use(const SimStep& step, GameObject& target);
  bool Press(const SimStep& step, GameObject& target);
  bool Look(const SimStep& step, GameObject& target);
  void StartWalk(Vector3 to);
  void EndWalk(bool reached);
  // The value a reference names, or false (reported) when it names nothing now.
  bool Read(const SimRef& ref, nlohmann::json& value, const std::string& context);
  GameObject* ObjectOf(const SimRef& ref, const std::string& context);
  Component* ComponentOf(const SimRef& ref, const std::string& context);
  bool Fail(const std::string& context, const std::string& message);

  SimTrace& _trace;
  // The walk in progress: its goal, where and when it set off.
  bool _walking = false;
  Vector3 _walkTo{};
  Vector3 _walkFrom{};
  double _walkDeadline = 0;
};

}  // namespace hush
