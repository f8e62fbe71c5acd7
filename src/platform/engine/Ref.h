#pragma once
// Ref<T>: a weak reference to a game object or component. It reads as empty
// once its target is destroyed, which is how game code asks "does it still exist".
#include "platform/engine/Object.h"

namespace hush {

template <class T> class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
    Reset(other.Get());
  }

  void Reset(T* target = nullptr) {
    _target = target;
    _handle = target ? static_cast<const Object*>(target)->Handle() : ObjectHandle{};
  }

  T* Get() const { return _handle.index && Object::Resolve(_handle) ? _target : nullptr; }
  // The target seen through an interface it implements, or null. Works where
  // T is only declared, so lower layers reach a service by its interface.
  template <class I> I* As() const { return _handle.index ? dynamic_cast<I*>(Object::Resolve(_handle)) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  ObjectHandle _handle;
};

}  // namespace hush
