#pragma once
// YellReactor: a resident that answers a yell in its room in its own way (the
// dogs fall quiet). The yell also counts the resident's noise itself, so it
// tells the resident not to count itself again when it is later calmed.
namespace hush {

struct YellReactor {
  virtual ~YellReactor() = default;
  // Falls quiet (the dogs stop barking; a live dog starts eating).
  virtual void YellReaction() = 0;
  // The yell has counted this resident's noise; it must not count it again.
  virtual void NoiseCountedByYell() = 0;
};

}  // namespace hush
