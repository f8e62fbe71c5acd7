#pragma once
// ScopedEnv: sets (or, with null, removes) an environment variable for one
// scope and puts the old value back.
#include <cstdlib>
#include <optional>
#include <string>

namespace hush {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    Set(value);
  }
  ~ScopedEnv() { Set(_old ? _old->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      setenv(_name.c_str(), value, 1);
    } else {
      unsetenv(_name.c_str());
    }
  }

  std::string _name;
  std::optional<std::string> _old;
};

}  // namespace hush
