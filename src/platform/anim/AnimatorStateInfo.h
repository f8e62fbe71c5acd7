#pragma once
// AnimatorStateInfo: what an Animator reports about the state a layer is in.
#include <string_view>

namespace hush {

struct AnimatorStateInfo {
  int shortNameHash = 0;     // Animator::StringToHash("Walk")
  int fullPathHash = 0;      // Animator::StringToHash("Base Layer.Walk")
  float normalizedTime = 0;  // 0 at the start, 1 at the end of one pass (grows on while looping)
  float length = 0;          // seconds of one pass at speed 1
  float speed = 1;
  bool loop = false;

  // True for the state's own name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
};

}  // namespace hush
