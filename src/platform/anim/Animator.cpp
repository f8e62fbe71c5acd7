// Animator: sections — lifecycle · parameters · states · stepping · IK.
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

// Entry i is the byte i pushed through eight shift steps of the reflected CRC-32 polynomial, so
// hashing needs one lookup per byte. Byte 0x80 shifts down to 1 in seven steps, and the eighth
// gives 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> CRC_TABLE = MakeCrcTable();

// The finite check is needed because NaN would pass through std::clamp. Infinity also becomes 0,
// not 1.
float Clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }

}  // namespace

// Accepts both the bare name ("Walk") and the name with its layer ("Base Layer.Walk").
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

// The controller hashes names with this same function while loading, so the two sides always
// agree. The result may be negative, so a sign says nothing about whether a hash is valid.
int Animator::StringToHash(std::string_view name) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : name) crc = CRC_TABLE[(crc ^ c) & 0xFF] ^ (crc >> 8);
  return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// --- lifecycle -------------------------------------------------------------------

void Animator::Awake() { BindIfChanged(); }

void Animator::OnEnable() { Engine::Current().System<AnimationSystem>().Add(*this); }

// The lookup may yield null, and then there is no list to leave.
void Animator::OnDisable() {
  if (auto* system = Engine::Current().FindSystem<AnimationSystem>()) system->Remove(*this);
}

// A new controller (set by a scene write or by code) starts from its defaults.
void Animator::BindIfChanged() const {
  // Compares identity, not content: setting the same controller again keeps the running states,
  // while another object resets everything. As _bound shares ownership, the old controller stays
  // alive until the switch happens here.
  if (_bound == controller) return;
  _bound = controller;
  _values.clear();
  _layers.clear();
  _warnedParameters.clear();
  if (!_bound) return;
  // Values are pushed in parameter order, so an index from FindParameter is also the index into
  // _values. Bools and triggers share the default branch.
  for (const AnimatorParameter& p : _bound->parameters()) {
    switch (p.type) {
      case AnimatorParameterType::Float:
        _values.push_back(p.defaultFloat);
        break;
      case AnimatorParameterType::Int:
        // Ints are stored as floats and are exact only up to 16777216; 16777217 would read back as
        // 16777216.
        _values.push_back(float(p.defaultInt));
        break;
      default:
        _values.push_back(p.defaultBool ? 1.0f : 0.0f);
        break;
    }
  }
  // Only the state is given; the other members keep their initial values, so each layer starts at
  // time 0 with no transition.
  for (const AnimatorLayer& layer : _bound->layers()) _layers.push_back({layer.defaultState});
}

// --- parameters ----------------------------------------------------------------------

int Animator::Parameter(std::string_view name) const {
  BindIfChanged();
  if (!_bound) return -1;
  const int index = _bound->FindParameter(name);
  // insert reports true only for a name not yet in the set, so a script that asks every frame logs
  // once per bound controller.
  if (index < 0 && _warnedParameters.insert(std::string(name)).second)
    Log::Warning(this->name() + ": animator has no parameter '" + std::string(name) + "'");
  return index;
}

int Animator::Parameter(int hash) const {
  BindIfChanged();
  if (!_bound) return -1;
  const int index = _bound->FindParameterByHash(hash);
  // The hash goes as decimal text into the same set that holds the warned names.
  if (index < 0 && _warnedParameters.insert(std::to_string(hash)).second)
    Log::Warning(name() + ": animator has no parameter with hash " + std::to_string(hash));
  return index;
}

// An index of -1 from Parameter ends here, so writes to unknown parameters or without a controller
// do nothing.
void Animator::Set(int index, float value) {
  if (index < 0 || size_t(index) >= _values.size()) return;
  // Rounding keeps int parameters whole even through SetFloat, so Equals conditions can compare
  // exactly: 2.5 is stored as 3.
  if (_bound->parameters()[size_t(index)].type == AnimatorParameterType::Int) value = std::round(value);
  _values[size_t(index)] = value;
}

// Unknown parameters read as 0, which the typed getters turn into false, 0 or 0.0.
float Animator::Get(int index) const {
  return index < 0 || size_t(index) >= _values.size() ? 0.0f : _values[size_t(index)];
}

// The typed setters and getters do not check the declared type. SetBool on a float parameter
// writes 1 or 0, and GetBool is true for any value but 0.
void Animator::SetBool(std::string_view n, bool v) { Set(Parameter(n), v ? 1.0f : 0.0f); }
void Animator::SetBool(int hash, bool v) { Set(Parameter(hash), v ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view n) const { return Get(Parameter(n)) != 0; }
bool Animator::GetBool(int hash) const { return Get(Parameter(hash)) != 0; }
// A trigger is a stored 1 that stays pending across frames until a transition testing it is taken
// or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view n) { Set(Parameter(n), 1); }
void Animator::SetTrigger(int hash) { Set(Parameter(hash), 1); }
void Animator::ResetTrigger(std::string_view n) { Set(Parameter(n), 0); }
void Animator::ResetTrigger(int hash) { Set(Parameter(hash), 0); }
void Animator::SetFloat(std::string_view n, float v) { Set(Parameter(n), v); }
void Animator::SetFloat(int hash, float v) { Set(Parameter(hash), v); }
float Animator::GetFloat(std::string_view n) const { return Get(Parameter(n)); }
float Animator::GetFloat(int hash) const { return Get(Parameter(hash)); }
void Animator::SetInteger(std::string_view n, int v) { Set(Parameter(n), float(v)); }
void Animator::SetInteger(int hash, int v) { Set(Parameter(hash), float(v)); }
int Animator::GetInteger(std::string_view n) const { return int(std::lround(Get(Parameter(n)))); }
int Animator::GetInteger(int hash) const { return int(std::lround(Get(Parameter(hash)))); }

// --- states ------------------------------------------------------------------------------

const AnimatorLayer* Animator::Layer(int index) const {
  // Binding comes first, so a non-null result also means that _layers matches the controller and
  // may be indexed with the same number. The pointer leads into the bound controller and must not
  // be kept across a controller change.
  BindIfChanged();
  if (!_bound || index < 0 || size_t(index) >= _bound->layers().size()) return nullptr;
  return &_bound->layers()[size_t(index)];
}

int Animator::layerCount() const { return _bound ? int(_bound->layers().size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (Layer(i)->name == layerName) return i;
  return -1;
}

// A negative state yields empty info; that is how GetNextAnimatorStateInfo answers when no
// transition is running.
AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  const AnimatorLayer* l = Layer(layer);
  if (!l || state < 0) return {};
  const AnimatorState& s = l->states[size_t(state)];
  return {s.nameHash, s.fullPathHash, time, s.length, s.speed, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Must come before _layers is read: the call binds a changed controller and checks the range.
  if (!Layer(layer)) return {};
  const LayerState& s = _layers[size_t(layer)];
  return Info(layer, s.state, s.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!Layer(layer)) return {};
  const LayerState& s = _layers[size_t(layer)];
  return Info(layer, s.next, s.nextTime);
}

bool Animator::IsInTransition(int layer) const { return Layer(layer) && _layers[size_t(layer)].next >= 0; }

// During a transition this is still the state being left; the new name appears once the fade has
// ended.
std::string Animator::currentStateName() const {
  const AnimatorLayer* l = Layer(0);
  return l ? l->states[size_t(_layers[0].state)].name : std::string();
}

bool Animator::HasIKPass(int layer) const {
  const AnimatorLayer* l = Layer(layer);
  return l && l->ikPass;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  // layerCount does not bind by itself, so a changed controller has to be bound before the loop
  // reads its bounds.
  BindIfChanged();
  for (int i = 0; i < layerCount(); ++i) {
    // A negative layer searches all layers in order and the first with the state wins; otherwise
    // only the given one is tried.
    if (layer >= 0 && i != layer) continue;
    const int state = Layer(i)->FindState(stateName);
    if (state < 0) continue;
    Begin(i, state, 0, normalizedTime);
    return;
  }
  if (_bound) Log::Warning(name() + ": animator has no state '" + std::string(stateName) + "'");
}

// The duration is in seconds, not in normalized time. At 0 or below, the state is entered at once,
// as with Play from 0.
void Animator::CrossFade(std::string_view stateName, float durationSeconds, int layer) {
  BindIfChanged();
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const int state = Layer(i)->FindState(stateName);
    if (state < 0) continue;
    Begin(i, state, durationSeconds, 0);
    return;
  }
  if (_bound) Log::Warning(name() + ": animator has no state '" + std::string(stateName) + "'");
}

// Enters `state` at once (no duration) or fades into it over `duration` seconds.
void Animator::Begin(int layerIndex, int state, float duration, float normalizedTime) {
  LayerState& s = _layers[size_t(layerIndex)];
  if (duration > 0) {
    // The current state stays in place and keeps playing under the fade. If a fade was already
    // running, its target is replaced and the elapsed time starts again from 0.
    s.next = state;
    s.nextTime = normalizedTime;
    s.elapsed = 0;
    s.duration = duration;
    return;
  }
  // Replacing the whole struct also drops a fade in progress, since next returns to -1.
  s = LayerState{state, normalizedTime};
}

// --- stepping ----------------------------------------------------------------------------

void Animator::Advance(float dt) {
  BindIfChanged();
  // Cleared before the early return, so an animator that loses its controller does not keep
  // reporting the last frame's motion.
  _deltaPosition = {};
  _deltaRotation = Quaternion::Identity();
  if (!_bound) return;
  // Runs before the layers advance, so this step's motion comes from the state and fade weight the
  // step began with.
  ComputeRootMotion(dt);
  for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, dt);
}

// A state that does not loop holds its last pose at 1.
float Animator::Step(const AnimatorState& state, float time, float dt) const {
  // Time is counted in passes of the state: 0.5 s at animator speed 1, state speed 2 and length 4
  // adds 0.25. Looping time is not wrapped, so 2.3 means 30% into the third pass; ExitTimeReached
  // relies on that whole part.
  const float t = time + dt * speed * state.speed / state.length;
  return state.loop ? t : std::min(t, 1.0f);
}

void Animator::AdvanceLayer(int index, float dt) {
  const AnimatorLayer& layer = *Layer(index);
  LayerState& s = _layers[size_t(index)];
  // Kept for the exit time test, which has to know the interval this step covered.
  const float before = s.time;
  s.time = Step(layer.states[size_t(s.state)], s.time, dt);
  if (s.next >= 0) {
    s.nextTime = Step(layer.states[size_t(s.next)], s.nextTime, dt);
    // Scaled by the animator's speed but not by a state's, because the duration belongs to the
    // transition.
    s.elapsed += dt * speed;
    // The incoming state keeps the time it gained during the fade, so its motion does not jump.
    // With a duration of 0.25 and steps of 0.1, this happens on the third step.
    if (s.elapsed >= s.duration) s = LayerState{s.next, s.nextTime};
    return;  // a transition runs to its end before another is taken
  }
  TryTransitions(index, before);
}

// Transitions from any state are tried first, then the current state's own,
// each in content order; the first that holds is taken.
bool Animator::TryTransitions(int index, float before) {
  const AnimatorLayer& layer = *Layer(index);
  const LayerState& s = _layers[size_t(index)];
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : layer.transitions) {
      const bool fromAny = t.from == AnimatorTransition::ANY_STATE;
      // Pass 0 lets through only transitions from any state, pass 1 only those leaving the current
      // state.
      if ((pass == 0) != fromAny || (!fromAny && t.from != s.state)) continue;
      if (fromAny && t.to == s.state) continue;  // would restart itself every frame
      if (t.hasExitTime && !ExitTimeReached(layer, s, before, t)) continue;
      // An empty condition list holds, so a transition with neither conditions nor exit time is
      // taken at the first chance.
      if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); })) continue;
      // Triggers are consumed only once the whole transition holds; one whose other conditions
      // fail stays pending. Layers share these values and advance in index order, so a trigger
      // consumed by layer 0 is already 0 for layer 1 in the same step.
      for (const AnimatorCondition& c : t.conditions)
        if (_bound->parameters()[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
          _values[size_t(c.parameter)] = 0;
      Begin(index, t.to, t.duration, 0);
      return true;
    }
  }
  return false;
}

// A looping state reaches its exit time once per pass: when this step crossed
// exitTime, exitTime + 1, ...; a state that holds at its end stays past it.
bool Animator::ExitTimeReached(const AnimatorLayer& layer, const LayerState& s, float before,
                               const AnimatorTransition& t) const {
  const AnimatorState& state = layer.states[size_t(s.state)];
  const float exit = t.exitTime;
  // Time stops at 1 here, so an exit time of 1.5 is lowered to 1; otherwise it would never be
  // reached.
  if (!state.loop) return s.time >= std::min(exit, 1.0f);
  if (s.time < exit) return false;
  // Compares how many exit points lie behind each end of the step. With exit 0.8, going from 1.7
  // to 1.9 crosses 1.8 (floor 0 to 1) and counts; 1.9 to 2.1 stays at 1 and does not.
  return before < exit || std::floor(s.time - exit) > std::floor(before - exit);
}

bool Animator::Holds(const AnimatorCondition& c) const {
  // Unchecked, because ReadTransition refuses conditions whose parameter is not found.
  const float v = _values[size_t(c.parameter)];
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return v != 0;
    case AnimatorConditionMode::IfNot:
      return v == 0;
    case AnimatorConditionMode::Greater:
      return v > c.threshold;
    case AnimatorConditionMode::Less:
      return v < c.threshold;
    case AnimatorConditionMode::Equals:
      return v == c.threshold;
    case AnimatorConditionMode::NotEqual:
      return v != c.threshold;
  }
  return false;
}

// Root motion follows layer 0; across a transition it blends from one state's
// motion into the other's.
void Animator::ComputeRootMotion(float dt) {
  // Needs at least one layer, which FromJson ensures by refusing an empty list.
  const AnimatorLayer& layer = *Layer(0);
  const LayerState& s = _layers[0];
  const AnimatorState& from = layer.states[size_t(s.state)];
  Vector3 velocity = from.velocity * from.speed;
  Vector3 angular = from.angularVelocity * from.speed;
  if (s.next >= 0) {
    const AnimatorState& to = layer.states[size_t(s.next)];
    // With a duration of 0.5 and 0.125 elapsed, the next state contributes a quarter of the
    // motion.
    const float w = s.duration > 0 ? std::clamp(s.elapsed / s.duration, 0.0f, 1.0f) : 1.0f;
    velocity = Vector3::LerpUnclamped(velocity, to.velocity * to.speed, w);
    angular = Vector3::LerpUnclamped(angular, to.angularVelocity * to.speed, w);
  }
  const float step = dt * speed;
  const Quaternion rotation = transform().rotation();
  // State velocities are in the body's own axes; the rotation turns the step into world space.
  _deltaPosition = rotation * (velocity * step);
  const Quaternion local = Quaternion::Euler(angular * step);
  // Turns the local rotation into a world-space one. Multiplied on the left of the body's rotation
  // R it gives (R * local * R⁻¹) * R = R * local, a turn about the body's own axes.
  _deltaRotation = rotation * local * rotation.Inverse();
}

// Adds to the transform as it is now, so calling it twice after one Advance moves the body twice.
void Animator::ApplyBuiltinRootMotion() {
  Transform& t = transform();
  t.SetPosition(t.position() + _deltaPosition);
  // Normalizing stops rounding errors from building up over many frames.
  if (!(_deltaRotation == Quaternion::Identity())) t.SetRotation((_deltaRotation * t.rotation()).Normalized());
}

// --- IK ------------------------------------------------------------------------------------

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Clamp01(weight); }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Clamp01(weight); }
// Goals persist between frames, as Advance does not clear them; a script releases a limb by
// setting its weights to 0.
void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }

// Every weight is overwritten, so a call with only the first argument also puts the others back to
// their defaults. The target position is left alone.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  _lookAt.weight = Clamp01(weight);
  _lookAt.bodyWeight = Clamp01(bodyWeight);
  _lookAt.headWeight = Clamp01(headWeight);
  _lookAt.eyesWeight = Clamp01(eyesWeight);
  _lookAt.clampWeight = Clamp01(clampWeight);
}

namespace {
// Depth first, with each child tested before its own subtree. A match deep under the first child
// wins over a direct second child, and the starting transform itself is not tested.
Transform* FindBelow(Transform& t, const std::string& name) {
  for (Transform* child : t.children()) {
    if (child->gameObject().name() == name) return child;
    if (Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

// Walks the hierarchy on each call; the result is not cached.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  switch (bone) {
    case HumanBodyBones::Head:
      return FindBelow(transform(), "Head");
  }
  return nullptr;
}

HUSH_REGISTER(Animator) {
  type.Base<Component>();
  // A write here changes only the field; the running state follows at the next call that binds.
  type.Field("controller", &Animator::controller);
  type.Field("speed", &Animator::speed);
  type.Field("applyRootMotion", &Animator::applyRootMotion);
  type.Property("state", &Animator::currentStateName);
  type.Op("Play", &Animator::PlayState);
  type.Op("SetTrigger", &Animator::SetTriggerNamed);
  type.Op("ResetTrigger", &Animator::ResetTriggerNamed);
}

}  // namespace hush
