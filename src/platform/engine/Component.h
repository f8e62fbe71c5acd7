#pragma once
// Component: something attached to a GameObject. The engine drives its
// lifecycle: Awake once when the object is first active in the hierarchy,
// OnEnable / OnDisable as component and object switch on and off, OnDestroy
// when it dies (at the end of the frame in which it was destroyed).
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace hush {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  // --- lifecycle hooks ---------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // --- queries -------------------------------------------------------------
  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy: the component takes part.
  bool isActiveAndEnabled() const { return _live; }
  // Destroy was asked for; it goes at the end of the frame.
  bool destroyPending() const { return _destroyPending; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Calls the operation `method` on every component of this object that has it.
  void SendMessage(const std::string& method) const;
  void SendMessage(const std::string& method, const nlohmann::json& arg) const;

  // The registered type name ("ScoreService"), for traces and the inspector.
  std::string TypeName() const;

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;  // between OnEnable and OnDisable
  bool _destroyPending = false;
};

}  // namespace hush
