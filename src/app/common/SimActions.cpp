/*
 * Turns each scenario step into calls on the live scene, finding its objects and components anew
 * through the step's reference. Most actions finish inside Execute; a walk is only started there,
 * and Steer carries it on frame by frame until EndWalk. Failures pass through Fail or a direct
 * error line and come back as false, which the player counts. Dumps and finished walks go to the
 * trace, a walk that stops short to the log.
 */
#include "app/common/SimActions.h"

#include "platform/ads/VantorSimulator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/PlayerUse.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Log.h"
#include "platform/ui/UISystem.h"

namespace hush {

using nlohmann::json;

bool SimActions::Execute(const SimStep& step) {
  const std::string& a = step.action;
  if (a == "timescale") {
    // A walk's deadline counts scaled time, so at scale 0 it does not run down.
    Time::SetTimeScale(step.value.get<float>());
    return true;
  }
  if (a == "ads-fault") {
    VantorFaults faults;
    std::string error;
    VantorFaults::Parse(step.value.get<std::string>(), faults, error);  // checked when the scenario loaded
    Engine::Current().System<VantorSimulator>().SetFaults(faults);
    return true;
  }
  if (a == "hold" || a == "release") {
    // Hold and release name the same source, SCRIPT, which Steer also uses: a release of
    // moveForward during a walk lasts until the next Steer.
    InputSystem::SetAction(step.input, a == "hold", InputSystem::SCRIPT);
    return true;
  }
  if (a == "dump") return Dump(step.ref);
  if (a == "walk") {
    StartWalk(step.to);
    return true;
  }
  if (a == "set") return Set(step);
  if (a == "call") return Call(step);
  // The actions above need no object or look theirs up themselves; those below all act on the one
  // found here.
  GameObject* object = ObjectOf(step.ref, step.Describe());
  if (!object) return false;
  if (a == "move") return Move(*object, step.to);
  if (a == "enter") return Enter(step, *object);
  if (a == "use") return Use(step, *object);
  if (a == "press") return Press(step, *object);
  if (a == "look") return Look(step, *object);
  return Fail(step.Describe(), "unknown action");
}

bool SimActions::Dump(const SimRef& ref) {
  json value;
  if (!Read(ref, value, "dump " + ref.text)) return false;
  _trace.Line("dump", {{"ref", ref.text}, {"value", SimTrace::Tidy(value)}});
  return true;
}

// --- steps ------------------------------------------------------------------------

bool SimActions::Set(const SimStep& step) {
  const std::string context = step.Describe();
  const SimRef& ref = step.ref;
  if (ref.typeName.empty()) {
    GameObject* object = ObjectOf(ref, context);
    if (!object) return false;
    if (ref.member == "active") {
      if (!step.value.is_boolean()) return Fail(context, "expected true or false");
      object->SetActive(step.value.get<bool>());
      return true;
    }
    ImmediateFieldReader reader;
    Vector3 position;
    if (!FieldCodec<Vector3>::Read(step.value, position, reader)) return Fail(context, reader.error);
    return Move(*object, position);
  }
  Component* component = ComponentOf(ref, context);
  if (!component) return false;
  // TypeOf gives the component's own type, so a reference by a base type still reaches the fields
  // of the derived one.
  const FieldInfo* field = Registry::Get().FindField(*Registry::Get().TypeOf(*component), ref.member);
  if (!field) return Fail(context, ref.typeName + " has no field '" + ref.member + "'");
  if (field->readOnly || !field->read) return Fail(context, ref.typeName + "." + ref.member + " is read-only");
  ImmediateFieldReader reader;
  // A field's read takes JSON into the component and its write gives JSON out. The reader may hold
  // an error even when read returns true, so both are checked.
  if (!field->read(*component, step.value, reader) || !reader.error.empty()) return Fail(context, reader.error);
  return true;
}

// A typed reference calls that component; a bare object calls every component
// of it that has the operation, like SendMessage, but at least one must.
bool SimActions::Call(const SimStep& step) {
  const std::string context = step.Describe();
  const Registry& registry = Registry::Get();
  std::vector<Component*> targets;
  if (!step.ref.typeName.empty()) {
    Component* component = ComponentOf(step.ref, context);
    if (!component) return false;
    targets.push_back(component);
  } else {
    GameObject* object = ObjectOf(step.ref, context);
    if (!object) return false;
    for (const auto& c : object->components())
      if (const TypeInfo* type = registry.TypeOf(*c); type && registry.FindOp(*type, step.op))
        targets.push_back(c.get());
  }
  // A typed target was added without a look at its operations, so the check is made here. For a
  // bare object the list holds only components that have the operation, and the first can speak
  // for all.
  const bool found = !targets.empty() && registry.FindOp(*registry.TypeOf(*targets.front()), step.op);
  if (!found) return Fail(context, "no operation '" + step.op + "' there");
  bool ok = true;
  // The call stands before "&& ok" so that one failure does not keep the remaining components from
  // being called.
  for (Component* c : targets) ok = registry.Call(*c, step.op, step.arg) && ok;
  return ok;
}

bool SimActions::Move(GameObject& object, Vector3 to) {
  object.transform().SetPosition(to);
  return true;
}

// The player stands at the middle of the zone's trigger volume; the next
// physics step reports the overlap.
bool SimActions::Enter(const SimStep& step, GameObject& zone) {
  const Collider* volume = nullptr;
  // The first trigger wins, and failing that the first collider: of a solid box followed by two
  // triggers, the first trigger is taken.
  for (const Collider* c : zone.GetComponents<Collider>())
    if (!volume || (c->isTrigger && !volume->isTrigger)) volume = c;
  if (!volume) return Fail(step.Describe(), zone.Path() + " has no collider");
  GameObject* player = FindWithTag("Player");
  if (!player) return Fail(step.Describe(), "no active object is tagged Player");
  return Move(*player, volume->bounds().center);
}

// The first-person kit's use action, aimed at the object wherever it is.
bool SimActions::Use(const SimStep& step, GameObject& target) {
  PlayerUse* kit = FindObjectOfType<PlayerUse>();
  if (!kit) {
    Log::Error("use: no player kit in this scene");
    return false;
  }
  if (!kit->UseObject(target)) return Fail(step.Describe(), "nothing usable on " + target.Path());
  return true;
}

// A click as a player's finger would give it: on the object's button (or
// toggle, slider), and only while it can be used.
bool SimActions::Press(const SimStep& step, GameObject& target) {
  if (!UISystem::Press(target))
    return Fail(step.Describe(), target.Path() + " cannot be pressed now: no usable button or toggle on it");
  return true;
}

// --- walking and looking ----------------------------------------------------------------

namespace {

// Wide enough that a frame's stride does not carry the player past the goal: at 1.5 m/s and 60
// frames a second a stride is 0.025 m.
constexpr float ARRIVED = 0.3f;       // metres, across the floor
constexpr float SLOWEST_WALK = 1.5f;  // m/s; slower than this the way is blocked
constexpr double WALK_SLACK = 3;      // seconds for doors, turns and stairs

// The yaw and pitch (degrees) that look along `direction`.
Vector2 ViewAlong(Vector3 direction) {
  const Vector3 euler = Quaternion::LookRotation(direction.Normalized()).EulerAngles();
  // Pitch is brought into the range around zero, so an x of 350 degrees becomes -10, a look
  // slightly upwards, and not nearly a full turn down.
  return {euler.y, Mathf::DeltaAngle(0, euler.x)};
}

// Drops the height, so a walk's distance and arrival are judged across the floor and a goal at
// another height can still be reached.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

// The player walks with the kit's own controller, so walls, shut doors and
// stairs stop or carry them as they would a player; a goal not reached in
// time is reported where the walk ended.
void SimActions::StartWalk(Vector3 to) {
  GameObject* player = FindWithTag("Player");
  if (!player) {
    Fail("walk", "no active object is tagged Player");
    return;
  }
  // Must come before the fields below are overwritten, because EndWalk reports the old walk from
  // them. The player was checked first, so a step that finds none leaves the old walk running.
  if (_walking) EndWalk(false);  // the next walk came before this one arrived
  _walking = true;
  _walkTo = to;
  _walkFrom = player->transform().position();
  // A goal 12 m away gets 12 / 1.5 + 3 = 11 seconds of game time.
  _walkDeadline = Time::timeAsDouble() + Flat(to - _walkFrom).Magnitude() / SLOWEST_WALK + WALK_SLACK;
}

void SimActions::Steer() {
  if (!_walking) return;
  // Looked up again on each call, since a scene change may have removed them; no pointer is kept
  // between frames.
  GameObject* player = FindWithTag("Player");
  PlayerCamera* view = FindObjectOfType<PlayerCamera>();
  if (!player || !view) return EndWalk(false);
  const Vector3 way = Flat(_walkTo - player->transform().position());
  // Arrival is tested before the deadline, so a player who gets there on the last frame has still
  // arrived.
  if (way.Magnitude() < ARRIVED) return EndWalk(true);
  if (Time::timeAsDouble() > _walkDeadline) return EndWalk(false);
  // The heading is worked out afresh each time, which corrects for sliding along walls; the pitch
  // stays as the player or a look step left it.
  view->SetView(ViewAlong(way).x, view->pitch());
  InputSystem::SetAction(Input::MOVE_FORWARD, true, InputSystem::SCRIPT);
}

void SimActions::EndWalk(bool reached) {
  _walking = false;
  // Released on every way out, or the player would go on walking after the walk has ended.
  InputSystem::SetAction(Input::MOVE_FORWARD, false, InputSystem::SCRIPT);
  GameObject* player = FindWithTag("Player");
  // Without a player the stopping place is given as the origin.
  const Vector3 at = player ? player->transform().position() : Vector3{};
  const auto where = [](Vector3 v) { return SimTrace::Tidy(FieldCodec<Vector3>::Write(v)); };
  if (reached)
    _trace.Line("walk", {{"from", where(_walkFrom)}, {"to", where(_walkTo)}});
  else
    Log::Warning("walk to " + where(_walkTo).dump() + ": stopped at " + where(at).dump() + ", the way is blocked");
}

// The view turns to the middle of what the object shows (or its collider).
bool SimActions::Look(const SimStep& step, GameObject& target) {
  PlayerCamera* view = FindObjectOfType<PlayerCamera>();
  if (!view) return Fail(step.Describe(), "no player camera in this scene");
  // The object's own position serves when it has neither mesh nor collider; a mesh is preferred to
  // a collider.
  Vector3 centre = target.transform().position();
  if (const MeshRenderer* shown = target.GetComponent<MeshRenderer>())
    centre = shown->bounds().center;
  else if (const Collider* solid = target.GetComponent<Collider>())
    centre = solid->bounds().center;
  // Measured from the camera and not from the player's feet, so the pitch is right for the eye's
  // height.
  const Vector2 angles = ViewAlong(centre - view->transform().position());
  view->SetView(angles.x, angles.y);
  return true;
}

// --- references -----------------------------------------------------------------------

bool SimActions::Read(const SimRef& ref, json& value, const std::string& context) {
  if (ref.typeName.empty()) {
    GameObject* object = ObjectOf(ref, context);
    if (!object) return false;
    if (ref.member == "active")
      value = object->activeSelf();
    else if (ref.member == "position")
      value = FieldCodec<Vector3>::Write(object->transform().position());
    else
      return Fail(context, "an object offers only .active and .position");
    return true;
  }
  Component* component = ComponentOf(ref, context);
  if (!component) return false;
  const Registry& registry = Registry::Get();
  const TypeInfo& type = *registry.TypeOf(*component);
  if (ref.member.empty()) {
    // The whole component: every field and property by name.
    value = json::object();
    // Goes from the component's own type up through its bases, and the first field of a name is
    // kept, so a derived type's field hides a base's field of the same name.
    for (const TypeInfo* t = &type; t; t = registry.BaseOf(*t))
      for (const FieldInfo& f : t->fields)
        if (!value.contains(f.name)) value[f.name] = f.write(*component);
    return true;
  }
  const FieldInfo* field = registry.FindField(type, ref.member);
  if (!field) return Fail(context, ref.typeName + " has no field '" + ref.member + "'");
  value = field->write(*component);
  return true;
}

GameObject* SimActions::ObjectOf(const SimRef& ref, const std::string& context) {
  GameObject* object = ref.Object();
  // Reported here, so callers just return on null and the log gets one line per failure.
  // ComponentOf follows the same rule.
  if (!object) Fail(context, "no object at @/" + ref.path);
  return object;
}

Component* SimActions::ComponentOf(const SimRef& ref, const std::string& context) {
  GameObject* object = ObjectOf(ref, context);
  if (!object) return nullptr;
  Component* component = ref.FindComponent();
  if (!component) Fail(context, "@/" + ref.path + " has no " + ref.typeName);
  return component;
}

bool SimActions::Fail(const std::string& context, const std::string& message) {
  Log::Error(context + ": " + message);
  // Returns false so that callers can report and leave in one statement.
  return false;
}

}  // namespace hush
