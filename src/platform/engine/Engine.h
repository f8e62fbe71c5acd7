#pragma once
// Engine: owns the loaded scenes, the systems and the routines, and runs the
// frame loop. One engine is current at a time; the desktop game, the headless
// runner and every test drive the same one.
//
// Frame(dt), in this order:
//   1. fixed steps owed by scaled time, each: FixedUpdate, systems' FixedStep
//      (physics and trigger callbacks), routines waiting for the physics step
//   2. systems' BeforeUpdate (input, UI events: buttons fire here)
//   3. Start of scripts not yet started, then Update of every live script
//   4. routines whose wait is over; systems' AfterUpdate (tweens)
//   5. systems' Animate (OnAnimatorMove, OnAnimatorIK), then LateUpdate
//   6. systems' EndFrame, routines waiting for the end of the frame,
//      deferred destroys, then a pending scene load
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/FrameProfile.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace hush {

class SceneScript;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // --- frame loop --------------------------------------------------------------
  void Frame(float unscaledDelta);
  // Runs frames of exactly 1/fps seconds until `seconds` of real time have passed.
  void Run(float seconds, float fps = 60);

  // --- scenes ----------------------------------------------------------------------
  SceneManager& sceneManager() { return _sceneManager; }
  Scene& activeScene() { return *_scenes.front(); }
  Scene& persistentScene() { return *_scenes.back(); }
  // The active scene first, then the one that survives loads.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
  GameObject* FindPath(const std::string& path) const;
  // Grows whenever objects are added to, removed from or moved between the
  // scenes: lists kept in scene order know when to sort again.
  uint64_t objectOrderVersion() const { return _objectOrderVersion; }

  // --- systems and routines ----------------------------------------------------------
  template <class T> T& System();
  template <class T> T* FindSystem() const;
  // The first system that implements interface I (a lower layer finding a higher one).
  template <class I> I* FindSystemAs() const;
  RoutineScheduler& routines() { return _routines; }

  // --- object lifecycle (used by GameObject, Component and the loaders) ---------------
  GameObject& CreateObject(const std::string& name, Transform* parent, Scene* scene = nullptr);
  void OnComponentAdded(Component& component);
  void RefreshLive(Component& component);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Now, not at the end of the frame: for loaders undoing a failed build and for tools.
  void DestroyImmediate(GameObject& object) { DestroyNow(object); }
  void MoveToPersistentScene(GameObject& object);
  // While a batch is open, new components wait for Awake until it closes, so a
  // loader can set every field and reference first.
  void BeginBatch() { ++_batchDepth; }
  void QueueAwake(Component& component) { _awaitingAwake.push_back(&component); }
  void EndBatch();
  bool inBatch() const { return _batchDepth > 0; }

  // Scene load requests are carried out at the end of the frame.
  void RequestSceneLoad(std::function<void()> load) { _pendingLoad = std::move(load); }
  // Destroys every object of the active scene now and replaces it by an empty one.
  Scene& ReplaceActiveScene(const std::string& name, int buildIndex);

 private:
  void RunFixedStep();
  template <class F> void InPhase(FramePhase phase, F&& run);
  void ForEachLiveScript(void (SceneScript::*hook)());
  void StartPendingScripts();
  void FlushDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void CompactScripts();
  void SortSystems();
  template <class Phase> void RunSystems(Phase phase);
  void SavePrefsNowAndThen();
  static constexpr double PREF_SAVE_INTERVAL = 5.0;

  std::vector<std::unique_ptr<Scene>> _scenes;
  SceneManager _sceneManager;
  RoutineScheduler _routines;
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  std::vector<SystemEntry> _systems;
  std::vector<SceneScript*> _scripts;  // creation order; nulls until compacted
  std::vector<Component*> _awaitingAwake;
  std::vector<ObjectHandle> _pendingStart;  // live scripts whose Start has not run
  std::vector<ObjectHandle> _destroyQueue;
  std::function<void()> _pendingLoad;
  uint64_t _objectOrderVersion = 0;
  double _fixedAccumulator = 0;
  double _lastPrefSave = 0;
  int _batchDepth = 0;
  bool _scriptsDirty = false;
  int _systemPasses = 0;
  bool _systemsUnsorted = false;
};

template <class I> I* Engine::FindSystemAs() const {
  for (const auto& e : _systems)
    if (auto* found = dynamic_cast<I*>(e.system.get())) return found;
  return nullptr;
}

template <class T> T* Engine::FindSystem() const {
  for (const auto& e : _systems)
    if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.system.get());
  return nullptr;
}

template <class T> T& Engine::System() {
  if (T* found = FindSystem<T>()) return *found;
  auto system = std::make_unique<T>();
  T& ref = *system;
  _systems.push_back({std::type_index(typeid(T)), std::move(system)});
  if (_systemPasses == 0)
    SortSystems();
  else
    _systemsUnsorted = true;  // sorted once the running pass is over
  return ref;
}

// --- the game-facing helpers of a conventional engine ---------------------------

// Destruction takes effect at the end of the frame.
inline void Destroy(GameObject& object) { Engine::Current().Destroy(object); }
inline void Destroy(Component& component) { Engine::Current().Destroy(component); }
inline void DontDestroyOnLoad(GameObject& object) { Engine::Current().MoveToPersistentScene(object); }

template <class T> T* FindObjectOfType(bool includeInactive = false) {
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects()) {
      if (object->destroyPending() || (!includeInactive && !object->activeInHierarchy())) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
  return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects()) {
      if (object->destroyPending() || (!includeInactive && !object->activeInHierarchy())) continue;
      for (T* c : object->GetComponents<T>()) found.push_back(c);
    }
  return found;
}

GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
// Finds an active object by name, or by path when the name holds a slash.
GameObject* FindObject(const std::string& nameOrPath);

}  // namespace hush
