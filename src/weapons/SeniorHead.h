#pragma once
// SeniorHead: what the key hand asks of the senior's head when she starts
// holding out the key: follow the player from now on. The head look-at lives
// with the residents and implements this beside SceneScript.
namespace hush {

class SeniorHead {
 public:
  virtual ~SeniorHead() = default;
  virtual void FollowPlayer() = 0;
};

}  // namespace hush
