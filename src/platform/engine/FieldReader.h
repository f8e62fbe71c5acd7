#pragma once
// FieldReader: what a field codec needs while it reads a value from JSON: a
// place for the first error, and a way to resolve references ("@/A/B:Type").
// The scene loader resolves them after every object exists; a runtime write
// (the headless runner's "set") resolves them at once.
#include <functional>
#include <string>

namespace hush {

class GameObject;
class Component;

// What a reference string names: an object, and optionally a component type on it.
struct RefTarget {
  GameObject* object = nullptr;
  std::string typeName;  // empty: "the first component of the field's type"
  // The component of type T that the reference names, or null.
  template <class T> T* As() const;
};

class FieldReader {
 public:
  using Assign = std::function<bool(const RefTarget& target, std::string& error)>;
  virtual ~FieldReader() = default;

  // Resolves `ref` (a "@/..." string) and calls `assign` with what it names.
  virtual void Resolve(const std::string& ref, Assign assign) = 0;

  bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }
  std::string error;
};

// Splits "@/A/B:Type" into "A/B" and "Type"; false when it is not a reference.
bool ParseRef(const std::string& ref, std::string& path, std::string& typeName);

// Resolves against the loaded scenes right away.
class ImmediateFieldReader : public FieldReader {
 public:
  void Resolve(const std::string& ref, Assign assign) override;
};

}  // namespace hush
