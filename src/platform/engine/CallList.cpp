/*
 * Runs a scene-wired list of calls and converts that list to and from JSON. Reading checks the
 * shape of each entry and hands its target to the field reader with a callback that fills in the
 * object and component; invoking then goes through the registry for a component, or through the
 * object itself when no component was named. Code listeners run last.
 */
#include "platform/engine/CallList.h"

#include "platform/engine/Registry.h"
#include "platform/services/Log.h"

namespace hush {

void CallList::Invoke() const { Invoke(nlohmann::json()); }

void CallList::Invoke(const nlohmann::json& value) const {
  const std::vector<Call> snapshot = _calls;  // a call may rewire the list
  for (const Call& c : snapshot) {
    if (c.off) continue;
    // A null argument counts as none, so the invoked value takes its place.
    const nlohmann::json& arg = c.arg && !c.arg->is_null() ? *c.arg : value;
    if (Component* component = c.component.Get()) {
      Registry::Get().Call(*component, c.call, arg);
    } else if (GameObject* object = c.object.Get(); object && !c.component) {
      // On an object, any SetActive argument that is not a boolean, null included, switches it on.
      if (c.call == "SetActive")
        object->SetActive(arg.is_boolean() ? arg.get<bool>() : true);
      else
        object->SendMessage(c.call, arg);
    }
  }
  // Listeners take no parameters, so the invoked value does not reach them.
  _listeners.Invoke();
}

bool CallList::SwitchOffCall(size_t index) {
  if (index >= _calls.size()) return false;
  _calls[index].off = true;
  return true;
}

bool FieldCodec<CallList>::Read(const nlohmann::json& j, CallList& out, FieldReader& r) {
  if (!j.is_array()) return r.Fail("expected a list of calls");
  out._calls.clear();
  // The list gets its full size before any entry is filled: each callback below captures a
  // reference to its element, which growing the vector would invalidate.
  out._calls.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const nlohmann::json& e = j[i];
    if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("call") ||
        !e["call"].is_string())
      return r.Fail("call " + std::to_string(i) + ": expected {\"target\": \"@/...\", \"call\": \"Name\"}");
    CallList::Call& call = out._calls[i];
    call.call = e["call"].get<std::string>();
    if (e.contains("arg") && !e["arg"].is_null()) call.arg = std::make_shared<const nlohmann::json>(e["arg"]);
    r.Resolve(e["target"].get<std::string>(), [&call](const RefTarget& target, std::string& error) {
      call.object.Reset(target.object);
      if (target.typeName.empty()) return true;
      Component* c = target.As<Component>();
      if (!c) {
        error = "no component " + target.typeName + " there";
        return false;
      }
      // Checking the operation while resolving reports a misspelt name with its target, before the
      // list is ever invoked.
      const TypeInfo* type = Registry::Get().TypeOf(*c);
      if (!type || !Registry::Get().FindOp(*type, call.call)) {
        error = target.typeName + " has no operation '" + call.call + "'";
        return false;
      }
      call.component.Reset(c);
      return true;
    });
  }
  return true;
}

nlohmann::json FieldCodec<CallList>::Write(const CallList& list) {
  nlohmann::json j = nlohmann::json::array();
  for (const CallList::Call& c : list._calls) {
    // A component entry has its object set as well, so the component is looked at first.
    const Object* target = c.component ? static_cast<const Object*>(c.component.Get()) : c.object.Get();
    nlohmann::json entry{{"target", target ? nlohmann::json(RefString(target)) : nlohmann::json()}, {"call", c.call}};
    if (c.arg && !c.arg->is_null()) entry["arg"] = *c.arg;
    j.push_back(entry);
  }
  return j;
}

}  // namespace hush
