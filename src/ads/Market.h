#pragma once
// The store a build is made for. Scene files store it as an integer, so the
// values are fixed.
#include <cstdint>

namespace hush {

enum class Market : int32_t {
  GooglePlay = 0,
  Amazon = 1,
  AppStore = 2,
};

}  // namespace hush
