/*
 * Turns a JSON list into timed steps, refusing whatever can be judged without the scene. Load
 * reads the file and hands it to Parse, which runs ParseStep on each element; that reads the keys
 * common to all steps, then ParseAction reads those its action needs. The inner functions report
 * only a field and a problem, and Parse adds the file and step to make the message. The first bad
 * step ends the reading.
 */
#include "app/common/SimScenario.h"

#include <set>

#include "platform/ads/VantorFaults.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneFileBuilder.h"

namespace hush {

using nlohmann::json;

std::string SimStep::Describe() const {
  std::string text = "step " + std::to_string(index + 1);
  if (action.empty()) return text;
  text += " (" + action;
  if (!ref.text.empty()) text += " " + ref.text;
  if (!input.empty()) text += " " + input;
  return text + ")";
}

bool SimScenario::Load(const std::string& path, std::vector<SimStep>& steps, std::string& error) {
  json doc;
  return SceneFileBuilder::ReadFile(path, path, doc, error) && Parse(doc, path, steps, error);
}

// `steps` is emptied first and filled as steps pass, so after a failure it still holds those
// before the bad one. Use it only when this returns true.
bool SimScenario::Parse(const json& doc, const std::string& file, std::vector<SimStep>& steps, std::string& error) {
  steps.clear();
  if (!doc.is_array()) {
    error = file + ": expected a list of steps: [{\"t\": 1.0, \"do\": \"call\", ...}]";
    return false;
  }
  for (size_t i = 0; i < doc.size(); ++i) {
    SimStep step;
    // Set before parsing, because Describe needs the index if this very step fails.
    step.index = static_cast<int>(i);
    std::string field, problem;
    if (!ParseStep(doc[i], step, field, problem)) {
      error = file + ": " + step.Describe() + (field.empty() ? "" : ", field \"" + field + "\"") + ": " + problem;
      return false;
    }
    steps.push_back(std::move(step));
  }
  return true;
}

bool SimScenario::ParseStep(const json& j, SimStep& step, std::string& field, std::string& error) {
  auto fail = [&](std::string f, std::string message) {
    field = std::move(f);
    error = std::move(message);
    return false;
  };
  if (!j.is_object()) return fail("", "expected {\"t\": ..., \"do\": ...}");
  // The action is read first so that Describe can name it in later errors. The contains test must
  // precede each lookup: [] with a missing key is undefined on a const json.
  if (!j.contains("do") || !j["do"].is_string()) return fail("do", "expected the step's action");
  step.action = j["do"].get<std::string>();
  if (j.contains("ref")) {
    if (!j["ref"].is_string()) return fail("ref", "expected a reference string");
    if (!SimRef::Parse(j["ref"].get<std::string>(), step.ref, error)) return fail("ref", error);
  }
  // One set serves all actions, so a misspelt key is refused but a known key the action has no use
  // for, such as "op" on a "walk", is let through unread. "comment" is accepted here and never
  // read.
  static const std::set<std::string> known{"t", "do", "real", "ref", "op", "arg", "value", "to", "input", "comment"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!known.contains(it.key())) return fail(it.key(), "unknown key");
  // Only the sign is checked. Steps stay in file order, and times that go backwards are not
  // refused here.
  if (!j.contains("t") || !j["t"].is_number() || j["t"].get<double>() < 0) return fail("t", "expected a time >= 0");
  step.t = j["t"].get<double>();
  if (j.contains("real")) {
    if (!j["real"].is_boolean()) return fail("real", "expected true or false");
    step.real = j["real"].get<bool>();
  }
  return ParseAction(j, step, field, error);
}

// What each action needs; the scene itself is only consulted when the step runs.
bool SimScenario::ParseAction(const json& j, SimStep& step, std::string& field, std::string& error) {
  auto fail = [&](std::string f, std::string message) {
    field = std::move(f);
    error = std::move(message);
    return false;
  };
  const std::string& a = step.action;
  const SimRef& ref = step.ref;
  // The input name is only checked to be a string, so an unknown one passes this stage.
  if (a == "hold" || a == "release") {
    if (!j.contains("input") || !j["input"].is_string()) return fail("input", "expected an input action name");
    step.input = j["input"].get<std::string>();
    return true;
  }
  // Zero is a valid scale. The negated >= also refuses NaN, which a plain < 0 would let through.
  if (a == "timescale") {
    if (!j.contains("value") || !j["value"].is_number() || !(j["value"].get<double>() >= 0) ||
        j["value"].get<double>() > Time::MAX_TIME_SCALE)
      return fail("value", "expected a time scale from 0 to " + std::to_string(static_cast<int>(Time::MAX_TIME_SCALE)));
    step.value = j["value"];
    return true;
  }
  if (a == "ads-fault") {
    // Parsed only to find mistakes early: `faults` is dropped, and the step keeps the original
    // text.
    VantorFaults faults;
    if (!j.contains("value") || !j["value"].is_string())
      return fail("value", "expected a list of advertising faults (init, load, show, skip, slow, none)");
    if (!VantorFaults::Parse(j["value"].get<std::string>(), faults, error)) return fail("value", error);
    step.value = j["value"];
    return true;
  }
  // Handled before the reference check below, since a walk needs only "to".
  if (a == "walk") return ParsePosition(j, step, field, error);
  static const std::set<std::string> withRef{"set", "call", "move", "enter", "use", "press", "dump", "look"};
  if (!withRef.contains(a))
    return fail("do",
                "unknown action '" + a +
                    "' (set, call, move, walk, look, enter, use, press, hold, release, timescale, ads-fault, dump)");
  if (ref.text.empty()) return fail("ref", "expected a reference");
  if (a == "set" || a == "dump") {
    // A set needs a member, while a dump also takes a whole component: "@/Hub:Door" is fine for
    // dump but not for set, and a bare "@/Hub" is refused for both.
    if (ref.member.empty() && (a == "set" || ref.typeName.empty()))
      return fail("ref", "expected a field: \"@/Path:Type.field\", \"@/Path.active\" or \"@/Path.position\"");
    if (a == "set") {
      if (!j.contains("value")) return fail("value", "expected the value to set");
      step.value = j["value"];
    }
    return true;
  }
  // What gets this far is call, move, enter, use, press or look, which act on an object or
  // component.
  if (!ref.member.empty()) return fail("ref", "expected an object or component, not a field");
  if (a == "call") {
    if (!j.contains("op") || !j["op"].is_string()) return fail("op", "expected the operation's name");
    step.op = j["op"].get<std::string>();
    // A missing "arg" and an explicit null end up the same.
    step.arg = j.value("arg", json());
    return true;
  }
  if (a == "move") return ParsePosition(j, step, field, error);
  return true;
}

bool SimScenario::ParsePosition(const json& j, SimStep& step, std::string& field, std::string& error) {
  // One branch is a temporary, so the conditional yields a copy in either case, and the const
  // reference keeps it alive until the function returns.
  const json& to = j.contains("to") ? j["to"] : json();
  ImmediateFieldReader reader;
  if (!FieldCodec<Vector3>::Read(to, step.to, reader)) {
    field = "to";
    error = "expected a position [x, y, z]: " + reader.error;
    return false;
  }
  return true;
}

}  // namespace hush
