#pragma once
// SimRef: what a scenario step or a --dump names.
//   "@/Path"              an object          "@/Path:Type"        its first component of that type
//   "@/Path:Type.field"   a registered field  "@/Path.active"      the object's own active flag
//   "@/Path.position"     the object's world position
#include <string>

namespace hush {

class Component;
class GameObject;

struct SimRef {
  std::string text;
  std::string path;
  std::string typeName;  // empty: the object itself
  std::string member;    // empty: no field

  static bool Parse(const std::string& text, SimRef& out, std::string& error);

  // Null when nothing of that name exists right now.
  GameObject* Object() const;
  Component* FindComponent() const;
};

}  // namespace hush
