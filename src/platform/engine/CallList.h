#pragma once
// CallList: a scene-wired list of calls (a button's onClick, an onPicked or
// onDie list). Each entry names a target and an operation registered on it:
//   [{ "target": "@/Hub:Utils", "call": "LoadScene", "arg": "menu" }]
// A target that names only an object takes the object's own "SetActive".
// Code can add listeners too; they run after the wired calls. A list invoked
// with a value (a toggle's state, a slider's value) hands it to every call
// that has no "arg" of its own. A wired call can be switched off and stays
// in the list.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Ref.h"

namespace hush {

class Component;
class FieldReader;
class GameObject;

class CallList {
 public:
  struct Call {
    Ref<GameObject> object;
    Ref<Component> component;  // empty when the target names only an object
    std::string call;
    std::shared_ptr<const nlohmann::json> arg;  // null: the call takes the invoked value, if any
    bool off = false;                           // switched off: kept in the list, never invoked
  };

  void Invoke() const;
  void Invoke(const nlohmann::json& value) const;
  int AddListener(std::function<void()> listener) { return _listeners.Add(std::move(listener)); }
  void RemoveListener(int token) { _listeners.Remove(token); }
  void AddCall(Call call) { _calls.push_back(std::move(call)); }
  // Switches the wired call at `index` off for good; false when there is none.
  bool SwitchOffCall(size_t index);
  const std::vector<Call>& calls() const { return _calls; }
  size_t Count() const { return _calls.size() + _listeners.Count(); }

 private:
  friend struct FieldCodec<CallList>;
  std::vector<Call> _calls;
  Event<> _listeners;
};

template <> struct FieldCodec<CallList> {
  static bool Read(const nlohmann::json& j, CallList& out, FieldReader& r);
  static nlohmann::json Write(const CallList& list);
};

}  // namespace hush
