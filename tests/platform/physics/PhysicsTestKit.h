/*
 * Gives physics tests short builders on top of SimWorld and a script that records trigger calls.
 * Builders create a named object with a collider and return a reference to the component, so a
 * test can go on to adjust it. Zones, floors and bodies all pass through Box. Nothing is simulated
 * until the test runs frames, for instance with PhysicsSteps.
 */
#pragma once
// Small builders for physics tests: level geometry, trigger zones and a
// script that counts the trigger calls it hears.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/SimWorld.h"

namespace hush {

class TriggerLog : public SceneScript {
 public:
  void OnTriggerEnter(Collider& c) override { Note("Enter", c, onEnter); }
  void OnTriggerStay(Collider& c) override { Note("Stay", c, onStay); }
  void OnTriggerExit(Collider& c) override { Note("Exit", c, onExit); }

  // The colon is part of the prefix, so only the whole phase name before it matches.
  int Count(const std::string& phase) const {
    int n = 0;
    for (const auto& call : calls)
      if (call.rfind(phase + ":", 0) == 0) ++n;
    return n;
  }

  std::vector<std::string> calls;  // "Enter:OtherObjectName"
  // Runs parallel to calls: the same index is the same event. The pointers are not owned and may
  // outlive their colliders.
  std::vector<Collider*> others;
  std::function<void(Collider&)> onEnter, onStay, onExit;

 private:
  void Note(const char* phase, Collider& c, const std::function<void(Collider&)>& hook) {
    calls.push_back(std::string(phase) + ":" + c.name());
    others.push_back(&c);
    // Runs after the call is recorded, so a hook that reads the log finds its own event there.
    if (hook) hook(c);
  }
};

class PhysicsTest : public SimWorld {
 protected:
  // Exactly n physics steps (one per frame of one fixed step).
  void PhysicsSteps(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::fixedDeltaTime());
  }

  BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, bool trigger = false) {
    BoxCollider& box = Make<BoxCollider>(name, position);
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  BoxCollider& Zone(const std::string& name, Vector3 position, Vector3 size = {2, 2, 2}) {
    return Box(name, position, size, true);
  }
  // A floor whose top face is at y = top.
  BoxCollider& Floor(float top = 0, Vector3 centre = {}, Vector3 size = {40, 1, 40}) {
    // The box is placed by its centre, so half the height comes off: top 0 with height 1 puts it
    // at y = -0.5. Only x and z of centre are used.
    return Box("Floor", {centre.x, top - size.y * 0.5f, centre.z}, size);
  }
  Rigidbody& Body(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
    BoxCollider& box = Box(name, position, size);
    return box.gameObject().AddComponent<Rigidbody>();
  }
};

}  // namespace hush
