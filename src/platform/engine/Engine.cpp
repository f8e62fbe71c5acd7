// Engine: sections — construction · frame loop · objects and components · scenes.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/FrameProfile.h"
#include "platform/engine/SceneScript.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"

namespace hush {
namespace {
// The engine constructed last. Its own destructor clears this, so destroying an older engine
// leaves a newer one current.
Engine* g_current = nullptr;
}

// --- construction ----------------------------------------------------------

Engine::Engine() : _sceneManager(*this) {
  g_current = this;
  Time::_s = {};
  // The front slot is the one ReplaceActiveScene swaps out; the second scene outlives such a
  // change.
  _scenes.push_back(std::make_unique<Scene>("untitled", -1));
  _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
}

Engine::~Engine() {
  PrefStore::Instance().SaveIfDirty();
  for (auto& e : _systems) e.system->Shutdown();  // no thread calls into objects about to go
  // Routines stop before their objects die. The flush after the loop takes whatever the OnDestroy
  // hooks queued, and g_current is cleared last because hooks may still ask for the current
  // engine.
  _routines.StopAll();
  for (auto& scene : _scenes) {
    for (GameObject* root : scene->RootObjects()) DestroyNow(*root);
  }
  FlushDestroys();
  _systems.clear();
  if (g_current == this) g_current = nullptr;
}

// Needs a living engine; HasCurrent tells whether there is one.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

// --- frame loop ------------------------------------------------------------

void Engine::Frame(float unscaledDelta) {
  Time::State& t = Time::_s;
  t.unscaledDeltaTime = unscaledDelta;
  // The cap applies before the scale, so a long stall moves game time by at most MAX_DELTA *
  // timeScale, while realtime takes the full delta.
  t.deltaTime = std::min(unscaledDelta, Time::MAX_DELTA) * t.timeScale;
  t.time += t.deltaTime;
  t.realtime += unscaledDelta;
  ++t.frameCount;
  if (FrameProfile* profile = FrameProfile::Active()) profile->CountFrame();

  // Scripts that went live since the last frame get their Start before the first fixed step, as
  // unstarted ones are skipped by the hooks. The second pass before Update picks up those switched
  // on by the fixed steps or BeforeUpdate.
  InPhase(FramePhase::StartScripts, [&] { StartPendingScripts(); });
  // Game time is spent in equal steps and the rest carried over: 0.05 owed with a step of 0.02
  // runs two steps and keeps about 0.01. At timeScale 0 nothing is added, so no step runs.
  _fixedAccumulator += t.deltaTime;
  for (int steps = 0; _fixedAccumulator >= t.fixedDeltaTime; ++steps) {
    if (steps == Time::MAX_FIXED_STEPS) {
      _fixedAccumulator = 0;  // the time owed beyond the cap is dropped, not carried into the next frame
      break;
    }
    _fixedAccumulator -= t.fixedDeltaTime;
    RunFixedStep();
  }

  InPhase(FramePhase::BeforeUpdate, [&] { RunSystems([](EngineSystem& s) { s.BeforeUpdate(); }); });
  InPhase(FramePhase::StartScripts, [&] { StartPendingScripts(); });
  InPhase(FramePhase::Update, [&] { ForEachLiveScript(&SceneScript::Update); });
  InPhase(FramePhase::Routines, [&] { _routines.ResumeFramePass(); });
  InPhase(FramePhase::AfterUpdate, [&] { RunSystems([](EngineSystem& s) { s.AfterUpdate(); }); });

  InPhase(FramePhase::Animate, [&] { RunSystems([](EngineSystem& s) { s.Animate(); }); });
  InPhase(FramePhase::LateUpdate, [&] { ForEachLiveScript(&SceneScript::LateUpdate); });

  InPhase(FramePhase::EndFrame, [&] { RunSystems([](EngineSystem& s) { s.EndFrame(); }); });
  ProfileScope endOfFrame(FramePhase::EndOfFrame);
  _routines.ResumeEndOfFrame();
  // Queued destroys wait until here, so an object destroyed during the frame's phases stays in
  // memory until they are over.
  FlushDestroys();
  _sceneManager.EndOfFrame();
  // The slot is emptied before the load runs, so a load requested from inside it is kept for the
  // next frame instead of being overwritten.
  if (_pendingLoad) std::exchange(_pendingLoad, nullptr)();
  CompactScripts();
  SavePrefsNowAndThen();
}

template <class F> void Engine::InPhase(FramePhase phase, F&& run) {
  ProfileScope scope(phase);
  run();
}

// Prefs are written on their own schedule, not by each Set: every few seconds
// of real time and when the engine shuts down.
void Engine::SavePrefsNowAndThen() {
  if (Time::_s.realtime - _lastPrefSave < PREF_SAVE_INTERVAL) return;
  _lastPrefSave = Time::_s.realtime;
  PrefStore::Instance().SaveIfDirty();
}

void Engine::Run(float seconds, float fps) {
  // Rounds to the nearest whole frame, so a product that falls just short of an integer does not
  // lose one: 0.1 seconds at 30 fps is 3 frames.
  const int frames = static_cast<int>(seconds * fps + 0.5f);
  for (int i = 0; i < frames; ++i) Frame(1.0f / fps);
}

void Engine::RunFixedStep() {
  Time::State& t = Time::_s;
  t.inFixedStep = true;
  t.fixedTime += t.fixedDeltaTime;
  // The order within a step is script hooks, then systems, then the routines waiting for it, which
  // therefore see what the systems did. inFixedStep stays true throughout.
  _routines.BeginFixedStep();
  InPhase(FramePhase::FixedUpdate, [&] { ForEachLiveScript(&SceneScript::FixedUpdate); });
  ProfileScope systems(FramePhase::FixedSystems);
  RunSystems([&t](EngineSystem& s) { s.FixedStep(t.fixedDeltaTime); });
  _routines.ResumeAfterFixedStep();
  t.inFixedStep = false;
}

// Scripts added during the pass join from the next pass, and no hook runs
// before a script's Start; destroyed ones are nulled, so the vector itself
// never shifts under the loop.
void Engine::ForEachLiveScript(void (SceneScript::*hook)()) {
  const size_t count = _scripts.size();
  for (size_t i = 0; i < count; ++i) {
    SceneScript* s = _scripts[i];
    if (s && s->_live && s->_started) (s->*hook)();
  }
}

// Only scripts that went live since the last pass are looked at; a Start that
// switches further scripts on has them started in the same pass.
void Engine::StartPendingScripts() {
  while (!_pendingStart.empty()) {
    std::vector<ObjectHandle> batch;
    // Swapping the list out lets a Start append to _pendingStart without disturbing the loop; the
    // outer loop then takes the new entries.
    batch.swap(_pendingStart);
    for (ObjectHandle h : batch) {
      auto* s = static_cast<SceneScript*>(Object::Resolve(h));
      // A script destroyed or switched off since it was queued is passed over; going live again
      // queues it anew through RefreshLive.
      if (s && s->_live && !s->_started) {
        // Set before the call, so a Start that switches its own script off and on does not queue
        // it a second time.
        s->_started = true;
        s->Start();
      }
    }
  }
}

void Engine::CompactScripts() {
  if (!_scriptsDirty) return;
  std::erase(_scripts, nullptr);
  _scriptsDirty = false;
}

// A phase may create a system (a click that starts the first UI animation, a
// trigger that shows the first canvas): the list is walked by index, and the
// newcomer waits at the end, unsorted, until the pass is over.
template <class Phase> void Engine::RunSystems(Phase phase) {
  ++_systemPasses;
  for (size_t i = 0; i < _systems.size(); ++i) phase(*_systems[i].system);
  // Passes can nest, so the counter holds sorting back until the outermost one ends; sorting
  // sooner would shift entries under an outer loop.
  if (--_systemPasses == 0 && _systemsUnsorted) SortSystems();
}

void Engine::SortSystems() {
  _systemsUnsorted = false;
  // Stable, so systems with equal Order() keep their relative places.
  std::stable_sort(_systems.begin(), _systems.end(),
                   [](const SystemEntry& a, const SystemEntry& b) { return a.system->Order() < b.system->Order(); });
}

// --- objects and components ------------------------------------------------

GameObject& Engine::CreateObject(const std::string& name, Transform* parent, Scene* scene) {
  // The parent's scene overrides the one passed in; with neither, the object goes to the active
  // scene, which owns it through a unique_ptr.
  if (parent) scene = parent->gameObject().scene();
  if (!scene) scene = &activeScene();
  scene->_objects.push_back(std::unique_ptr<GameObject>(new GameObject(name, scene)));
  ++_objectOrderVersion;
  GameObject& object = *scene->_objects.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Engine::OnComponentAdded(Component& component) {
  // Scripts are listed even while their object is inactive; the hook loop skips them until they
  // are live and started.
  if (auto* script = dynamic_cast<SceneScript*>(&component)) _scripts.push_back(script);
  if (!component.gameObject().activeInHierarchy()) return;
  if (inBatch()) {
    // Inside a batch Awake is put off until the outermost EndBatch, so it can find objects and
    // components the batch adds later.
    _awaitingAwake.push_back(&component);
    return;
  }
  // Set before Awake, so a SetEnabled call made inside it already takes effect.
  component._awoken = true;
  component.Awake();
  RefreshLive(component);
}

void Engine::EndBatch() {
  if (--_batchDepth > 0) return;
  std::vector<Component*> waiting;
  waiting.swap(_awaitingAwake);
  std::vector<ObjectHandle> handles;
  handles.reserve(waiting.size());
  // The pointers are still good here because destruction removes its components from
  // _awaitingAwake. Once the first Awake has run, only the handles can tell which components
  // survive.
  for (Component* c : waiting) handles.push_back(c->Handle());
  // An Awake may destroy or deactivate later entries, so each is re-checked.
  for (ObjectHandle h : handles) {
    auto* c = dynamic_cast<Component*>(Object::Resolve(h));
    if (!c || c->_awoken || !c->gameObject().activeInHierarchy()) continue;
    c->_awoken = true;
    c->Awake();
    RefreshLive(*c);
  }
}

// Works out whether the component takes part and fires OnEnable or OnDisable only on a change, so
// repeated calls do no harm. _live is stored before the hook, so a nested call sees the new state.
void Engine::RefreshLive(Component& c) {
  const bool live = c._awoken && c._enabled && !c._destroyPending && c.gameObject().activeInHierarchy();
  if (live == c._live) return;
  c._live = live;
  if (live) {
    // Only a script that has not started is queued; switching it off and on later repeats OnEnable
    // but not Start.
    if (auto* script = dynamic_cast<SceneScript*>(&c); script && !script->_started)
      _pendingStart.push_back(script->Handle());
    c.OnEnable();
  } else {
    c.OnDisable();
  }
}

void Engine::Destroy(GameObject& object) {
  if (object._destroyPending) return;
  std::vector<Transform*> stack{&object.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // The whole subtree is marked at once, which hides it from the tag and name searches, but only
    // the root is queued because DestroyNow collects the children itself.
    t->gameObject()._destroyPending = true;
    for (Transform* child : t->children()) stack.push_back(child);
  }
  _destroyQueue.push_back(object.Handle());
}

void Engine::Destroy(Component& component) {
  // A Transform cannot be removed alone; it goes with its object.
  if (component._destroyPending || dynamic_cast<Transform*>(&component)) return;
  component._destroyPending = true;
  ++component.gameObject()._componentsVersion;
  _destroyQueue.push_back(component.Handle());
}

void Engine::FlushDestroys() {
  // Hooks run by a destroy may queue more, so this repeats until the queue stays empty.
  while (!_destroyQueue.empty()) {
    std::vector<ObjectHandle> queue;
    queue.swap(_destroyQueue);
    for (ObjectHandle h : queue) {
      // An object queued on its own may already have gone with its parent; its handle then
      // resolves to null, both casts fail and it is skipped.
      Object* target = Object::Resolve(h);
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
      }
    }
  }
}

// Lists a parent before its children, an order DestroyNow relies on when it frees them in reverse.
static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Engine::DestroyNow(GameObject& root) {
  // Works in passes over the subtree: switch everything off, call OnDestroy, remove outside
  // pointers, then free. Hooks can therefore still reach the other doomed objects.
  std::vector<GameObject*> doomed;
  CollectSubtree(root, doomed);
  for (GameObject* o : doomed) {
    o->_destroyPending = true;
    for (auto& c : o->_components) {
      // The mark makes RefreshLive see the component as not live, so OnDisable runs before
      // OnDestroy if it was live.
      c->_destroyPending = true;
      RefreshLive(*c);
      if (auto* s = dynamic_cast<SceneScript*>(c.get())) _routines.StopAllOf(s);
    }
  }
  for (GameObject* o : doomed)
    for (auto& c : o->_components)
      if (c->_awoken) c->OnDestroy();

  // Detaches the root while it still exists, so a surviving parent keeps no pointer to it.
  root.transform().SetParent(nullptr, true);
  std::unordered_set<const Object*> gone;
  for (GameObject* o : doomed) {
    gone.insert(o);
    for (auto& c : o->_components) gone.insert(c.get());
  }
  for (SceneScript*& s : _scripts)
    if (s && gone.contains(s)) s = nullptr, _scriptsDirty = true;
  std::erase_if(_awaitingAwake, [&](Component* c) { return gone.contains(c); });
  // Children's transforms point at their parents, so drop them children-first.
  Scene& scene = *root.scene();
  // Erasing the scene's unique_ptr frees the object: a chain collected as A, B, C is freed as C,
  // B, A.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    GameObject* o = *it;
    auto found =
        std::find_if(scene._objects.begin(), scene._objects.end(), [o](const auto& p) { return p.get() == o; });
    if (found != scene._objects.end()) scene._objects.erase(found);
  }
  ++_objectOrderVersion;
}

void Engine::DestroyComponentNow(Component& c) {
  // Destroy has already set the pending mark, so a live component gets its OnDisable here.
  RefreshLive(c);
  if (auto* s = dynamic_cast<SceneScript*>(&c)) {
    _routines.StopAllOf(s);
    for (SceneScript*& entry : _scripts)
      if (entry == s) entry = nullptr, _scriptsDirty = true;
  }
  if (c._awoken) c.OnDestroy();
  std::erase(_awaitingAwake, &c);
  auto& list = c.gameObject()._components;
  ++c.gameObject()._componentsVersion;
  // This frees the component, so it must stay the last use of c; the version is raised beforehand
  // because c is needed to reach the object.
  std::erase_if(list, [&c](const auto& p) { return p.get() == &c; });
}

void Engine::MoveToPersistentScene(GameObject& object) {
  // The whole tree moves, even when a child was passed, so parent and children stay in one scene.
  Transform& root = object.transform().root();
  Scene* from = root.gameObject().scene();
  Scene& to = persistentScene();
  if (from == &to) return;
  std::vector<GameObject*> moving;
  CollectSubtree(root.gameObject(), moving);
  for (GameObject* o : moving) {
    auto found =
        std::find_if(from->_objects.begin(), from->_objects.end(), [o](const auto& p) { return p.get() == o; });
    if (found == from->_objects.end()) continue;
    // Only ownership changes hands; the object keeps its address, so pointers to it stay valid.
    to._objects.push_back(std::move(*found));
    from->_objects.erase(found);
    o->_scene = &to;
  }
  ++_objectOrderVersion;
}

// --- scenes ----------------------------------------------------------------

GameObject* Engine::FindPath(const std::string& path) const {
  for (const auto& scene : _scenes)
    if (GameObject* found = scene->FindPath(path)) return found;
  return nullptr;
}

Scene& Engine::ReplaceActiveScene(const std::string& name, int buildIndex) {
  Scene& old = activeScene();
  // Systems are told while the old objects still exist. The flush then also takes destroys queued
  // earlier, persistent objects included.
  for (auto& e : _systems) e.system->OnSceneUnloading(old);
  for (GameObject* root : old.RootObjects()) DestroyNow(*root);
  FlushDestroys();
  // This shifts _scripts, so a scene change must not run inside a script pass; Frame runs a
  // pending load after all its phases.
  CompactScripts();
  _scenes.front() = std::make_unique<Scene>(name, buildIndex);
  ++_objectOrderVersion;
  Time::_s.levelLoadTime = Time::_s.time;
  Time::_s.ended = false;  // a new scene is a new game: its splash or menu sets the time scale
  return activeScene();
}

// Returns the first match in scene order, skipping inactive objects and those already marked for
// destruction.
GameObject* FindWithTag(const std::string& tag) {
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& o : scene->objects())
      if (o->CompareTag(tag) && o->activeInHierarchy() && !o->destroyPending()) return o.get();
  return nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> found;
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& o : scene->objects())
      if (o->CompareTag(tag) && o->activeInHierarchy() && !o->destroyPending()) found.push_back(o.get());
  return found;
}

GameObject* FindObject(const std::string& nameOrPath) {
  // Any slash makes it a path; the active and pending checks below apply to plain names.
  if (nameOrPath.find('/') != std::string::npos) return Engine::Current().FindPath(nameOrPath);
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& o : scene->objects())
      if (o->name() == nameOrPath && o->activeInHierarchy() && !o->destroyPending()) return o.get();
  return nullptr;
}

}  // namespace hush
