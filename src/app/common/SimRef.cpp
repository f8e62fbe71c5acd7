/*
 * Splits a reference's text into path, type and member without touching the scene, and looks the
 * object up afresh on each later call. A parsed reference therefore holds no pointer and may be
 * made before its object exists. Parsing checks the type name against the registry, but not
 * whether that type has the field.
 */
#include "app/common/SimRef.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace hush {
namespace {

// The strict > means a body that is nothing but ".active" is not split and stays a path.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool SimRef::Parse(const std::string& text, SimRef& out, std::string& error) {
  out = SimRef{text, "", "", ""};
  if (text.rfind("@/", 0) != 0 || text.size() < 3) {
    error = "'" + text + "' is not a reference (\"@/Path\", \"@/Path:Type.field\", \"@/Path.active\")";
    return false;
  }
  const std::string body = text.substr(2);
  // The last colon splits, then the first dot after it: "@/A:B:Door.x.y" gives path "A:B", type
  // "Door", member "x.y".
  const size_t colon = body.rfind(':');
  if (colon != std::string::npos) {
    out.path = body.substr(0, colon);
    const std::string rest = body.substr(colon + 1);
    const size_t dot = rest.find('.');
    out.typeName = rest.substr(0, dot);
    if (dot != std::string::npos) out.member = rest.substr(dot + 1);
    if (out.typeName.empty() || (dot != std::string::npos && out.member.empty())) {
      error = "'" + text + "' names no component type or field";
      return false;
    }
  } else {
    // Object names may hold dots, so only the two object members are split off.
    out.path = body;
    for (const std::string member : {"active", "position"})
      if (EndsWith(body, "." + member)) {
        out.path = body.substr(0, body.size() - member.size() - 1);
        out.member = member;
      }
  }
  if (out.path.empty()) {
    error = "'" + text + "' names no object";
    return false;
  }
  if (!out.typeName.empty() && !Registry::Get().Find(out.typeName)) {
    error = "'" + text + "': no component type '" + out.typeName + "'";
    return false;
  }
  return true;
}

GameObject* SimRef::Object() const {
  GameObject* object = Engine::Current().FindPath(path);
  // An object already marked for destruction counts as gone.
  return object && !object->destroyPending() ? object : nullptr;
}

Component* SimRef::FindComponent() const {
  GameObject* object = Object();
  return object ? RefTarget{object, typeName}.As<Component>() : nullptr;
}

}  // namespace hush
