#pragma once
// ISuperHitStorage: where the super hit's charges and the first-run grant are
// kept between runs. The service takes any scene component that implements it,
// or its own store on the preferences.
#include <cstdint>

namespace hush {

class ISuperHitStorage {
 public:
  virtual ~ISuperHitStorage() = default;
  virtual bool GetFirstRunDone() = 0;
  virtual void SetFirstRunDone() = 0;
  // False, with `charges` 0, when nothing was ever saved.
  virtual bool TryLoadCharges(int32_t& charges) = 0;
  virtual void SaveCharges(int32_t charges) = 0;
};

}  // namespace hush
