#pragma once
// Registry: every component type by name, with its scene-set fields and the
// operations callable by name. The scene loader, button wiring, wired call
// lists, SendMessage, the headless runner and the inspector all use it.
//
// Registration is explicit. A component's source file describes it:
//   HUSH_REGISTER(Door) {
//     type.Base<SceneScript>();
//     type.Field("easeTime", &Door::easeTime);
//     type.Op("OpenDoor", &Door::OpenDoor);
//   }
// and its subsystem's registration function lists it with one line:
//   void RegisterDoors(Registry& registry) { HUSH_ADD(registry, Door); ... }
// A name or a type registered twice stops the program: the second entry would
// silently replace the first under one of its two keys.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"

namespace hush {

template <class T> class TypeBuilder;

struct FieldInfo {
  std::string name;
  bool readOnly = false;
  std::function<bool(Component&, const json&, FieldReader&)> read;
  std::function<json(const Component&)> write;
};

struct OpInfo {
  std::string name;
  int arity = 0;  // 0 or 1
  std::function<json(Component&, const json& arg, FieldReader&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index base = typeid(void);
  std::function<Component&(GameObject&)> add;  // empty for abstract bases
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
};

class Registry {
 public:
  static Registry& Get();

  template <class T> void Add(const std::string& name, void (*describe)(TypeBuilder<T>&));
  // Adds fields or operations to a type registered earlier (a subsystem
  // giving the hub its typed service); stops the program if there is none.
  template <class T> TypeBuilder<T> Extend();

  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* TypeOf(const Component& component) const { return Find(typeid(component)); }
  const TypeInfo* BaseOf(const TypeInfo& type) const { return Find(type.base); }
  // True when `type` is `name` or derives from it.
  bool IsA(const TypeInfo& type, const std::string& name) const;
  bool IsA(const Component& component, const std::string& name) const;

  // Field and operation look-ups walk the base chain.
  const FieldInfo* FindField(const TypeInfo& type, const std::string& name) const;
  const OpInfo* FindOp(const TypeInfo& type, const std::string& name) const;

  // Calls `op` on the component. False when it has no such operation (logged
  // unless quiet) or the argument does not fit (always logged).
  bool Call(Component& component, const std::string& op, const json& arg, bool quiet = false,
            json* result = nullptr) const;

  std::vector<const TypeInfo*> AllTypes() const;

 private:
  // Reports a duplicate or missing registration and stops: a programming error.
  [[noreturn]] static void Refuse(const std::string& what);

  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> _byName;
  std::unordered_map<std::type_index, TypeInfo*> _byType;
};

template <class T> class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : _info(info) {}

  template <class B> TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    _info.base = typeid(B);
    return *this;
  }

  template <class M> TypeBuilder& Field(const std::string& name, M T::*member) {
    _info.fields.push_back(
        {name, false,
         [member](Component& c, const json& j, FieldReader& r) {
           return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, r);
         },
         [member](const Component& c) { return json(FieldCodec<M>::Write(static_cast<const T&>(c).*member)); }});
    return *this;
  }

  // A read-only value computed by a const method (dumps, the inspector).
  template <class R> TypeBuilder& Property(const std::string& name, R (T::*getter)() const) {
    using V = std::decay_t<R>;
    _info.fields.push_back({name, true, nullptr, [getter](const Component& c) {
                              return json(FieldCodec<V>::Write((static_cast<const T&>(c).*getter)()));
                            }});
    return *this;
  }

  template <class R> TypeBuilder& Op(const std::string& name, R (T::*fn)()) {
    _info.ops.push_back({name, 0, [fn](Component& c, const json&, FieldReader&) -> json {
                           if constexpr (std::is_void_v<R>) {
                             (static_cast<T&>(c).*fn)();
                             return nullptr;
                           } else {
                             return FieldCodec<std::decay_t<R>>::Write((static_cast<T&>(c).*fn)());
                           }
                         }});
    return *this;
  }

  template <class R, class A> TypeBuilder& Op(const std::string& name, R (T::*fn)(A)) {
    using Arg = std::decay_t<A>;
    _info.ops.push_back({name, 1, [fn](Component& c, const json& j, FieldReader& r) -> json {
                           Arg arg{};
                           if (!j.is_null() && !FieldCodec<Arg>::Read(j, arg, r)) return nullptr;
                           if constexpr (std::is_void_v<R>) {
                             (static_cast<T&>(c).*fn)(arg);
                             return nullptr;
                           } else {
                             return FieldCodec<std::decay_t<R>>::Write((static_cast<T&>(c).*fn)(arg));
                           }
                         }});
    return *this;
  }

 private:
  TypeInfo& _info;
};

template <class T> void Registry::Add(const std::string& name, void (*describe)(TypeBuilder<T>&)) {
  if (_byName.count(name)) Refuse("the type name '" + name + "' is registered twice");
  if (auto it = _byType.find(typeid(T)); it != _byType.end())
    Refuse("the class of '" + name + "' is already registered as '" + it->second->name + "'");
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = typeid(T);
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info->add = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
  TypeBuilder<T> builder(*info);
  describe(builder);
  _byType[typeid(T)] = info.get();
  _byName[name] = std::move(info);
}

template <class T> TypeBuilder<T> Registry::Extend() {
  auto it = _byType.find(typeid(T));
  if (it == _byType.end()) Refuse(std::string("extending a type that is not registered: ") + typeid(T).name());
  return TypeBuilder<T>(*it->second);
}

template <class S> class StructBuilder {
 public:
  explicit StructBuilder(std::vector<StructField>& fields) : _fields(fields) {}
  template <class M> StructBuilder& Field(const std::string& name, M S::*member) {
    _fields.push_back(
        {name,
         [member](void* s, const json& j, FieldReader& r) {
           return FieldCodec<M>::Read(j, static_cast<S*>(s)->*member, r);
         },
         [member](const void* s) { return json(FieldCodec<M>::Write(static_cast<const S*>(s)->*member)); }});
    return *this;
  }

 private:
  std::vector<StructField>& _fields;
};

template <class T> T* RefTarget::As() const {
  if (!object) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return &object->transform();
  } else {
    for (const auto& c : object->components()) {
      if (!typeName.empty() && !Registry::Get().IsA(*c, typeName)) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
}

}  // namespace hush

// Describes a component type; the function it defines, HushRegister_<Type>,
// is called through HUSH_ADD from the subsystem's registration function.
#define HUSH_REGISTER(Type)                                                                                 \
  static void HushDescribe_##Type(::hush::TypeBuilder<Type>& type);                                         \
  void HushRegister_##Type(::hush::Registry& registry) { registry.Add<Type>(#Type, &HushDescribe_##Type); } \
  static void HushDescribe_##Type([[maybe_unused]] ::hush::TypeBuilder<Type>& type)

// Describes a plain data struct read inside components (HUSH_ADD_STRUCT lists it).
#define HUSH_STRUCT(Type)                                                                  \
  static void HushDescribeStruct_##Type(::hush::StructBuilder<Type>& s);                   \
  void HushRegisterStruct_##Type(::hush::Registry&) {                                      \
    ::hush::StructBuilder<Type> b(::hush::StructRegistry::Get().Add(typeid(Type), #Type)); \
    HushDescribeStruct_##Type(b);                                                          \
  }                                                                                        \
  static void HushDescribeStruct_##Type([[maybe_unused]] ::hush::StructBuilder<Type>& s)

// One line per registered thing in a subsystem's registration function. The
// declaration sits inside the line, so the list needs no headers; a misspelt
// name fails at link time. Use them inside namespace hush.
#define HUSH_ADD(registry, Type)                 \
  do {                                           \
    void HushRegister_##Type(::hush::Registry&); \
    HushRegister_##Type(registry);               \
  } while (false)
#define HUSH_ADD_STRUCT(registry, Type)                \
  do {                                                 \
    void HushRegisterStruct_##Type(::hush::Registry&); \
    HushRegisterStruct_##Type(registry);               \
  } while (false)
