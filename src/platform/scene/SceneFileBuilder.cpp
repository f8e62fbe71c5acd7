// Sections: parsing and files · running a build · scenes and prefab lists ·
// objects · prefab instances · components, meshes and colliders · errors.
#include "platform/scene/SceneFileBuilder.h"

#include <map>
#include <set>
#include <sstream>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/scene/JsonLimits.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/services/Log.h"

namespace hush {

using nlohmann::json;

namespace {
// A string member of an object, or `fallback` when it is missing or not a string.
std::string StringOr(const json& j, const char* key, const std::string& fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Why a "model" value cannot be used, or empty when it can.
std::string ModelPathProblem(const json& value) {
  if (!value.is_string()) return "expected a path like \"models/dog.glb\"";
  const std::string path = value.get<std::string>();
  // The size test comes first because size() - 4 would wrap on a shorter string and make compare
  // throw. It also turns down a bare ".glb", so "a.glb" is the shortest path that passes; the
  // suffix match is case-sensitive.
  if (path.size() < 5 || path.compare(path.size() - 4, 4, ".glb") != 0) return "expected a .glb file";
  if (path.front() == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos)
    return "must be a path inside the assets folder";
  // Splitting on '/' compares each segment whole: "models/../x.glb" fails on "..", "models//x.glb"
  // on its empty segment, while "models/a..b.glb" passes.
  std::stringstream parts(path);
  for (std::string part; std::getline(parts, part, '/');)
    if (part == ".." || part == "." || part.empty()) return "must be a path inside the assets folder";
  return {};
}
}  // namespace

// --- parsing and files ----------------------------------------------------------

bool SceneFileBuilder::Parse(const std::string& text, const std::string& label, json& out, std::string& error) {
  if (!JsonLimits::CheckDepth(text, label, error)) return false;
  try {
    out = json::parse(text);
    return true;
  } catch (const json::exception& e) {  // syntax errors, and numbers too large for a double
    // nlohmann's message already says "at line L, column C"; keep that part.
    const std::string what = e.what();
    // The text searched for has a space, so it skips the "parse_error" inside the exception's
    // bracketed id and starts at "parse error at line ...". A number overflow has no such phrase,
    // gives npos and keeps the whole message.
    const size_t at = what.find("parse error");
    error = label + ": JSON " + (at == std::string::npos ? what : what.substr(at));
    return false;
  }
}

bool SceneFileBuilder::ReadFile(const std::filesystem::path& file, const std::string& label, json& out,
                                std::string& error) {
  std::string text;
  return JsonLimits::ReadFile(file, label, text, error) && Parse(text, label, out, error);
}

std::filesystem::path SceneFileBuilder::AssetsRootOf(const std::filesystem::path& sceneFile) {
  // assets/scenes/game.json gives assets. Only the direct parent folder counts, so
  // assets/scenes/night/game.json falls back to Assets::Root().
  const std::filesystem::path folder = sceneFile.parent_path();
  if (folder.filename() == "scenes") return folder.parent_path();
  return Assets::Root();
}

// --- running a build ---------------------------------------------------------------

LoadResult SceneFileBuilder::Run(const std::function<bool()>& build) {
  // The batch stays open until undo and cleanup are done, so the objects of a failed build are
  // gone before EndBatch. _error and _prefabFiles are not reset here, so each build needs its own
  // builder, as Load and LoadString make.
  Engine& engine = Engine::Current();
  engine.BeginBatch();
  // The && skips reference resolution after a failed build, where the objects referred to may not
  // have been made.
  const bool ok = build() && _refs.ResolveAll(_error);
  if (!ok) {
    // Roots first: destroying one takes its subtree, whose refs then read empty.
    for (Ref<GameObject>& object : _built)
      if (GameObject* o = object.Get()) engine.DestroyImmediate(*o);
  }
  _refs.Clear();
  _built.clear();
  engine.EndBatch();
  if (ok) return {};
  Log::Error(_error);
  return {false, _error};
}

// --- scenes and prefab lists ------------------------------------------------------

bool SceneFileBuilder::AddScene(const json& doc, const std::string& file) {
  const Context ctx{file, nullptr, {}};
  if (!doc.is_object()) return Fail({file, nullptr, "", ""}, "expected a scene: {\"scene\": ..., \"objects\": [...]}");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    static const std::set<std::string> known{"scene", "prefabs", "objects", "comment"};
    if (!known.contains(it.key())) return Fail({file, nullptr, "", it.key()}, "unknown key");
  }
  if (doc.contains("scene") && !doc["scene"].is_string())
    return Fail({file, nullptr, "", "scene"}, "expected a string");
  // Prefabs come before the objects because BuildPrefab looks names up in the library at once and
  // fails on a name that is not there yet.
  if (doc.contains("prefabs") && !LoadPrefabList(doc["prefabs"], ctx)) return false;
  if (!doc.contains("objects")) return true;
  const json& objects = doc["objects"];
  if (!objects.is_array()) return Fail({file, nullptr, "", "objects"}, "expected a list of objects");
  for (const json& j : objects) {
    GameObject* made = nullptr;
    if (!BuildObject(j, nullptr, ctx, made)) return false;
  }
  return true;
}

// Entries are file paths below the assets folder, or inline definitions.
bool SceneFileBuilder::LoadPrefabList(const json& list, const Context& ctx) {
  if (!list.is_array()) return Fail({ctx.file, nullptr, "", "prefabs"}, "expected a list of prefab files");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string field = "prefabs[" + std::to_string(i) + "]";
    const json& entry = list[i];
    std::string error;
    if (entry.is_object()) {
      // An empty Place adds no prefix, so Add's message goes out as it is; Add gets the file and
      // entry number as its file argument instead.
      if (!PrefabLibrary::Get().Add(entry, ctx.file + " " + field, error)) return Fail({"", nullptr, "", ""}, error);
      continue;
    }
    if (!entry.is_string()) return Fail({ctx.file, nullptr, "", field}, "expected a prefab file path");
    // The set compares paths as written, and the entry goes in before the file is read. When
    // flat.json lists door.json and door.json lists flat.json, the second visit to flat.json is
    // skipped and the recursion ends.
    const std::string rel = entry.get<std::string>();
    // Each file once per build: prefab files may list each other (a flat and its door).
    if (!_prefabFiles.insert(rel).second) continue;
    json def;
    if (!ReadFile(_assetsRoot / rel, rel, def, error))
      return Fail({"", nullptr, "", ""}, error + " (listed in " + ctx.file + ")");
    if (!PrefabLibrary::Get().Add(def, rel, error)) return Fail({"", nullptr, "", ""}, error);
    // A prefab file may list the prefab files its own object uses.
    if (def.contains("prefabs") && !LoadPrefabList(def["prefabs"], {rel, nullptr, {}})) return false;
  }
  return true;
}

// --- objects ------------------------------------------------------------------------

GameObject& SceneFileBuilder::CreateObject(const std::string& name, Transform* parent) {
  GameObject& object = Engine::Current().CreateObject(name, parent);
  // Recording the object at creation, before its keys are applied, lets Run undo an object whose
  // keys fail halfway.
  _built.emplace_back(&object);
  return object;
}

bool SceneFileBuilder::BuildObject(const json& j, Transform* parent, const Context& ctx, GameObject*& out) {
  if (!j.is_object()) return Fail({ctx.file, nullptr, ChildPath(parent, "?"), ""}, "expected an object");
  // An entry with "prefab" takes a separate path, where its other keys act as overrides. Passing
  // false means "@./" in those keys still points to the enclosing instance, if there is one.
  if (j.contains("prefab")) return BuildPrefab(j, parent, ctx, false, out);
  if (j.contains("override"))
    return Fail({ctx.file, nullptr, ChildPath(parent, StringOr(j, "name", "?")), "override"},
                "only a prefab instance has overrides");
  std::string name = "GameObject";
  if (j.contains("name")) {
    if (!j["name"].is_string()) return Fail({ctx.file, nullptr, ChildPath(parent, "?"), "name"}, "expected a string");
    name = j["name"].get<std::string>();
  }
  out = &CreateObject(name, parent);
  return ApplyKeys(*out, j, ctx, false);
}

// Keys of the object format, applied in a fixed order: the object switches
// off before it gets components, so nothing on an inactive object queues an Awake.
bool SceneFileBuilder::ApplyKeys(GameObject& object, const json& j, const Context& ctx, bool overriding) {
  static const std::set<std::string> known{"name",  "tag",  "layer",    "active",     "position", "rotation",
                                           "scale", "mesh", "collider", "components", "children", "comment"};
  // Keys are vetted before anything is applied. "prefab" and "override" are not in the set:
  // BuildPrefab strips both from an instance entry first, so either one arriving here is an error.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!known.contains(it.key()))
      return Fail({ctx.file, &object, "", it.key()},
                  it.key() == "prefab" ? "an override cannot swap the prefab" : "unknown key");
  if (!ApplyIdentity(object, j, ctx) || !ApplyTransform(object, j, ctx)) return false;
  if (j.contains("mesh") && !ApplyMesh(object, j["mesh"], ctx, overriding)) return false;
  if (j.contains("collider") && !ApplyCollider(object, j["collider"], ctx, overriding)) return false;
  if (j.contains("components") && !ApplyComponents(object, j["components"], ctx, overriding)) return false;
  if (j.contains("children") && !ApplyChildren(object, j["children"], ctx, overriding)) return false;
  return true;
}

bool SceneFileBuilder::ApplyIdentity(GameObject& object, const json& j, const Context& ctx) {
  auto place = [&](const char* field) { return Place{ctx.file, &object, "", field}; };
  if (j.contains("name")) {
    if (!j["name"].is_string()) return Fail(place("name"), "expected a string");
    object.SetName(j["name"].get<std::string>());
  }
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) return Fail(place("tag"), "expected a string");
    object.SetTag(j["tag"].get<std::string>());
  }
  if (j.contains("layer")) {
    const json& layer = j["layer"];
    // IntegerFits has to come before get<int>, which converts without a range check: 4294967297
    // would otherwise arrive as 1 and pass the 0..31 test. A value written as 3.0 is refused too,
    // since it is not a JSON integer.
    if (!layer.is_number_integer() || !IntegerFits<int>(layer) || layer.get<int>() < 0 || layer.get<int>() > 31)
      return Fail(place("layer"), "expected a layer number 0..31");
    object.SetLayer(layer.get<int>());
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) return Fail(place("active"), "expected true or false");
    object.SetActive(j["active"].get<bool>());
  }
  return true;
}

bool SceneFileBuilder::ApplyTransform(GameObject& object, const json& j, const Context& ctx) {
  Transform& t = object.transform();
  for (const char* key : {"position", "rotation", "scale"}) {
    if (!j.contains(key)) continue;
    ImmediateFieldReader reader;
    Vector3 v;
    if (!FieldCodec<Vector3>::Read(j[key], v, reader)) return Fail({ctx.file, &object, "", key}, reader.error);
    const std::string k = key;
    if (k == "position")
      t.SetLocalPosition(v);
    else if (k == "rotation")
      t.SetLocalEulerAngles(v);
    else
      t.SetLocalScale(v);
  }
  return true;
}

// Building adds children in order; an override edits the child of the same
// name and adds the ones the prefab does not have.
bool SceneFileBuilder::ApplyChildren(GameObject& object, const json& list, const Context& ctx, bool overriding) {
  if (!list.is_array()) return Fail({ctx.file, &object, "", "children"}, "expected a list of objects");
  for (const json& child : list) {
    // Only a plain object entry with a string name can match an existing child. An entry with
    // "prefab" makes a new instance even if the name is taken, and malformed entries go on to
    // BuildObject, which reports them.
    if (overriding && child.is_object() && !child.contains("prefab") && child.contains("name") &&
        child["name"].is_string()) {
      // The parent test accepts a direct child only; a match anywhere else is ignored and the
      // entry builds a new child.
      if (Transform* existing = object.transform().Find(child["name"].get<std::string>());
          existing && existing->parent() == &object.transform()) {
        if (!ApplyKeys(existing->gameObject(), child, ctx, true)) return false;
        continue;
      }
    }
    GameObject* made = nullptr;
    if (!BuildObject(child, &object.transform(), ctx, made)) return false;
  }
  return true;
}

// --- prefab instances ----------------------------------------------------------------

bool SceneFileBuilder::BuildPrefab(const json& j, Transform* parent, const Context& ctx, bool ownRoot,
                                   GameObject*& out) {
  // This path is for errors raised before the instance exists; it ends in the entry's name, else
  // the prefab's, else "?". Callers must have checked that "prefab" is present, because operator[]
  // on a const json needs an existing key.
  const std::string where = ChildPath(parent, StringOr(j, "name", StringOr(j, "prefab", "?")));
  if (!j["prefab"].is_string()) return Fail({ctx.file, nullptr, where, "prefab"}, "expected a prefab name");
  const std::string name = j["prefab"].get<std::string>();
  const auto def = PrefabLibrary::Get().Find(name);
  if (!def) return Fail({ctx.file, nullptr, where, "prefab"}, "unknown prefab '" + name + "'");
  // Three layers apply in turn: the prefab's own body, the keys beside "prefab", then "override".
  // If the body sets layer 1, the instance layer 2 and its override layer 3, the object ends on
  // layer 3.
  if (!InstantiatePrefab(*def, parent, ctx, where, out)) return false;
  Context local = ctx;
  // The keys of an instance belong to the file that holds them, so local keeps ctx's file and
  // root. If the instance is itself a prefab's body, the object just made is that prefab's root
  // and "@./" has to start there.
  if (ownRoot) local.prefabRoot = out;
  // Keys beside "prefab" work like the override, which has the last word.
  json beside = j;
  // Left in, either key would make ApplyKeys fail.
  beside.erase("prefab");
  beside.erase("override");
  if (!ApplyKeys(*out, beside, local, true)) return false;
  if (!j.contains("override")) return true;
  if (!j["override"].is_object()) return Fail({ctx.file, out, "", "override"}, "expected an object");
  return ApplyKeys(*out, j["override"], local, true);
}

bool SceneFileBuilder::InstantiatePrefab(const PrefabDef& def, Transform* parent, const Context& outer,
                                         const std::string& where, GameObject*& out) {
  // The chain holds the prefabs whose bodies enclose this one, not all those used, so two doors
  // side by side are fine. If flat contains door and door contains flat, the second flat stops
  // with "prefab cycle flat -> door -> flat".
  for (const std::string& open : outer.prefabChain) {
    if (open != def.name) continue;
    std::string chain;
    for (const std::string& p : outer.prefabChain) chain += p + " -> ";
    return Fail({outer.file, nullptr, where, "prefab"}, "prefab cycle " + chain + def.name);
  }
  // Errors and "@./" in the body belong to the prefab's file, so a new context replaces the outer
  // one and only the chain carries over. prefabRoot stays null until the root exists.
  Context inner{def.file, nullptr, outer.prefabChain};
  inner.prefabChain.push_back(def.name);
  const json& j = def.object;
  // A prefab may itself be an instance of another one, with its own overrides.
  if (j.contains("prefab")) return BuildPrefab(j, parent, inner, true, out);
  out = &CreateObject(StringOr(j, "name", def.name), parent);
  inner.prefabRoot = out;
  return ApplyKeys(*out, j, inner, false);
}

// Builds from code rather than from a scene entry: "Instantiate" fills the file slot in errors,
// the cycle chain starts empty, and just the prefab's body is applied, with no instance keys or
// override.
bool SceneFileBuilder::AddPrefabInstance(const std::string& name, Transform* parent, GameObject*& out) {
  const auto def = PrefabLibrary::Get().Find(name);
  if (!def) return Fail({"Instantiate", nullptr, ChildPath(parent, name), "prefab"}, "unknown prefab '" + name + "'");
  return InstantiatePrefab(*def, parent, {"Instantiate", nullptr, {}}, ChildPath(parent, name), out);
}

// --- components, meshes and colliders --------------------------------------------------

bool SceneFileBuilder::ApplyComponents(GameObject& object, const json& list, const Context& ctx, bool overriding) {
  if (!list.is_array()) return Fail({ctx.file, &object, "", "components"}, "expected a list of components");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = "components[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      return Fail({ctx.file, &object, "", at + ".type"}, "expected {\"type\": \"Name\", \"fields\": {...}}");
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
        return Fail({ctx.file, &object, "", at + "." + it.key()}, "unknown key");
    const std::string type = entry["type"].get<std::string>();
    const json fields = entry.value("fields", json::object());
    Component* component = nullptr;
    if (!ApplyComponent(object, type, fields, ctx, overriding, type, &component)) return false;
    if (entry.contains("enabled")) {
      if (!entry["enabled"].is_boolean())
        return Fail({ctx.file, &object, "", type + ".enabled"}, "expected true or false");
      // component is set whenever ApplyComponent returns true. The flag comes after the fields,
      // and leaving it out keeps the component's current state.
      component->SetEnabled(entry["enabled"].get<bool>());
    }
  }
  return true;
}

bool SceneFileBuilder::ApplyComponent(GameObject& object, const std::string& typeName, const json& fields,
                                      const Context& ctx, bool overriding, const std::string& label, Component** out) {
  const Registry& registry = Registry::Get();
  const TypeInfo* type = registry.Find(typeName);
  if (!type) return Fail({ctx.file, &object, "", label}, "unknown component type '" + typeName + "'");
  if (!fields.is_object()) return Fail({ctx.file, &object, "", label + ".fields"}, "expected an object of fields");
  Component* component = nullptr;
  // IsA also matches derived types, so an override asking for "Collider" can find a BoxCollider.
  // With several matches the first in component order is edited; with none, the component is added
  // as in a plain build.
  if (overriding)
    for (const auto& c : object.components())
      if (registry.IsA(*c, typeName)) {
        component = c.get();
        break;
      }
  if (!component) {
    if (!type->add) return Fail({ctx.file, &object, "", label}, "'" + typeName + "' cannot be added to an object");
    component = &type->add(object);
  }
  if (out) *out = component;
  // Fields are looked up on the component's real type, not on typeName: a component found as
  // "Collider" may be a SphereCollider with fields of its own.
  const TypeInfo& actual = *registry.TypeOf(*component);
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (!SetField(*component, actual, it.key(), it.value(), ctx, label)) return false;
  return true;
}

bool SceneFileBuilder::SetField(Component& component, const TypeInfo& type, const std::string& field, const json& value,
                                const Context& ctx, const std::string& label) {
  const Place place{ctx.file, &component.gameObject(), "", label + "." + field};
  const FieldInfo* info = Registry::Get().FindField(type, field);
  if (!info) return Fail(place, "unknown field");
  // read takes JSON into the component, so a field without it cannot be set. ComponentToJson
  // leaves out the same fields, so change both tests together.
  if (info->readOnly || !info->read) return Fail(place, "read-only, cannot be set from a scene");
  std::string error;
  // A true result does not mean a reference has been found: ReadField records it with this place,
  // and Run can still fail on it in ResolveAll.
  if (!_refs.ReadField(*info, component, value, place, ctx.prefabRoot, error)) return Fail(place, error);
  return true;
}

// "mesh": {"shape", "size", "color"} is a MeshRenderer; the colour goes to its
// first material, any other key is a MeshRenderer field. A "model" must name a
// .glb file inside the assets folder: a scene never makes the game read elsewhere.
bool SceneFileBuilder::ApplyMesh(GameObject& object, const json& mesh, const Context& ctx, bool overriding) {
  if (!mesh.is_object()) return Fail({ctx.file, &object, "", "mesh"}, "expected {\"shape\": ..., \"size\": [...]}");
  if (mesh.contains("model")) {
    const std::string why = ModelPathProblem(mesh["model"]);
    if (!why.empty()) return Fail({ctx.file, &object, "", "mesh.model"}, why);
  }
  json fields = mesh;
  fields.erase("color");
  Component* renderer = nullptr;
  if (!ApplyComponent(object, "MeshRenderer", fields, ctx, overriding, "mesh", &renderer)) return false;
  if (!mesh.contains("color")) return true;
  const Place place{ctx.file, &object, "", "mesh.color"};
  // Checking the colour here puts mesh.color in the error; inside the materials list it would be
  // reported under mesh.materials.
  Color color;
  ImmediateFieldReader check;
  if (!FieldCodec<Color>::Read(mesh["color"], color, check)) return Fail(place, check.error);
  const FieldInfo* materials = Registry::Get().FindField(*Registry::Get().TypeOf(*renderer), "materials");
  if (!materials || !materials->read) return Fail(place, "this renderer has no materials");
  // The materials make a round trip through JSON so that just the first one's colour is replaced.
  // A renderer with none starts from one empty entry. This runs after the other fields, so "color"
  // also wins over a "materials" key in the same mesh.
  json list = materials->write(*renderer);
  if (!list.is_array() || list.empty()) list = json::array({json::object()});
  list[0]["color"] = FieldCodec<Color>::Write(color);
  return SetField(*renderer, *Registry::Get().TypeOf(*renderer), "materials", list, ctx, "mesh");
}

// "collider": {"shape": "box"|"sphere"|"capsule", "trigger", ...} is the
// collider of that shape; "trigger" is its isTrigger, other keys its fields.
bool SceneFileBuilder::ApplyCollider(GameObject& object, const json& collider, const Context& ctx, bool overriding) {
  const Place place{ctx.file, &object, "", "collider"};
  if (!collider.is_object()) return Fail(place, "expected {\"shape\": ..., \"size\": [...]}");
  static const std::map<std::string, std::string> types{
      {"box", "BoxCollider"}, {"sphere", "SphereCollider"}, {"capsule", "CapsuleCollider"}};
  // An override that names no shape edits the first collider the object has, while a plain build
  // without one makes a box. {"trigger": true} in an override thus turns a sphere collider into a
  // trigger and leaves it a sphere.
  std::string typeName = overriding && !collider.contains("shape") ? "Collider" : "BoxCollider";
  if (collider.contains("shape")) {
    const json& shape = collider["shape"];
    auto it = shape.is_string() ? types.find(shape.get<std::string>()) : types.end();
    if (it == types.end())
      return Fail({ctx.file, &object, "", "collider.shape"}, "expected \"box\", \"sphere\" or \"capsule\"");
    typeName = it->second;
  }
  json fields = collider;
  fields.erase("shape");
  if (fields.contains("trigger")) {
    fields["isTrigger"] = fields["trigger"];
    fields.erase("trigger");
  }
  return ApplyComponent(object, typeName, fields, ctx, overriding, "collider");
}

// --- errors ---------------------------------------------------------------------------

bool SceneFileBuilder::Fail(const Place& place, const std::string& message) {
  // The result is false in every case, so callers can report and leave in one statement. Run hands
  // the stored text back in its LoadResult.
  if (_error.empty()) _error = place.Error(message);
  return false;
}

std::string SceneFileBuilder::ChildPath(const Transform* parent, const std::string& name) {
  // Gives the path an object would have before it exists; later errors use the live object's own
  // path. "B" under a parent at "A" gives "A/B", and without a parent just "B".
  return parent ? parent->gameObject().Path() + "/" + name : name;
}

}  // namespace hush
